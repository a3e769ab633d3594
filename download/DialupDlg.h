#pragma once
// The driver through which the program connects and downloads: it builds
// a connection or download run from the settings, has the host show it,
// and afterwards writes changed logins back into the settings, telling the
// caller to save them.
#include <filesystem>
#include <string>
#include <vector>

#include "download/DownloadRun.h"
#include "download/MissingDays.h"
#include "download/RunHost.h"

namespace tw {

class TDialupDlg {
 public:
  // prompt null: unattended. connection and sources are the settings the
  // logins are written back into.
  TDialupDlg(TRunHost& host, TDialLine& line, THttpFetch& fetch, TCredentialPrompt* prompt,
             TOptInternet& connection, TMasterFiles& sources);

  // The "Connect to Internet" run, its log in logFolder; nothing is shown
  // when a phonebook entry is connected already.
  void Connect(const std::filesystem::path& logFolder);

  // Downloads fileName, or the files when it is empty, of the source.
  // Price files the server does not have stop the run unless missing says
  // to pass them over (TDownloadRun::SkipsMissingFiles); the caller then
  // tells them.
  void Download(int source, int kind, const std::string& fileName,
                const std::vector<std::string>& files, TMissingDays missing = TMissingDays::Fail);
  void DownloadPriceFile(int source, const std::string& fileName,
                         TMissingDays missing = TMissingDays::Fail);
  void DownloadPriceFiles(int source, const std::vector<std::string>& files,
                          TMissingDays missing = TMissingDays::Fail);
  void DownloadNamesFile(int source, const std::string& fileName);
  void DownloadHistoryFile(int source, const std::string& fileName);

  bool Failed = false;
  // A stored login changed: the Download settings must be saved.
  bool CredentialsChanged = false;
  bool AlreadyConnected = false;
  // Why the last run failed, in words.
  std::string FailureReason;
  // When the only files of the last run that failed were answered "not
  // found": those files (the others arrived). Empty otherwise.
  std::vector<std::string> NotFound;

 private:
  void KeepDialLogin(const TConnectProcedure& procedure);

  TRunHost& host_;
  TDialLine& line_;
  THttpFetch& fetch_;
  TCredentialPrompt* prompt_;
  TOptInternet& connection_;
  TMasterFiles& sources_;
};

}  // namespace tw
