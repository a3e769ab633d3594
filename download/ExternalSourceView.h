#pragma once
// What the data-source dialog shows: the controls' texts, choices and
// states, filled from the source record by TExternalSourceModel after
// every change, so that the dialog only draws it.
#include <array>
#include <string>

namespace tw {

// Every control of the dialog that takes the focus.
enum class TSourceControl {
  Name,
  ListFile,
  Method,
  Prefix,
  Path,
  PriceFileName,
  PriceExtension,
  PriceLayout,
  DateStyle,
  PriceCode,
  NameFileName,
  NameExtension,
  NameLayout,
  NameCode,
  DayReady,
  Time,
  DaysAvailable,
  SaveFreq,
  DownFreq,
  WebSite,
  Location,
  User,
  Password,
  PricesLocation,
  NamesLocation,
  Ok,
  Cancel,
};

enum TSourcePage : int {
  spGeneral = 0,
  spPriceFile = 1,
  spNameFile = 2,
  spDownload = 3,
  spWebsite = 4,
};

// The column pairs of a file page, top to bottom. On the code/name page
// only Code and Price (its long name) are used.
enum TColumn : int { clCode = 0, clOpen, clPrice, clHigh, clLow, clVolume, kColumnCount };

// One From or To box of a file page.
struct TColumnBox {
  bool NameFile = false;  // the code/name page, else the price page
  TColumn Column = clCode;
  bool To = false;
};

struct TColumnView {
  int From = 0;
  int To = 0;
  bool Visible = false;    // the From box and its label
  bool ToVisible = false;  // only for fixed columns
  std::string FromHint;
  std::string ToHint;
};

// A file page: the price file or the code/name file.
struct TFilePageView {
  std::string FileName;
  std::string Extension;
  int LayoutIndex = -1;  // "Comma delimited", "Tab delimited", "Fixed columns"; -1 none
  std::string ColumnsTitle;
  bool FromToLabels = false;    // only for fixed columns
  bool ColumnsEnabled = false;  // not while no layout is chosen
  std::string PriceLabel;       // "&Close" or "&Price"; "&Name" on the code/name page
  std::array<TColumnView, kColumnCount> Columns{};
};

struct TExternalSourceView {
  std::string Caption;
  int HelpContext = 0;
  std::string OkCaption;
  bool PagesEnabled = true;
  TSourceControl Focus = TSourceControl::Name;

  // General.
  std::string Name;
  std::string ListFile;
  std::string Prefix;
  std::string Path;
  std::string PathHint;
  int MethodIndex = -1;  // in the model's method items; -1 when not offered
  std::string SampleCaption;
  bool SampleVisible = false;

  TFilePageView PriceFile;
  int DateStyleIndex = 0;  // "-", "DDMMYY" .. "YYYYMMDD"
  TFilePageView NameFile;

  // Download.
  bool DownloadEnabled = false;
  bool FrequenciesShown = false;  // else the " Download information " group
  int DayReady = 0;               // 0 same day, 1 next day
  std::string Time;               // two blanks and HH:MM
  int DaysAvailable = 1;
  bool DaysAvailableEnabled = false;
  std::string DaysAvailableHint;
  int SaveFreq = 1;  // 1 day, 7 week
  int DownFreq = 1;

  // Website.
  bool WebsiteEnabled = false;
  bool LocationsShown = false;  // else the " Website details " group
  std::string WebSite;
  std::string Location;
  std::string User;
  std::string Password;  // for the masked box only
  std::string PricesLocation;
  std::string NamesLocation;
};

}  // namespace tw
