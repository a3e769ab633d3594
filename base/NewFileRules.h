#pragma once
// What the New File and Rename File dialogs accept as a file name, and the
// texts of the New File dialog. A name typed there becomes a file name
// without extension in a data folder, so it is short (8 characters) and
// free of characters that a file name or the program's own formats cannot
// take. The rules work on the typed text and on pasted text alike.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

constexpr std::size_t kShortFileNameLength = 8;

// Whether the name edits refuse the character: any of "*?+=;:[]<>,./\|
// and control characters; the blank too when refuseBlank (the Rename edit).
bool IsRefusedNameChar(char c, bool refuseBlank);

// The text without its refused characters.
std::string StripRefusedNameChars(std::string_view text, bool refuseBlank);

// The name that is kept: refused characters dropped, cut to 8 characters.
std::string ShortFileName(std::string_view text, bool refuseBlank);

// Whether the "[8 characters only]" warning shows for the text.
inline bool NameTooLong(std::string_view text) { return text.size() > kShortFileNameLength; }

// Caption and explanatory lines of the New File dialog for a kind (1..5;
// other kinds get the Portfolio texts). fixedLines are the three lines
// below the kind's own five.
struct TNewFileTexts {
  std::string_view caption;
  std::array<std::string, 5> lines;
  std::array<std::string_view, 3> fixedLines;
};
const TNewFileTexts& NewFileTexts(int kind);

// "[.ac7]" for the kind.
std::string ExtensionLabel(int kind);

// Where a new file of the kind with that name (text of the model) goes: the
// kind's normal folder, the name as the disc spells it and the kind's
// extension.
std::string NewFilePath(int kind, std::string_view name);

// The New File dialog's OK: true when the dialog may close with this name.
// An empty name gives the "Incomplete Information" warning; a name whose
// file already exists asks whether to go on (No keeps the dialog open).
bool AcceptNewFileName(int kind, std::string_view name);

// Help contexts of the Rename and Description dialogs by kind.
int RenameHelpContext(int kind);
int DescriptionHelpContext(int kind);

}  // namespace tw
