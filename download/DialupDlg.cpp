/*
 * Carries out a connection or a download by building a local run object, handing it to the host
 * and reading the result from it once Show returns; the host must therefore be done with the run
 * by then. The named download calls all go through Download and differ in the kind and in passing
 * one name or a list. Logins are copied into the settings in memory only, and CredentialsChanged
 * tells the caller of it.
 */
#include "download/DialupDlg.h"

#include "download/ConnectRun.h"

namespace tw {

// What is passed in is held by reference or pointer and must outlive this object.
TDialupDlg::TDialupDlg(TRunHost& host, TDialLine& line, THttpFetch& fetch,
                       TCredentialPrompt* prompt, TOptInternet& connection, TMasterFiles& sources)
    : host_(host),
      line_(line),
      fetch_(fetch),
      prompt_(prompt),
      connection_(connection),
      sources_(sources) {}

bool TDialupDlg::KeepDialLogin(const TConnectProcedure& procedure) {
  if (!procedure.DialledByUs()) return false;
  const TDialCredentials& login = procedure.Login();
  bool changed = false;
  if (login.User != connection_.User) {
    connection_.User = login.User;
    changed = true;
  }
  // The user name is kept without asking, the password only when it was chosen to be saved.
  if (procedure.SavePassword() && login.Password != connection_.Password) {
    connection_.Password = login.Password;
    changed = true;
  }
  return changed;
}

bool TDialupDlg::KeepWebLogin(const TDownloadRun& run, TMasterFile& record) {
  // One file that did not arrive is enough for the web login not to be kept.
  if (!run.AllArrived()) return false;
  const TDialCredentials& web = run.WebLogin();
  bool changed = false;
  if (web.User != record.User) {
    record.User = web.User;
    changed = true;
  }
  if (run.SaveWebPassword() && web.Password != record.Password) {
    record.Password = web.Password;
    changed = true;
  }
  return changed;
}

TConnectOutcome TDialupDlg::Connect(const std::filesystem::path& logFolder) {
  TConnectOutcome outcome;
  outcome.AlreadyConnected = line_.ActiveEntry().has_value();
  // An entry that is up ends the call before a run or its log is set up. TAlwaysOnLine reports no
  // entry, so with it the run is shown.
  if (outcome.AlreadyConnected) return outcome;
  TConnectRun run(line_, prompt_, connection_, logFolder);
  host_.Show(run);
  outcome.CredentialsChanged = KeepDialLogin(run.Procedure());
  outcome.Failed = !run.Connected();
  if (outcome.Failed) outcome.Reason = "no connection was made";
  return outcome;
}

TDownloadOutcome TDialupDlg::Download(int source, int kind, const std::string& fileName,
                                      const std::vector<std::string>& files, TMissingDays missing) {
  TDownloadOutcome outcome;
  // With nothing to fetch the untouched outcome goes back, even for a source number out of range.
  if (fileName.empty() && files.empty()) return outcome;
  if (source < 1 || source > TMasterFiles::kCapacity) {
    outcome.Failed = true;
    outcome.Reason = "no data source is chosen";
    return outcome;
  }
  // A reference, not a copy: KeepWebLogin below writes into the settings record itself. Sources
  // are numbered from 1.
  TMasterFile& record = sources_.Sources[source];
  TDownloadRun run(line_, fetch_, prompt_, connection_, record, kind,
                   fileName.empty() ? files : std::vector<std::string>{fileName});
  // Only price files can be passed over; for names and history files the missing argument has no
  // effect.
  run.SkipsMissingFiles = missing == TMissingDays::Skip && kind == dkPrices;
  host_.Show(run);
  const bool dialLoginChanged = KeepDialLogin(run.Procedure());
  // KeepWebLogin stands first because || would skip it after a true on its left, and the web login
  // would be lost whenever the dial login had changed.
  outcome.CredentialsChanged = KeepWebLogin(run, record) || dialLoginChanged;
  outcome.Failed = !run.AllArrived();
  outcome.Reason = run.FailureReason();
  // NotFound is filled only when files the server lacks are all that is missing, so a caller can
  // tell this from other failures.
  if (run.OnlyNotFoundMissing()) outcome.NotFound = run.NotFound();
  return outcome;
}

TDownloadOutcome TDialupDlg::DownloadPriceFile(int source, const std::string& fileName,
                                               TMissingDays missing) {
  return Download(source, dkPrices, fileName, {}, missing);
}

TDownloadOutcome TDialupDlg::DownloadPriceFiles(int source, const std::vector<std::string>& files,
                                                TMissingDays missing) {
  return Download(source, dkPrices, {}, files, missing);
}

TDownloadOutcome TDialupDlg::DownloadNamesFile(int source, const std::string& fileName) {
  return Download(source, dkNames, fileName, {});
}

TDownloadOutcome TDialupDlg::DownloadHistoryFile(int source, const std::string& fileName) {
  return Download(source, dkHistory, fileName, {});
}

}  // namespace tw
