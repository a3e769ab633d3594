#pragma once
// The fixed tables of file kinds and folder kinds. A file kind (1..10)
// names a kind of data file; folder kinds add 0 (the program's own settings
// folder) and 11 (miscellaneous files). Kinds 4, 5 and 8 to 10 belong to
// features this edition does not carry; their table entries exist all the
// same, because settings keys and stored files name them.
#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum FolderKind : int {
  fkProgram = 0,
  fkPortfolio = 1,
  fkCompanies = 2,
  fkBank = 3,
  fkTips = 4,
  fkClub = 5,
  fkNotes = 6,
  fkScreen = 7,
  fkWatch = 8,
  fkIndex = 9,
  fkWeb = 10,
  fkMiscellaneous = 11,
};
constexpr int kFirstFileKind = fkPortfolio;
constexpr int kLastFileKind = fkWeb;
constexpr int kFolderKindCount = fkMiscellaneous + 1;

constexpr bool IsFileKind(int kind) { return kind >= kFirstFileKind && kind <= kLastFileKind; }
constexpr bool IsFolderKind(int kind) { return kind >= fkProgram && kind <= fkMiscellaneous; }
// Portfolio, Companies and Bank: the kinds the program loads and saves as
// documents of its own.
constexpr bool IsDocumentKind(int kind) { return kind >= fkPortfolio && kind <= fkBank; }

// The folder-kind name ("Portfolio", ... "Miscellaneous"), also the settings
// key of the kind's data folder and the kind's name in messages. Empty
// outside 0..11.
std::string_view FolderKindName(int kind);

// The current extension without its dot ("ac7"); empty for kinds 0 and 11
// and outside the table.
std::string_view FileExtension(int kind);

// The extension with its dot (".ac7"); "." alone when the kind has none.
std::string DottedExtension(int kind);

// The revision letter written into the header of a file of the kind.
std::string_view RevisionLetter(int kind);

// The extension of the kind's backup copy: the extension with its third
// character replaced by "x" ("acx", "prx", "bax"); empty without extension.
std::string BackupExtension(int kind);

// Extensions of the older versions that the kind's reader still converts
// ("ac6", "ac5", "ac4" for Portfolio files); empty for most kinds.
const std::vector<std::string_view>& OlderExtensions(int kind);

// A Companies file of index values, only ever read: "rpi" or "cpi" (its
// name without folder and extension, in any case).
bool IsIndexCompaniesFile(std::string_view name);

}  // namespace tw
