/*
 * Keeps the tool bar popups' bars in static tables built on first use, and works out from the
 * current-file records which entries are live. The kind of a bar and the code of an item, as
 * handed out by AskPopupBars, are what AskItemEnabled and AskLabelEnabled take back, so the tables
 * and the two tests must agree on their numbers. KeepPopupInside is plain arithmetic on the
 * horizontal position and uses none of this.
 */
#include "services/AskPopups.h"

#include <algorithm>

#include "base/FileKinds.h"
#include "base/Globals.h"

namespace tw {

namespace {

constexpr int kAssocReport = 105;
constexpr int kScreenMargin = 2;

// The file kind doubles as the item's code here. The captions are only viewed, not copied, so the
// text passed in must outlive the static tables, as string literals do.
std::vector<TAskBar> FileBars(std::string_view portfolio, std::string_view bank,
                              std::string_view companies) {
  return {{"", fkPortfolio, {{portfolio, fkPortfolio}}},
          {"", fkBank, {{bank, fkBank}}},
          {"", fkCompanies, {{companies, fkCompanies}}}};
}

// The kind is checked first, so Current is never asked about a number that is no file kind, such
// as the chart bar's 0.
bool KindOffered(int kind) {
  return IsFileKind(kind) && (Current(kind).Loaded || PortfolioItemsEnabled);
}

}  // namespace

const std::vector<TAskBar>& AskPopupBars(TAskPopupKind popup) {
  // The blanks at the ends of the captions line the texts up.
  static const std::vector<TAskBar> newFile =
      FileBars("New Portfolio file...    ", "New Bank file...          ", "New Companies file...");
  static const std::vector<TAskBar> openFile = FileBars(
      "Open Portfolio file...    ", "Open Bank file...          ", "Open Companies file...");
  static const std::vector<TAskBar> saveFile = FileBars(
      "Save Portfolio file...    ", "Save Bank file...          ", "Save Companies file...");
  static const std::vector<TAskBar> report = {
      {"Portfolio:",
       fkPortfolio,
       {{"Current", 101}, {"Historic", 102}, {"Trans", 103}, {"Divi'd", 104}, {"Assoc", 105}}},
      {"Bank:", fkBank, {{"Trans", 301}}},
      {"Companies:", fkCompanies, {{"Prices", 201}}}};
  static const std::vector<TAskBar> chart = {{"Plot:", 0, {{"Price", 1}, {"Average", 5}}}};
  switch (popup) {
    case TAskPopupKind::NewFile:
      return newFile;
    case TAskPopupKind::OpenFile:
      return openFile;
    case TAskPopupKind::SaveFile:
      return saveFile;
    case TAskPopupKind::Report:
      return report;
    case TAskPopupKind::PlotChart:
      break;
  }
  return chart;
}

bool AskItemEnabled(TAskPopupKind popup, int kind, int code) {
  switch (popup) {
    case TAskPopupKind::SaveFile:
      return IsFileKind(kind) && Current(kind).Loaded;
    case TAskPopupKind::Report:
      // "Assoc" stands in the Portfolio bar, so its code has to be tested before the rule for that
      // kind can switch it off.
      return code == kAssocReport || KindOffered(kind);
    default:
      return true;
  }
}

bool AskLabelEnabled(TAskPopupKind popup, int kind) {
  return popup != TAskPopupKind::Report || KindOffered(kind);
}

int KeepPopupInside(int left, int width, int screenLeft, int screenWidth) {
  const int rightLimit = screenLeft + screenWidth - kScreenMargin;
  left = std::max(left, screenLeft + kScreenMargin);
  // With a screen of 0 to 1000, a popup 200 wide at 900 passes the limit 998 and moves to 798. The
  // right edge is settled last, so it wins when a popup is too wide for both margins.
  if (left + width > rightLimit) left = rightLimit - width;
  return left;
}

}  // namespace tw
