/*
 * Moves the report, chart and miscellaneous presentation options between their records and the
 * sections of a TIniFile. Plain fields go through key tables shared by reader and writer, with the
 * preset values as defaults. Code outside the tables covers the numbered keys of the chart
 * averages, the page dimensions that follow from the page size, and the chart design, whose stored
 * numbers differ from those in memory.
 */
#include "settings/OptPresentation.h"

#include "settings/OptKeys.h"

namespace tw {

namespace {

constexpr const char* kReportFonts = "Report Fonts";
constexpr const char* kReportMargins = "Report Margins";
constexpr const char* kChartDefaults = "Chart Defaults";
constexpr const char* kChartDesign = "Chart Design";
constexpr const char* kPresentationMiscell = "Presentation Miscell";

// The most decimals a length is stored with; trailing zeros are dropped, so 14.85 is written as
// "14.85" and 21 as "21.0".
constexpr int kMarginDecimals = 3;

// Width and height in centimetres, for a page held upright.
struct PageDimensions {
  double width;
  double height;
};
// Page sizes 1..4: A4, A5, US letter, US legal.
constexpr PageDimensions kPageSizes[] = {{21.0, 29.7}, {14.85, 21.0}, {21.6, 27.9}, {21.6, 35.6}};

// The report font's name, colour and size belong to a TFontSpec, a different record, so they
// cannot be bound here and are read and written separately.
const TKeyTable<TOptReportFonts> kReportFontKeys = {
    {"Underline", &TOptReportFonts::Underline},
    {"Title size", &TOptReportFonts::TitleSize},
    {"Title color", &TOptReportFonts::TitleColor},
    {"Heading color", &TOptReportFonts::HeadingColor},
    {"Zoom", &TOptReportFonts::Zoom},
};

using Margins = TOptReportMargins;
// A length needs TRealField because the writer must know its number of decimals; reading ignores
// that number.
const TKeyTable<Margins> kMarginKeys = {
    {"Page size", &Margins::PageSize},
    {"Page width", TRealField<Margins>{&Margins::PageWidth, kMarginDecimals}},
    {"Page height", TRealField<Margins>{&Margins::PageHeight, kMarginDecimals}},
    {"Left margin", TRealField<Margins>{&Margins::LeftMargin, kMarginDecimals}},
    {"Right margin", TRealField<Margins>{&Margins::RightMargin, kMarginDecimals}},
    {"Top margin", TRealField<Margins>{&Margins::TopMargin, kMarginDecimals}},
    {"Bottom margin", TRealField<Margins>{&Margins::BottomMargin, kMarginDecimals}},
    {"Underline", &Margins::Underline},
    {"Value digits", &Margins::ValueDigits},
    {"Name chars", &Margins::NameChars},
    {"Show commas", &Margins::ShowCommas},
    {"Date header", &Margins::DateHeader},
    {"File header", &Margins::FileHeader},
};

using Chart = TOptChartDefaults;
// "Back color" to "Price style", before the averages.
const TKeyTable<Chart> kChartKeysBeforeAverages = {
    {"Back color", &Chart::BackColor},   {"Back strength", &Chart::BackStrength},
    {"Scale color", &Chart::ScaleColor}, {"Scale pos", &Chart::ScalePos},
    {"Date style", &Chart::DateStyle},   {"Date always", &Chart::DateAlways},
    {"Grid color", &Chart::GridColor},   {"Grid style", &Chart::GridStyle},
    {"Grid always", &Chart::GridAlways}, {"Text color", &Chart::TextColor},
    {"Text style", &Chart::TextStyle},   {"Text same color", &Chart::TextSameColor},
    {"Price color", &Chart::PriceColor}, {"Price style", &Chart::PriceStyle},
};
// Kept apart from the first table so that the averages can be written between the two.
const TKeyTable<Chart> kChartKeysAfterAverages = {
    {"Line color", &Chart::LineColor},
    {"Landscape", &Chart::Landscape},
    {"Color", &Chart::Color},
};

// The five keys of each average, "Ave of 1" ... "Ave style 5".
struct AverageKey {
  // Ends with a space, as the number is appended directly: "Ave of " and 1 make "Ave of 1".
  const char* word;
  Chart::PerAverage Chart::*field;
};
constexpr AverageKey kAverageKeys[] = {
    {"Ave of ", &Chart::AvePeriod},   {"Ave pos ", &Chart::AvePos},
    {"Ave type ", &Chart::AveType},   {"Ave color ", &Chart::AveColor},
    {"Ave style ", &Chart::AveStyle},
};

const TKeyTable<TOptMiscPres> kMiscPresKeys = {
    {"Hint", &TOptMiscPres::Hint},
    {"Total", &TOptMiscPres::Total},
    {"Show FID", &TOptMiscPres::ShowFID},
    {"Scroll", &TOptMiscPres::Scroll},
    {"All Securities", &TOptMiscPres::AllSecurities},
    {"Tool Bar", &TOptMiscPres::ToolBar},
    {"File Bar", &TOptMiscPres::FileBar},
    {"System colors", &TOptMiscPres::SystemColors},
};

// Shares its section with kMiscPresKeys, so no key may occur in both tables; the "Font" at the
// start of each key here keeps them apart.
const TKeyTable<TFontSpec> kTitleFontKeys = {
    {"Font name", &TFontSpec::Name},     {"Font color", &TFontSpec::Color},
    {"Font size", &TFontSpec::Size},     {"Font bold", &TFontSpec::Bold},
    {"Font italic", &TFontSpec::Italic}, {"Font underline", &TFontSpec::Underline},
};

}  // namespace

// Liberation Sans is installed with the program; its digits are narrow
// enough for an 80-character report on A4 portrait at the preset margins.
void PresetReportFonts(TFontSpec& font, TOptReportFonts& fonts) {
  // Only name, colour and size are given; the other font fields take the defaults of TFontSpec. As
  // those have no key in the Report Fonts section, each read resets them.
  font = {"Liberation Sans", kColorBlack, 10};
  fonts = {};
}

void PresetReportMargins(TOptReportMargins& margins) { margins = {}; }

void PresetChartDefaults(TOptChartDefaults& defaults) {
  // Must come before the two assignments, so that Landscape and Color end up as 1 whatever this
  // call puts in them.
  SetDefaultChartOptions(defaults);
  defaults.Landscape = 1;
  defaults.Color = 1;
}

void PresetMiscPresentation(TOptMiscPres& options) { options = {}; }

void PresetPresentationFont(TFontSpec& titleFont) { titleFont = {"Tahoma", kColorBlue, 16}; }

void ReadReportFonts(const TIniFile& ini, TFontSpec& font, TOptReportFonts& fonts) {
  PresetReportFonts(font, fonts);
  font.Name = ini.ReadString(kReportFonts, "Name", font.Name);
  font.Color = ini.ReadInteger(kReportFonts, "Color", font.Color);
  font.Size = ini.ReadInteger(kReportFonts, "Size", font.Size);
  ReadKeys(ini, kReportFonts, kReportFontKeys, fonts);
}

void WriteReportFonts(TIniFile& ini, const TFontSpec& font, const TOptReportFonts& fonts) {
  ini.WriteString(kReportFonts, "Name", font.Name);
  ini.WriteInteger(kReportFonts, "Color", font.Color);
  ini.WriteInteger(kReportFonts, "Size", font.Size);
  WriteKeys(ini, kReportFonts, kReportFontKeys, fonts);
}

void ReadReportMargins(const TIniFile& ini, TOptReportMargins& margins) {
  PresetReportMargins(margins);
  ReadKeys(ini, kReportMargins, kMarginKeys, margins);
  // For the four known sizes the table overrides the stored width and height: PageSize 2 gives
  // 14.85 x 21.0 even if the file says otherwise. With any other number the dimensions read from
  // the file stand, which is how a custom page keeps its size. The check also guards the array
  // index.
  if (margins.PageSize >= 1 && margins.PageSize <= 4) {
    margins.PageWidth = kPageSizes[margins.PageSize - 1].width;
    margins.PageHeight = kPageSizes[margins.PageSize - 1].height;
  }
}

void WriteReportMargins(TIniFile& ini, const TOptReportMargins& margins) {
  WriteKeys(ini, kReportMargins, kMarginKeys, margins);
}

void ReadChartDefaults(const TIniFile& ini, TOptChartDefaults& defaults) {
  PresetChartDefaults(defaults);
  ReadKeys(ini, kChartDefaults, kChartKeysBeforeAverages, defaults);
  for (int i = 0; i < TOptChartDefaults::kAverages; ++i)
    for (const AverageKey& key : kAverageKeys) {
      // A reference, so the preset already in the record serves as the default and the result
      // replaces it. Index 2 belongs to the keys ending in 3.
      int& value = (defaults.*key.field)[i];
      value = ini.ReadInteger(kChartDefaults, key.word + std::to_string(i + 1), value);
    }
  ReadKeys(ini, kChartDefaults, kChartKeysAfterAverages, defaults);
}

void WriteChartDefaults(TIniFile& ini, const TOptChartDefaults& defaults) {
  WriteKeys(ini, kChartDefaults, kChartKeysBeforeAverages, defaults);
  // The average is the outer loop, so the five keys of one average are written together before
  // those of the next.
  for (int i = 0; i < TOptChartDefaults::kAverages; ++i)
    for (const AverageKey& key : kAverageKeys)
      ini.WriteInteger(kChartDefaults, key.word + std::to_string(i + 1), (defaults.*key.field)[i]);
  WriteKeys(ini, kChartDefaults, kChartKeysAfterAverages, defaults);
}

void ReadChartDesign(const TIniFile& ini, TOptChartDesign& design) {
  // Saved before the reset below, because an unusable stored basis falls back on the caller's own
  // value.
  const int ownPriceBasis = design.PriceBasis;
  design = {};
  const int method = ini.ReadInteger(kChartDesign, "Method", 0);
  // In memory the method is 0 or 2, while WriteChartDesign stores 0 or 1. A stored 1 thus becomes
  // 2, is written as 1 again and survives the round trip; any other nonzero number also becomes 2.
  design.Method = method == 0 ? 0 : 2;
  design.Period = ini.ReadInteger(kChartDesign, "Period", design.Period);
  design.LogScale = ini.ReadBool(kChartDesign, "Log scale", design.LogScale);
  // ReadInteger alone cannot tell a missing key from a malformed one, so the key's presence is
  // checked separately. A missing key gives 0, a stored "1" gives 1, and "7" or text that is no
  // number (read as -1) gives the caller's basis.
  const std::optional<std::string> stored = ini.Value(kChartDesign, "Price basis");
  const int basis = ini.ReadInteger(kChartDesign, "Price basis", -1);
  design.PriceBasis = !stored ? 0 : (basis >= 0 && basis <= 2 ? basis : ownPriceBasis);
  // A missing key gives 1; any stored number except 1 gives 2, so a 5 becomes 2.
  design.LineWidth = ini.ReadInteger(kChartDesign, "Line width", 1) == 1 ? 1 : 2;
}

void WriteChartDesign(TIniFile& ini, const TOptChartDesign& design) {
  // Every nonzero method is stored as 1, which ReadChartDesign turns into 2.
  ini.WriteInteger(kChartDesign, "Method", design.Method == 0 ? 0 : 1);
  ini.WriteInteger(kChartDesign, "Period", design.Period);
  ini.WriteBool(kChartDesign, "Log scale", design.LogScale);
  ini.WriteInteger(kChartDesign, "Price basis", design.PriceBasis);
  ini.WriteInteger(kChartDesign, "Line width", design.LineWidth);
}

void ReadMiscPresentation(const TIniFile& ini, TOptMiscPres& options, TFontSpec& titleFont) {
  // Both records need their presets before the keys are read, since the one section fills the two
  // of them and any of its keys may be missing.
  PresetMiscPresentation(options);
  PresetPresentationFont(titleFont);
  ReadKeys(ini, kPresentationMiscell, kMiscPresKeys, options);
  ReadKeys(ini, kPresentationMiscell, kTitleFontKeys, titleFont);
}

void WriteMiscPresentation(TIniFile& ini, const TOptMiscPres& options, const TFontSpec& titleFont) {
  WriteKeys(ini, kPresentationMiscell, kMiscPresKeys, options);
  WriteKeys(ini, kPresentationMiscell, kTitleFontKeys, titleFont);
}

}  // namespace tw
