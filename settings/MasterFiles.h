#pragma once
// The price data sources: up to five suppliers of daily prices, each with
// the folder its files arrive in, the layouts of its price and code/name
// files and, for sources the program fetches itself, its web site. The
// Download settings fill the list; the download subsystem reads and edits
// it.
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// The layout of one downloaded file. In comma- and tab-delimited files a
// column is a field number counted from 1 and only From counts; in
// fixed-column files From and To are the first and last character
// positions, counted from 1.
struct TMasterDetails {
  static constexpr int kExtensionChars = 4;

  std::string FileName;   // base name; the price file's name is normally its date
  std::string Extension;  // without the dot, up to 4 characters
  int Layout = 0;         // 1 comma delimited, 2 tab delimited, 3 fixed columns; 0 none
  int CodeFrom = 0, CodeTo = 0;
  int PriceFrom = 0, PriceTo = 0;  // the close price; the long name in a code/name file
  int OpenFrom = 0, OpenTo = 0;
  int HighFrom = 0, HighTo = 0;
  int LowFrom = 0, LowTo = 0;
  int VolumeFrom = 0, VolumeTo = 0;
  char Order = ' ';

  bool operator==(const TMasterDetails&) const = default;
};

enum TDownloadMethod : std::uint8_t { dmIndependent = 0, dmInternet = 1, dmZedeRada = 2 };
enum TDataFeed : std::uint8_t { dfClose = 0, dfCloseVolume = 1, dfOCHLV = 2 };

struct TMasterFile {
  static constexpr int kNameChars = 16;
  static constexpr int kListFileChars = 16;
  static constexpr int kPrefixChars = 4;
  static constexpr int kUpdatedChars = 7;

  std::string Name;      // reference name, up to 16 characters; empty: no source
  std::string Path;      // folder of the downloaded files
  std::string ListFile;  // download list's base name (extension "ms3") in Path
  std::string Prefix;    // first characters of the source's Companies files
  std::string Updated;   // date text of the last close-only price file read
  TMasterDetails PriceFile;
  TMasterDetails NameFile;
  std::uint8_t Method = dmIndependent;
  std::uint8_t DataFeed = dfClose;
  int DaysAvailable = 1;              // past days whose files the source keeps
  int DayReady = 1;                   // 0 the day's file comes the same day, 1 the next day
  std::chrono::seconds TimeReady{0};  // time of day the file is ready
  int DownFreq = 0;                   // download every 1 (day) or 7 (week) days
  int SaveFreq = 0;                   // prices saved every 1 or 7 days
  int DateStyle = 0;                  // 0 no date in the file name, 1..6 its layout
  std::string WebSite;                // the source's server, as the user typed it
  std::string Location;               // path of the log-in page on that server
  std::string User;
  std::string Password;  // in memory only; kept in the credential store
  std::string PricesLocation;
  std::string NamesLocation;
  std::string HistsLocation;

  bool operator==(const TMasterFile&) const = default;
};

// The host of the maker's data service, which its built-in sources carry.
constexpr std::string_view kMakerDataHost = "data.orvanite.example";
// The names of the maker's closing-price and OCHLV services' sources.
constexpr std::string_view kMakerCloseSourceName = "OrvaniteClose";
constexpr std::string_view kMakerOchlvSourceName = "OrvaniteOCHLV";

class TMasterFiles {
 public:
  static constexpr int kCapacity = 5;

  // Sources 1..Count are defined and contiguous; entry 0 stays cleared.
  std::array<TMasterFile, kCapacity + 1> Sources{};
  int Count = 0;
  char SortOrder = 'M';   // 'A' sorted by name, anything else the user's order
  int CurrentSource = 0;  // the normal data source; 0 for none
  int ChosenSource = 0;   // the source chosen last in a dialog; not stored

  // Every source removed, numbers 0, the user's order.
  void Clear();

  // All texts empty, method independent, 1 day available, ready the next
  // day at 00:00, frequencies and date style 0, both layouts cleared.
  static void ClearSource(TMasterFile& source);
  // Empty names, layout and columns 0, blank order.
  static void ClearDetails(TMasterDetails& details);

  // The data folder followed by the name: a source's default folder.
  static std::string DefaultSourceFolder(std::string_view name);
  // The prefix (its first four characters) when a Companies file starting
  // with it is in the Companies folder, else "cmp".
  static std::string CompaniesFilePrefix(std::string_view prefix);

  // The built-in sources: the teletext feed, and the maker's closing-price
  // and OCHLV services.
  static void SetZedeRadaSource(TMasterFile& source);
  static void SetOrvaniteCloseSource(TMasterFile& source);
  static void SetOrvaniteOchlvSource(TMasterFile& source);

  // The list operations keep CurrentSource and ChosenSource on the records
  // they name: a number follows its source when the source moves, and
  // becomes 0 when its source is deleted.

  // A cleared source at position n (1..Count + 1; the sources from n on
  // move up one). Nothing when five sources are defined or n is outside.
  void InsertSource(int n);
  // Source n removed (1..Count; the sources after it move down one, the
  // slot that falls free is cleared). Nothing when n is outside.
  void DeleteSource(int n);
  // Exchanges sources a and b when both are defined; a becomes b, so that
  // a caller's highlighted source stays with its record.
  void SwapSources(int& a, int b);
  // Only in alphabetical order ('A'): sorts the sources by name, ignoring
  // case, never exchanging two equal names; p, when it names a source,
  // follows that source's record.
  void SortSources(int& p);
  void SetSortOrder(char order) { SortOrder = order; }

  bool operator==(const TMasterFiles&) const = default;
};

// The program-wide list.
inline TMasterFiles MasterFiles;

}  // namespace tw
