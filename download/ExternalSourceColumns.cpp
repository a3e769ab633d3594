/*
 * Turns the column settings of a source's price file or name file into what a dialog page shows,
 * and gives unset columns their starting values. Whether a column applies to the kind of file and
 * data feed steers both the defaults and which boxes are visible. Both also reach the From and To
 * numbers through one table of member pointers, so reading and writing share the same mapping. No
 * state is kept between calls.
 */
#include "download/ExternalSourceColumns.h"

#include <array>
#include <string>
#include <utility>

namespace tw {

namespace {

constexpr int kFixedColumns = 3;

using TField = int TMasterDetails::*;
// The rows must stand in the order of TColumn's values, because ColumnField uses the column itself
// as the index; a row out of place would read and write another column's positions.
constexpr std::array<std::pair<TField, TField>, kColumnCount> kFields = {{
    {&TMasterDetails::CodeFrom, &TMasterDetails::CodeTo},
    {&TMasterDetails::OpenFrom, &TMasterDetails::OpenTo},
    {&TMasterDetails::PriceFrom, &TMasterDetails::PriceTo},
    {&TMasterDetails::HighFrom, &TMasterDetails::HighTo},
    {&TMasterDetails::LowFrom, &TMasterDetails::LowTo},
    {&TMasterDetails::VolumeFrom, &TMasterDetails::VolumeTo},
}};

// The order in which a file's values stand: the code, then the prices.
int FieldNumber(TColumn column, bool nameFile, std::uint8_t dataFeed) {
  if (column == clCode) return 1;
  // Without OCHLV data the price or long name is field 2 and the volume field 3; with it the close
  // is field 3, after the open, and the volume moves to 6.
  if (nameFile || dataFeed != dfOCHLV) return column == clVolume ? 3 : 2;
  switch (column) {
    case clOpen:
      return 2;
    case clPrice:
      return 3;
    case clHigh:
      return 4;
    case clLow:
      return 5;
    default:
      return 6;
  }
}

// The words a column's hints use.
std::string HintWord(TColumn column, bool nameFile, std::uint8_t dataFeed) {
  switch (column) {
    case clCode:
      return "code name";
    case clOpen:
      return "open";
    case clPrice:
      if (nameFile) return "long name";
      return dataFeed == dfOCHLV ? "close" : "price";
    case clHigh:
      return "high";
    case clLow:
      return "low";
    default:
      return "volume";
  }
}

}  // namespace

int& ColumnField(TMasterDetails& details, TColumn column, bool to) {
  return details.*(to ? kFields[column].second : kFields[column].first);
}

int ColumnField(const TMasterDetails& details, TColumn column, bool to) {
  return details.*(to ? kFields[column].second : kFields[column].first);
}

bool ColumnUsed(TColumn column, bool nameFile, std::uint8_t dataFeed) {
  if (column == clCode || column == clPrice) return true;
  if (nameFile) return false;
  if (column == clVolume) return dataFeed == dfCloseVolume || dataFeed == dfOCHLV;
  return dataFeed == dfOCHLV;
}

void DefaultColumns(TMasterDetails& details, bool nameFile, std::uint8_t dataFeed) {
  if (details.Layout == 0) return;
  const bool fixed = details.Layout == kFixedColumns;
  for (int c = 0; c < kColumnCount; ++c) {
    const auto column = static_cast<TColumn>(c);
    if (!ColumnUsed(column, nameFile, dataFeed)) continue;
    const int field = FieldNumber(column, nameFile, dataFeed);
    int& from = ColumnField(details, column, false);
    int& to = ColumnField(details, column, true);
    // From and To are filled separately, and a value already set stays, even after a change of
    // layout. For field 3 a delimited file gets 3 and 3, a fixed-column file 3 * 10 - 9 = 21 and
    // 30.
    if (from == 0) from = fixed ? field * 10 - 9 : field;
    if (to == 0) to = fixed ? field * 10 : field;
  }
}

TFilePageView FilePageView(const TMasterDetails& details, bool nameFile, std::uint8_t dataFeed) {
  const bool fixed = details.Layout == kFixedColumns;
  TFilePageView page;
  page.FileName = details.FileName;
  page.Extension = details.Extension;
  // Layout counts from 1 and the index from 0, so layout 3 becomes index 2; 0 or a number out of
  // range gives -1.
  page.LayoutIndex =
      details.Layout >= 1 && details.Layout <= kFixedColumns ? details.Layout - 1 : -1;
  page.ColumnsTitle = fixed ? "Column positions" : "Position on line";
  page.FromToLabels = fixed;
  page.ColumnsEnabled = details.Layout != 0;
  page.PriceLabel = nameFile ? "N&ame" : dataFeed == dfOCHLV ? "&Close" : "&Price";
  for (int c = 0; c < kColumnCount; ++c) {
    const auto column = static_cast<TColumn>(c);
    TColumnView& box = page.Columns[c];
    box.From = ColumnField(details, column, false);
    box.To = ColumnField(details, column, true);
    box.Visible = ColumnUsed(column, nameFile, dataFeed);
    box.ToVisible = box.Visible && fixed;
    const std::string word = HintWord(column, nameFile, dataFeed);
    box.FromHint = fixed ? "Enter first column for " + word : "Enter position on line of " + word;
    box.ToHint = fixed ? "Enter last column for " + word : std::string();
  }
  return page;
}

}  // namespace tw
