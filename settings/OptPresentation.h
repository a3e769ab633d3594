#pragma once
// The Presentation options: report fonts and page layout, the chart
// defaults and chart design, and the miscellaneous presentation options
// with the window title font, with their presets and the sections of the
// Presentation settings file ("Report Fonts", "Report Margins", "Chart
// Defaults", "Chart Design", "Presentation Miscell"). Colours of fonts are
// 0x00BBGGRR values; those of charts are chart colour indexes.
#include <string>

#include "settings/ChartDefaults.h"
#include "settings/IniFile.h"

namespace tw {

constexpr int kColorBlack = 0;
constexpr int kColorBlue = 16711680;  // 0x00FF0000

// A font as the options keep it; the views turn it into a real font.
struct TFontSpec {
  std::string Name;
  int Color = kColorBlack;
  int Size = 10;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;

  bool operator==(const TFontSpec&) const = default;
};

struct TOptReportFonts {
  bool Underline = true;
  int TitleSize = 18;
  int TitleColor = kColorBlue;
  int HeadingColor = kColorBlue;
  int Zoom = 100;  // percent

  bool operator==(const TOptReportFonts&) const = default;
};

// Page sizes 1..4 are A4, A5, US letter and US legal; any other size uses
// the stored width and height. Lengths are centimetres.
struct TOptReportMargins {
  int PageSize = 1;
  double PageWidth = 21.0;
  double PageHeight = 29.7;
  double LeftMargin = 2.0;
  double RightMargin = 0.7;
  double TopMargin = 2.0;
  double BottomMargin = 0.8;
  bool Underline = true;
  int ValueDigits = 6;
  int NameChars = 16;
  bool ShowCommas = true;
  bool DateHeader = true;
  bool FileHeader = true;

  bool operator==(const TOptReportMargins&) const = default;
};

struct TOptMiscPres {
  bool Hint = true;      // hints shown at the controls
  bool Total = true;     // portfolio total shown on update
  bool HideStop = true;  // no stop-loss mark for a security no longer held
  bool ShowFID = false;
  bool Scroll = true;  // smart scrolling of reports
  bool AllSecurities = false;
  int MaxSlices = 50;  // most slices of a bar or pie chart
  int MinDays = 30;    // days after which a purchase counts in the return on investment
  int ToolBar = 0;     // 0 single bar, 1 tabbed bars
  int FileBar = 0;     // 0 not shown, 1 above the single bar, 2 below it, 3 bottom of the screen
  bool SystemColors = false;

  bool operator==(const TOptMiscPres&) const = default;
};

// The program-wide records.
inline TFontSpec ReportFont;
inline TOptReportFonts ReportFonts;
inline TOptReportMargins ReportMargins;
inline TOptMiscPres MiscPres;
inline TFontSpec TitleFont;
// Command caption and short name of the custom chart screen.
inline std::string CustomScreenCaption;
inline std::string CustomScreenShortName;

void PresetReportFonts(TFontSpec& font, TOptReportFonts& fonts);
void PresetReportMargins(TOptReportMargins& margins);
// Landscape and colour printing on, every other field from the chart presets.
void PresetChartDefaults(TOptChartDefaults& defaults);
void PresetMiscPresentation(TOptMiscPres& options);
void PresetPresentationFont(TFontSpec& titleFont);

// The sections; each reader starts from the presets.
void ReadReportFonts(const TIniFile& ini, TFontSpec& font, TOptReportFonts& fonts);
void WriteReportFonts(TIniFile& ini, const TFontSpec& font, const TOptReportFonts& fonts);
void ReadReportMargins(const TIniFile& ini, TOptReportMargins& margins);
void WriteReportMargins(TIniFile& ini, const TOptReportMargins& margins);
void ReadChartDefaults(const TIniFile& ini, TOptChartDefaults& defaults);
void WriteChartDefaults(TIniFile& ini, const TOptChartDefaults& defaults);
// A stored price basis other than 0, 1 or 2 leaves the record's own.
void ReadChartDesign(const TIniFile& ini, TOptChartDesign& design);
void WriteChartDesign(TIniFile& ini, const TOptChartDesign& design);
void ReadMiscPresentation(const TIniFile& ini, TOptMiscPres& options, TFontSpec& titleFont);
void WriteMiscPresentation(TIniFile& ini, const TOptMiscPres& options, const TFontSpec& titleFont);

}  // namespace tw
