#pragma once
// The driver through which the program connects and downloads: it builds
// a connection or download run from the settings, has the host show it,
// and afterwards writes changed logins back into the settings. Each call
// hands back how it ended; a changed login tells the caller to save the
// Download settings.
#include <filesystem>
#include <string>
#include <vector>

#include "download/DownloadOutcome.h"
#include "download/DownloadRun.h"
#include "download/MissingDays.h"
#include "download/RunHost.h"

namespace tw {

// How a "Connect to Internet" run ended.
struct TConnectOutcome {
  // A phonebook entry was connected already: nothing was shown.
  bool AlreadyConnected = false;
  bool Failed = false;
  // A stored login changed: the Download settings must be saved.
  bool CredentialsChanged = false;
  std::string Reason;  // why it failed, in words
};

class TDialupDlg {
 public:
  // prompt null: unattended. connection and sources are the settings the
  // logins are written back into.
  TDialupDlg(TRunHost& host, TDialLine& line, THttpFetch& fetch, TCredentialPrompt* prompt,
             TOptInternet& connection, TMasterFiles& sources);

  // The "Connect to Internet" run, its log in logFolder.
  TConnectOutcome Connect(const std::filesystem::path& logFolder);

  // Downloads fileName, or the files when it is empty, of the source.
  // Price files the server does not have stop the run unless missing says
  // to pass them over (TDownloadRun::SkipsMissingFiles); the caller then
  // tells them.
  TDownloadOutcome Download(int source, int kind, const std::string& fileName,
                            const std::vector<std::string>& files,
                            TMissingDays missing = TMissingDays::Fail);
  TDownloadOutcome DownloadPriceFile(int source, const std::string& fileName,
                                     TMissingDays missing = TMissingDays::Fail);
  TDownloadOutcome DownloadPriceFiles(int source, const std::vector<std::string>& files,
                                      TMissingDays missing = TMissingDays::Fail);
  TDownloadOutcome DownloadNamesFile(int source, const std::string& fileName);
  TDownloadOutcome DownloadHistoryFile(int source, const std::string& fileName);

 private:
  // Keeps the login a dial-up of ours was made with; true when it changed
  // the settings.
  bool KeepDialLogin(const TConnectProcedure& procedure);
  // Keeps the web login of a download whose files all arrived; true when
  // it changed the source's settings.
  static bool KeepWebLogin(const TDownloadRun& run, TMasterFile& record);

  TRunHost& host_;
  TDialLine& line_;
  THttpFetch& fetch_;
  TCredentialPrompt* prompt_;
  TOptInternet& connection_;
  TMasterFiles& sources_;
};

}  // namespace tw
