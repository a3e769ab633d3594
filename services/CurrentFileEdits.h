#pragma once
// Renaming the current file of a kind and changing its description: the
// steps behind the Rename File and File Description dialogs' OK buttons.
// They act on the file the program has open (its record's path), wherever
// it was opened from, so a namesake in the kind's normal folder is never
// touched.
#include <string>
#include <string_view>

namespace tw {

// The file a rename of the kind's current file acts on: its path, or,
// for a file that has no path yet, the kind's normal folder + current name
// + the kind's extension.
std::string CurrentFilePathOf(int kind);

// The path the file at oldPath gets under the new name (text of the model,
// spelt as the disc spells names): same folder, same extension.
std::string RenamedPath(std::string_view oldPath, std::string_view newName);

enum class TRenameOutcome {
  Renamed,     // the file carries the new name on disc and its record follows it
  SameName,    // the new path is the old one: nothing was touched
  Incomplete,  // no name was given ("Incomplete Information" shown)
  Declined,    // a file of the new name exists and the user kept it
  Failed,      // the system refused the rename ("Cannot Rename File" shown)
};

// Renames the kind's current file at oldPath to newName (already a short
// file name). An existing file of the new name is replaced only after the
// user agreed. On success the kind's current-file record follows the file.
TRenameOutcome RenameCurrentFile(int kind, const std::string& oldPath, std::string_view newName);

// The text an emptied description edit shows once it is left: "-".
std::string DescriptionOnLeave(std::string_view text);

// The File Description dialog's OK: when the text differs from the
// description the dialog opened with, it becomes the kind's
// description (cut to its capacity) and the result is mrOk;
// otherwise nothing changes and the result is mrCancel.
int ApplyDescriptionEdit(int kind, std::string_view oldDescription, std::string_view text);

}  // namespace tw
