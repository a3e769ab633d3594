#include "download/DialupDlg.h"

#include "download/ConnectRun.h"

namespace tw {

TDialupDlg::TDialupDlg(TRunHost& host, TDialLine& line, THttpFetch& fetch,
                       TCredentialPrompt* prompt, TOptInternet& connection, TMasterFiles& sources)
    : host_(host),
      line_(line),
      fetch_(fetch),
      prompt_(prompt),
      connection_(connection),
      sources_(sources) {}

void TDialupDlg::KeepDialLogin(const TConnectProcedure& procedure) {
  if (!procedure.DialledByUs()) return;
  const TDialCredentials& login = procedure.Login();
  if (login.User != connection_.User) {
    connection_.User = login.User;
    CredentialsChanged = true;
  }
  if (procedure.SavePassword() && login.Password != connection_.Password) {
    connection_.Password = login.Password;
    CredentialsChanged = true;
  }
}

void TDialupDlg::Connect(const std::filesystem::path& logFolder) {
  Failed = false;
  CredentialsChanged = false;
  FailureReason.clear();
  AlreadyConnected = line_.ActiveEntry().has_value();
  if (AlreadyConnected) return;
  TConnectRun run(line_, prompt_, connection_, logFolder);
  host_.Show(run);
  KeepDialLogin(run.Procedure());
  Failed = !run.Connected();
  if (Failed) FailureReason = "no connection was made";
}

void TDialupDlg::Download(int source, int kind, const std::string& fileName,
                          const std::vector<std::string>& files, TMissingDays missing) {
  Failed = false;
  CredentialsChanged = false;
  FailureReason.clear();
  NotFound.clear();
  if (fileName.empty() && files.empty()) return;
  if (source < 1 || source > TMasterFiles::kCapacity) {
    Failed = true;
    FailureReason = "no data source is chosen";
    return;
  }
  TMasterFile& record = sources_.Sources[source];
  TDownloadRun run(line_, fetch_, prompt_, connection_, record, kind,
                   fileName.empty() ? files : std::vector<std::string>{fileName});
  run.SkipsMissingFiles = missing == TMissingDays::Skip && kind == dkPrices;
  host_.Show(run);
  KeepDialLogin(run.Procedure());
  if (run.AllArrived()) {
    const TDialCredentials& web = run.WebLogin();
    if (web.User != record.User) {
      record.User = web.User;
      CredentialsChanged = true;
    }
    if (run.SaveWebPassword() && web.Password != record.Password) {
      record.Password = web.Password;
      CredentialsChanged = true;
    }
  }
  Failed = !run.AllArrived();
  FailureReason = run.FailureReason();
  if (run.OnlyNotFoundMissing()) NotFound = run.NotFound();
}

void TDialupDlg::DownloadPriceFile(int source, const std::string& fileName, TMissingDays missing) {
  Download(source, dkPrices, fileName, {}, missing);
}

void TDialupDlg::DownloadPriceFiles(int source, const std::vector<std::string>& files,
                                    TMissingDays missing) {
  Download(source, dkPrices, {}, files, missing);
}

void TDialupDlg::DownloadNamesFile(int source, const std::string& fileName) {
  Download(source, dkNames, fileName, {});
}

void TDialupDlg::DownloadHistoryFile(int source, const std::string& fileName) {
  Download(source, dkHistory, fileName, {});
}

}  // namespace tw
