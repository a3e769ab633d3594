/*
 * Builds the dialogs' filter strings from two tables indexed by file kind and from the names and
 * extensions of base/FileKinds. Open and Save As share one range check, so a kind outside 1..5
 * never indexes a table and gets a plain any-file filter instead.
 */
#include "base/FileFilters.h"

#include <array>
#include <string_view>

#include "base/FileKinds.h"

namespace tw {

namespace {

constexpr std::string_view kAnyFileOneBlank = "Any file (*.*)|*.*";

// The index is the kind, so the order must follow fkPortfolio to fkClub; slot 0 is never read. The
// entries of kinds 1..5 end in "|" because OpenFileFilter appends the any-file pair directly, and
// without it the last pattern would run into the next text.
constexpr std::array<std::string_view, 6> kOpenFilters = {
    "",
    "Portfolio file  (*.ac7)|*.ac7|Backup file  (*.acx)|*.acx|Old TW5 file  (*.ac6)|*.ac6|"
    "Old TW4 file  (*.ac5)|*.ac5|Old TW3 file  (*.ac5)|*.ac5|Old TW2 file  (*.ac4)|*.ac4|",
    "Companies file  (*.pr7)|*.pr7|Backup file  (*.prx)|*.prx|Price file  (*.oc1)|*.oc1|"
    "Old TW5 file  (*.pr6)|*.pr6|Old TW4 file  (*.pr5)|*.pr5|Old TW3 file  (*.pr5)|*.pr5|"
    "Old TW2 file  (*.pr4)|*.pr4|",
    "Bank file  (*.ba3)|*.ba3|Backup file  (*.bax)|*.bax|Old TW5 file  (*.ba2)|*.ba2|"
    "Old TW4 file  (*.ba1)|*.ba1|Old TW3 file  (*.ba1)|*.ba1|",
    "Tips file  (*.tp1)|*.tp1|Backup file  (*.tpx)|*.tpx|",
    "Club file  (*.cb1)|*.cb1|Backup file  (*.cbx)|*.cbx|",
};

// The Portfolio's Save As filter has always had two blanks before "(*.*)".
constexpr std::array<std::string_view, 6> kSaveAsFilters = {
    "",
    "Portfolio file  (*.ac7)|*.ac7|Any file  (*.*)|*.*",
    "Companies file  (*.pr7)|*.pr7|Any file (*.*)|*.*",
    "Bank file  (*.ba3)|*.ba3|Any file (*.*)|*.*",
    "Tips file  (*.tp1)|*.tp1|Any file (*.*)|*.*",
    "Club file  (*.cb1)|*.cb1|Any file (*.*)|*.*",
};

// Keeps the index inside both tables: kind 6 would be one past their end.
bool HasDialogFilters(int kind) { return kind >= fkPortfolio && kind <= fkClub; }

}  // namespace

std::string FileKindFilter(int kind) {
  const std::string extension(FileExtension(kind));
  return std::string(FolderKindName(kind)) + " file (*." + extension + ")|*." + extension;
}

std::string AnyFileFilter() { return "Any file  (*.*)|*.*"; }

std::string OpenFileFilter(int kind) {
  return std::string(HasDialogFilters(kind) ? kOpenFilters[kind] : "") +
         std::string(kAnyFileOneBlank);
}

std::string SaveAsFilter(int kind) {
  // The fallback has two blanks before "(*.*)", where OpenFileFilter's has one.
  return HasDialogFilters(kind) ? std::string(kSaveAsFilters[kind]) : AnyFileFilter();
}

}  // namespace tw
