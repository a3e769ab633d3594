#pragma once
// File names cross one border. On the disc, in paths and in the settings
// files a name is in the file system's encoding (UTF-8); inside the data
// files, and in the texts the model shows, it is Windows-1252 like every
// other text. Every name that crosses goes through one of these two.
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// A name as a data file keeps it, spelt as the disc spells it.
std::string DiscNameOf(std::string_view fileName);

// A name on the disc as a data file keeps it; nothing when the bytes are no
// UTF-8 or a character has no Windows-1252 form (no such name can be made
// in the program; one made elsewhere cannot be named in a data file).
std::optional<std::string> DataFileNameOf(std::string_view discName);

// A name or path of the disc as text of the model, for messages, captions
// and comparisons with names from data files: DataFileNameOf, with "?" for
// a character that has no Windows-1252 form (or a byte that is no UTF-8).
std::string ShownDiscName(std::string_view discName);

// The name the model keeps for the file at path: without folder and
// extension (FileNameNoExt), as ShownDiscName gives it.
std::string ModelNameOfPath(std::string_view path);

// A file's name without folder and extension as the disc spells it: its
// path's when the model's name came from that path (whole, where the
// model's has "?"), else the model's name in the disc's spelling.
std::string DiscSpelledName(std::string_view path, std::string_view modelName);

}  // namespace tw
