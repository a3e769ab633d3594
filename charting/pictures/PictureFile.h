#pragma once
// Saving a picture as a file whose form its name's extension chooses.
#include <filesystem>
#include <optional>
#include <string>

#include "base/Status.h"
#include "charting/pictures/Picture.h"

namespace tw {

enum class TPictureFormat { Png, Gif, Jpeg, Bmp };

// The format of a file name's extension, compared in lower case: ".png",
// ".gif", ".jpg" or ".jpeg", ".bmp". Nothing for any other extension or
// for none.
std::optional<TPictureFormat> PictureFormatOf(const std::filesystem::path& file);

// The whole file of the picture in that format; bytes are empty on failure.
TStatus EncodePicture(const TPicture& picture, TPictureFormat format, std::string& bytes);

// Writes the picture to file through the safe writer, in the format of the
// file's extension. A name with any other extension is refused with a
// message naming the four forms, and nothing is written. On any failure
// no new file is left, a file already there is as it was, and the status
// says why (its WriteResult is 2 when the disc is full, else 1).
TStatus SavePicture(const std::filesystem::path& file, const TPicture& picture);

}  // namespace tw
