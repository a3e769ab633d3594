#pragma once
// What OK in the Open File dialog makes of the text in "File name": a mask
// to list, a file to open, a file that is not there, or a file of another
// kind than the dialog opens. A name is looked for in the folder listed; a
// path (a name with a folder, absolute or from the folder listed) in its
// own folder. Either is found without regard to case, and spelt as its
// folder spells it.
#include <filesystem>
#include <string>
#include <string_view>

namespace tw {

struct TTypedFile {
  enum TResult { Mask, Missing, Found, OtherKind };
  TResult Result = Missing;
  // The text as OK takes it: "." + the kind's extension after a file name
  // without one.
  std::string Text;
  // Found: the file's folder and its name there.
  std::string Folder;
  std::string Name;
  // OtherKind: what the file is and where the program reads such files.
  std::string Explanation;
};

// kind: the dialog's file kind (0: any file will do); filter: its filter
// text, whose masks name the other kinds it opens besides its own (a copy
// from a Companies file into a Portfolio). Only files plainly of another
// kind are refused: the data files of the program's other documents, and
// comma-separated price histories; any other file is left to whoever opens
// it.
TTypedFile ResolveTypedFile(std::string_view typed, const std::filesystem::path& listFolder,
                            int kind, std::string_view filter, std::string_view kindExtension);

}  // namespace tw
