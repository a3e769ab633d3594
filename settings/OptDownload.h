#pragma once
// The Download options: the data sources, the internet connections and the
// miscellaneous download options, with their presets and the sections of
// the Download settings file ("Download Source 1".."Download Source 5",
// "Download lists", "Internet Connection", "Internet Connection 2",
// "Download Miscell"). Passwords are not part of these sections: the
// settings store keeps them in the credential store. A password that an
// earlier version left in a section (scrambled, key "Address") is read
// into the record here so that the store can take it over.
#include <string>
#include <vector>

#include "settings/IniFile.h"
#include "settings/MasterFiles.h"
#include "settings/PasswordScrambler.h"

namespace tw {

struct TOptInternet {
  std::string Server = "-";  // dial-up phonebook entry; "-" for none
  std::string Password;      // in memory only; kept in the credential store
  std::string User;
  bool NeverDial = true;
  bool UseProxy = false;
  std::string ProxyAddress;
  std::string ProxyPort;
  int Attempts = 5;
  int Delay = 4;

  bool operator==(const TOptInternet&) const = default;
};

struct TOptMiscDown {
  bool UpdateByCode = false;
  bool PromptOnOpen = true;
  bool PromptOnDownload = false;
  bool UseSecondConnection = false;  // for one run only; never kept
  int NamesDownloadFreq = 4;         // names-update period code; 0 never
  std::string NamesDownloadDate;
  // Start value of the scrambled passwords of earlier versions (three digits).
  int ScramblerStart = kDefaultScramblerStart;

  bool operator==(const TOptMiscDown&) const = default;
};

// The program-wide records: the two stored connections and the one in use.
inline TOptInternet Connection1;
inline TOptInternet Connection2;
inline TOptInternet ActiveConnection;
inline TOptMiscDown MiscDown;

// "Update by code" is preset on when the normal data source's Companies
// files use the generic prefix "cmp".
void PresetMiscDownload(TOptMiscDown& options, const TMasterFiles& sources);

// UseSecondConnection becomes (n == 2), and the active connection a copy of
// that connection.
void SelectInternetConnection(int n);

// Section names of a data source and of a connection (n = 1 or 2).
std::string SourceSection(int n);
std::string ConnectionSection(int n);

// The data sources and "Download lists". Named sections are taken in file
// order into slots 1..Count, so gaps close up. The current and chosen
// source become the stored "Initial list", or 0 when it names no source.
void ReadDownloadSources(const TIniFile& ini, TMasterFiles& sources, int scramblerStart);
void WriteDownloadSources(TIniFile& ini, const TMasterFiles& sources);

// Takes the user name and password out of the sources' addresses (the web
// site and its locations) and the two connections' proxy addresses: an
// address holding them would keep a password in a file that others can
// read. Returns a line for each address mended, its section's name and the
// address's key ("Prices: Web site", "Internet Connection 2: Proxy address").
std::vector<std::string> TakeUserInfoOutOfAddresses(TMasterFiles& sources,
                                                    TOptInternet& connection1,
                                                    TOptInternet& connection2);

// A stored server that is not among the phonebook entries becomes the first
// entry, or "-" when there is none.
void ReadInternetConnection(const TIniFile& ini, int n, TOptInternet& connection,
                            const std::vector<std::string>& phonebook, int scramblerStart);
void WriteInternetConnection(TIniFile& ini, int n, const TOptInternet& connection);

// The scrambler's start value comes first: the other sections need it.
int ReadScramblerStart(const TIniFile& ini);
void ReadMiscDownload(const TIniFile& ini, TOptMiscDown& options, const TMasterFiles& sources);
void WriteMiscDownload(TIniFile& ini, const TOptMiscDown& options);

}  // namespace tw
