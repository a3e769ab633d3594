/*
 * Moves the download settings between a TIniFile and the records the program works with: the price
 * sources, two internet connections and the miscellaneous options. Plain fields go through key
 * tables shared by ReadKeys and WriteKeys; fields needing a check, a conversion or a length limit
 * are handled one by one. ReadScramblerStart comes first in a load, since ReadDownloadSources and
 * ReadInternetConnection need its number to recover a password stored in a section.
 * ReadMiscDownload comes after the sources, because its preset for UpdateByCode depends on the
 * normal source's prefix.
 */
#include "settings/OptDownload.h"

#include <algorithm>

#include "base/TextHelpers.h"
#include "base/TimeText.h"
#include "base/WebAddress.h"
#include "settings/OptKeys.h"

namespace tw {

namespace {

constexpr const char* kDownloadLists = "Download lists";
constexpr const char* kDownloadMiscell = "Download Miscell";
constexpr const char* kPasswordKey = "Address";
constexpr const char* kScramblerKey = "Scrambler start";

char FirstChar(const std::string& text, char preset) { return text.empty() ? preset : text[0]; }

// The password an earlier version stored in the section; empty when none.
std::string LegacyPassword(const TIniFile& ini, const std::string& section, int scramblerStart) {
  return UnscrambleText(ini.ReadString(section, kPasswordKey, ""), scramblerStart);
}

// The file counts feeds from 1, the enum from 0: 2 is read as dfCloseVolume (1), and WriteSource
// adds the 1 back. A number other than 2 or 3, 0 included, falls to dfClose.
std::uint8_t FeedOfStored(int stored) {
  switch (stored) {
    case 2:
      return dfCloseVolume;
    case 3:
      return dfOCHLV;
    default:
      return dfClose;
  }
}

std::uint8_t MethodOfStored(int stored) {
  // Compared as an int and narrowed after: 257 cast to a byte first would be 1 and pass for
  // dmInternet.
  if (stored == dmInternet || stored == dmZedeRada) return static_cast<std::uint8_t>(stored);
  return dmIndependent;
}

// The layout keys carry a prefix: "Name/Price: " for the price file and
// "Code/Name : " for the code/name file.
constexpr const char* kPriceLayout = "Name/Price: ";
constexpr const char* kNameLayout = "Code/Name : ";

// The presets differ from a cleared TMasterDetails, where layout and columns are 0: a section
// without these keys gets a comma-delimited file with the code in field 1 and the price in field
// 2.
void ReadLayout(const TIniFile& ini, const std::string& section, const std::string& prefix,
                TMasterDetails& details) {
  details = {};
  details.FileName = ini.ReadString(section, prefix + "File name", "");
  details.Extension = SettingText(ini.ReadString(section, prefix + "Extension", ""),
                                  TMasterDetails::kExtensionChars);
  details.Layout = ini.ReadInteger(section, prefix + "Layout", 1);
  details.CodeFrom = ini.ReadInteger(section, prefix + "Name A", 1);
  details.CodeTo = ini.ReadInteger(section, prefix + "Name Z", 1);
  details.PriceFrom = ini.ReadInteger(section, prefix + "Price A", 2);
  details.PriceTo = ini.ReadInteger(section, prefix + "Price Z", 2);
  // A blank order written by WriteLayout is trimmed to nothing when Parse reads the file; the
  // preset turns it back into a blank.
  details.Order = FirstChar(ini.ReadString(section, prefix + "Order", ""), ' ');
  // The further columns are not stored.
  details.OpenFrom = details.OpenTo = 2;
  // With open at 2 these are the columns SetOrvaniteOchlvSource sets, so that source has the same
  // layout after a reload; its close, 3, comes from the stored price keys.
  details.HighFrom = details.HighTo = 4;
  details.LowFrom = details.LowTo = 5;
  details.VolumeFrom = details.VolumeTo = 6;
}

// The open, high, low and volume columns are left out, so a change to them lasts only until the
// next ReadLayout.
void WriteLayout(TIniFile& ini, const std::string& section, const std::string& prefix,
                 const TMasterDetails& details) {
  ini.WriteString(section, prefix + "File name", details.FileName);
  ini.WriteString(section, prefix + "Extension", details.Extension);
  ini.WriteInteger(section, prefix + "Layout", details.Layout);
  ini.WriteInteger(section, prefix + "Name A", details.CodeFrom);
  ini.WriteInteger(section, prefix + "Name Z", details.CodeTo);
  ini.WriteInteger(section, prefix + "Price A", details.PriceFrom);
  ini.WriteInteger(section, prefix + "Price Z", details.PriceTo);
  ini.WriteString(section, prefix + "Order", std::string(1, details.Order));
}

// Each entry ties a key to a member, and the same table serves ReadKeys and WriteKeys, so the two
// directions use one spelling. A key renamed here no longer matches files already written.
const TKeyTable<TMasterFile> kSourceServerKeys = {
    {"Location", &TMasterFile::Location},
    {"User", &TMasterFile::User},
    {"Prices location", &TMasterFile::PricesLocation},
    {"Names location", &TMasterFile::NamesLocation},
    {"Hists location", &TMasterFile::HistsLocation},
};

const TKeyTable<TMasterFile> kSourceScheduleKeys = {
    {"Days available", &TMasterFile::DaysAvailable},
    {"Day ready", &TMasterFile::DayReady},
};

const TKeyTable<TMasterFile> kSourceFrequencyKeys = {
    {"Down freq", &TMasterFile::DownFreq},
    {"Save freq", &TMasterFile::SaveFreq},
    {"Date style", &TMasterFile::DateStyle},
};

// One named section into a source record.
void ReadSource(const TIniFile& ini, const std::string& section, const std::string& name,
                int scramblerStart, TMasterFile& source) {
  source = {};
  source.Name = SettingText(name, TMasterFile::kNameChars);
  source.Path = ini.ReadString(section, "Path", "");
  source.ListFile = SettingText(ini.ReadString(section, "File", ""), TMasterFile::kListFileChars);
  source.Prefix = SettingText(ini.ReadString(section, "Prefix", ""), TMasterFile::kPrefixChars);
  source.Updated = SettingText(ini.ReadString(section, "Updated", ""), TMasterFile::kUpdatedChars);
  source.DataFeed = FeedOfStored(ini.ReadInteger(section, "Data feed", 1));
  ReadLayout(ini, section, kPriceLayout, source.PriceFile);
  ReadLayout(ini, section, kNameLayout, source.NameFile);
  source.Method = MethodOfStored(ini.ReadInteger(section, "Method", 0));
  // Set ahead of ReadKeys so that it starts from 0, not from the 1 of a fresh TMasterFile.
  source.DayReady = 0;
  ReadKeys(ini, section, kSourceScheduleKeys, source);
  source.TimeReady = TimeTextToDateTime(ini.ReadString(section, "Time ready", "00:00"));
  source.DownFreq = source.SaveFreq = source.DateStyle = 1;
  ReadKeys(ini, section, kSourceFrequencyKeys, source);
  source.WebSite = TrimSpaces(ini.ReadString(section, "Web site", ""));
  ReadKeys(ini, section, kSourceServerKeys, source);
  source.Password = LegacyPassword(ini, section, scramblerStart);
}

// Password is not among the keys written. Name must not be empty, for ReadDownloadSources takes a
// section without a name as a free slot.
void WriteSource(TIniFile& ini, const std::string& section, const TMasterFile& source) {
  ini.WriteString(section, "Name", source.Name);
  ini.WriteString(section, "Path", source.Path);
  ini.WriteString(section, "File", source.ListFile);
  ini.WriteString(section, "Prefix", source.Prefix);
  ini.WriteString(section, "Updated", source.Updated);
  ini.WriteInteger(section, "Data feed", source.DataFeed + 1);
  WriteLayout(ini, section, kPriceLayout, source.PriceFile);
  WriteLayout(ini, section, kNameLayout, source.NameFile);
  ini.WriteInteger(section, "Method", source.Method);
  WriteKeys(ini, section, kSourceScheduleKeys, source);
  ini.WriteString(section, "Time ready", DateTimeToTimeText(source.TimeReady));
  WriteKeys(ini, section, kSourceFrequencyKeys, source);
  ini.WriteString(section, "Web site", source.WebSite);
  WriteKeys(ini, section, kSourceServerKeys, source);
}

// Server is not in the table because ReadInternetConnection has to check it against the phonebook.
const TKeyTable<TOptInternet> kConnectionKeys = {
    {"User", &TOptInternet::User},
    {"Never dial", &TOptInternet::NeverDial},
    {"Use proxy", &TOptInternet::UseProxy},
    {"Proxy address", &TOptInternet::ProxyAddress},
    {"Proxy port", &TOptInternet::ProxyPort},
    {"Attempts", &TOptInternet::Attempts},
    {"Delay", &TOptInternet::Delay},
};

const TKeyTable<TOptMiscDown> kMiscDownKeys = {
    {"Update by code", &TOptMiscDown::UpdateByCode},
    {"Prompt on open", &TOptMiscDown::PromptOnOpen},
    {"Prompt on download", &TOptMiscDown::PromptOnDownload},
    {"Use second connection", &TOptMiscDown::UseSecondConnection},
    {"Names download freq", &TOptMiscDown::NamesDownloadFreq},
    {"Names download date", &TOptMiscDown::NamesDownloadDate},
    {kScramblerKey, &TOptMiscDown::ScramblerStart},
};

}  // namespace

std::string SourceSection(int n) { return "Download Source " + std::to_string(n); }

std::string ConnectionSection(int n) {
  // A number other than 2 gives the first connection, as in SelectInternetConnection.
  return n == 2 ? "Internet Connection 2" : "Internet Connection";
}

void PresetMiscDownload(TOptMiscDown& options, const TMasterFiles& sources) {
  options = {};
  const int normal = sources.CurrentSource;
  // The range test comes first because CurrentSource may be 0, for no source; the option is then
  // false. "cmp" is what CompaniesFilePrefix returns when it finds no file with the source's own
  // prefix.
  options.UpdateByCode =
      normal >= 1 && normal <= sources.Count && sources.Sources[normal].Prefix == "cmp";
}

void SelectInternetConnection(int n) {
  MiscDown.UseSecondConnection = n == 2;
  ActiveConnection = MiscDown.UseSecondConnection ? Connection2 : Connection1;
}

void ReadDownloadSources(const TIniFile& ini, TMasterFiles& sources, int scramblerStart) {
  sources.Clear();
  for (int n = 1; n <= TMasterFiles::kCapacity; ++n) {
    const std::string section = SourceSection(n);
    const std::string name = ini.ReadString(section, "Name", "");
    if (name.empty()) continue;
    // Count, not n, picks the record, so free sections leave no gap: sections 1, 3 and 4 fill
    // records 1, 2 and 3.
    ++sources.Count;
    ReadSource(ini, section, name, scramblerStart, sources.Sources[sources.Count]);
  }
  sources.SortOrder = FirstChar(ini.ReadString(kDownloadLists, "Order", ""), 'M');
  // A missing number means the first source. With no source read, that 1 is above Count and the
  // result is 0, as it is for a negative number.
  const int normal = ini.ReadInteger(kDownloadLists, "Initial list", 1);
  sources.CurrentSource = normal < 0 || normal > sources.Count ? 0 : normal;
  sources.ChosenSource = sources.CurrentSource;
}

void WriteDownloadSources(TIniFile& ini, const TMasterFiles& sources) {
  for (int n = 1; n <= TMasterFiles::kCapacity; ++n) {
    // Sections above Count are erased, or a source deleted in the program would come back from its
    // old section at the next read.
    if (n <= sources.Count)
      WriteSource(ini, SourceSection(n), sources.Sources[n]);
    else
      ini.EraseSection(SourceSection(n));
  }
  ini.WriteString(kDownloadLists, "Order", std::string(1, sources.SortOrder));
  ini.WriteInteger(kDownloadLists, "Initial list", sources.CurrentSource);
}

std::vector<std::string> TakeUserInfoOutOfAddresses(TMasterFiles& sources,
                                                    TOptInternet& connection1,
                                                    TOptInternet& connection2) {
  std::vector<std::string> mended;
  // The label names the source and the key but not the address, so the removed user info does not
  // get into the list: "OrvaniteClose: Web site", for example.
  const auto takeOut = [&mended](const std::string& section, const char* key,
                                 std::string& address) {
    if (!HasUserInfo(address)) return;
    address = AddressWithoutUserInfo(address);
    mended.push_back(section + ": " + key);
  };
  for (int n = 1; n <= sources.Count; ++n) {
    TMasterFile& source = sources.Sources[n];
    takeOut(source.Name, "Web site", source.WebSite);
    takeOut(source.Name, "Location", source.Location);
    takeOut(source.Name, "Prices location", source.PricesLocation);
    takeOut(source.Name, "Names location", source.NamesLocation);
    takeOut(source.Name, "Hists location", source.HistsLocation);
  }
  takeOut(ConnectionSection(1), "Proxy address", connection1.ProxyAddress);
  takeOut(ConnectionSection(2), "Proxy address", connection2.ProxyAddress);
  return mended;
}

void ReadInternetConnection(const TIniFile& ini, int n, TOptInternet& connection,
                            const std::vector<std::string>& phonebook, int scramblerStart) {
  const std::string section = ConnectionSection(n);
  connection = {};
  std::string server = ini.ReadString(section, "Server", connection.Server);
  if (server.empty()) server = "-";
  // "-" is let through without a look-up. Another name missing from the phonebook gives way to its
  // first entry: "Old" with "Home" and "Work" listed becomes "Home", and with an empty phonebook
  // "-".
  if (server != "-" && std::find(phonebook.begin(), phonebook.end(), server) == phonebook.end())
    server = phonebook.empty() ? "-" : phonebook.front();
  connection.Server = server;
  connection.Password = LegacyPassword(ini, section, scramblerStart);
  ReadKeys(ini, section, kConnectionKeys, connection);
}

void WriteInternetConnection(TIniFile& ini, int n, const TOptInternet& connection) {
  const std::string section = ConnectionSection(n);
  ini.WriteString(section, "Server", connection.Server);
  WriteKeys(ini, section, kConnectionKeys, connection);
}

int ReadScramblerStart(const TIniFile& ini) {
  const int start = ini.ReadInteger(kDownloadMiscell, kScramblerKey, kDefaultScramblerStart);
  // Three digits only: 99 and 1000 both give the default, as does text that is no number.
  return start >= 100 && start <= 999 ? start : kDefaultScramblerStart;
}

void ReadMiscDownload(const TIniFile& ini, TOptMiscDown& options, const TMasterFiles& sources) {
  PresetMiscDownload(options, sources);
  ReadKeys(ini, kDownloadMiscell, kMiscDownKeys, options);
  // The flag is written with the other keys, but reading resets it, so a load leaves the first
  // connection chosen until SelectInternetConnection(2) is called.
  options.UseSecondConnection = false;
  // The key table has no range check, so the checked number is put in after ReadKeys.
  options.ScramblerStart = ReadScramblerStart(ini);
}

void WriteMiscDownload(TIniFile& ini, const TOptMiscDown& options) {
  WriteKeys(ini, kDownloadMiscell, kMiscDownKeys, options);
}

}  // namespace tw
