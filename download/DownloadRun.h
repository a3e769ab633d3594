#pragma once
// One download of a data source's files: the connection made sure of, the
// log-in checked on the source's log-in page, then each file fetched into
// the source's folder, every step shown and recorded in "download.log"
// there. A failed file does not stop the others, unless the server could
// not be reached at all; the run ends with a summary of what did not
// arrive, unless all that failed were files the server does not have and
// the caller passes such files over. Only a server that refuses the log-in (401, 403) brings the
// question whether to try another user name and password; a site that
// cannot be reached or a log-in page that cannot be read is told once.
// With a proxy set, every request, the log-in's too, goes through it; one
// that cannot be used stops the run before anything is sent, and the log
// says the proxy is connected only once a request went through it.
//
// Unattended (no prompt given) nothing is asked: the questions and the
// summary become log lines and the run ends by itself, its failure and
// reason left for the caller.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "download/ConnectProcedure.h"
#include "download/DownloadUrls.h"
#include "download/HttpFetch.h"
#include "download/RunHost.h"
#include "download/RunLog.h"
#include "settings/MasterFiles.h"

namespace tw {

// What a run fetches: 1 price files, 2 the names file, 3 a history file.
enum TDownloadKind : int { dkPrices = 1, dkNames = 2, dkHistory = 3 };

class TDownloadRun : public TRun {
 public:
  static constexpr const char* kLogName = "download.log";

  // What the dialog's labels and bar show.
  struct TView {
    std::function<void(const std::string&)> ConnectionStatus;
    std::function<void(const std::string&)> WebStatus;
    std::function<void(const std::string&)> Entry;
    std::function<void(const std::string&)> WebSite;
    std::function<void(const std::string& name, const std::string& count)> File;
    std::function<void(const std::string&)> Destination;
    std::function<void(std::int64_t position, std::int64_t maximum, const std::string& percent)>
        Progress;
  };

  // prompt null: unattended.
  TDownloadRun(TDialLine& line, THttpFetch& fetch, TCredentialPrompt* prompt,
               const TOptInternet& connection, const TMasterFile& source, int kind,
               std::vector<std::string> files, TEnvironment environment = std::getenv);
  ~TDownloadRun() override;

  void Begin() override;
  void Tick() override { procedure_.Tick(); }
  // The transfer running is aborted, no other file is asked for, and the
  // run closes.
  void Cancel() override;
  bool Finished() const override { return finished_; }
  // Ended, or stopped on a failure and waiting to be closed.
  bool Stopped() const override { return stopped_ || finished_; }
  // Closes a run that stopped on a failure (the dialog's close button).
  void Close();

  bool AllArrived() const { return succeeded_; }
  // The files the server answered "not found" (HTTP 404) for, in the order
  // asked.
  const std::vector<std::string>& NotFound() const { return notFound_; }
  // Every file was asked for, and each that did not arrive was one the
  // server does not have: the others all arrived.
  bool OnlyNotFoundMissing() const;
  // Why the run failed, in words; empty when every file arrived.
  const std::string& FailureReason() const { return failure_; }
  const TConnectProcedure& Procedure() const { return procedure_; }
  // The web login as it ended, and whether its password is to be kept.
  const TDialCredentials& WebLogin() const { return webLogin_; }
  bool SaveWebPassword() const { return saveWebPassword_; }

  // Set by a caller that reads what arrived and tells the files the server
  // does not have: when they were all that failed, the run ends as on
  // success, without a summary of its own or a wait for Cancel.
  bool SkipsMissingFiles = false;

  TRunLog Log;
  TView View;
  // The clock that spaces the progress lines of a file of unknown size.
  std::function<std::chrono::steady_clock::time_point()> Now = std::chrono::steady_clock::now;

 private:
  void ConnectionStatus(const std::string& text);
  void WebStatus(const std::string& text);
  void WriteHeader();
  void WebPart();
  void CheckLogin();
  void OnLoginDone(const TFetchResult& result);
  void LoginFailed(const TFetchResult& result);
  void LoginNotChecked(const TFetchResult& result);
  void DownloadFiles();
  void NextFile();
  void FileFailed(const std::string& name, const std::string& error,
                  const std::string& advice = {});
  void OnFileDone(const TFetchResult& result);
  void OnProgress(std::uint64_t received, std::int64_t length);
  void AllTried();
  void PassOverMissing();
  void Summarise();
  void GiveUp(const std::string& reason);
  std::optional<TDialCredentials> LoginFor(const std::string& url);
  TProxyChoice ProxyFor(const std::string& url) const;
  void TellProxyReached(const TFetchResult& result);
  TFetchRequest Request(const std::string& url, std::filesystem::path destination);
  void Say(const std::string& heading, const std::string& text);

  THttpFetch& fetch_;
  TCredentialPrompt* prompt_;
  TOptInternet connection_;
  std::string webSite_;
  std::string shownSite_;  // without a user name or password
  std::string loginLocation_;
  std::string downloadLocation_;
  std::filesystem::path folder_;
  std::string fixedName_;
  // What a file must hold to be taken (a names file's codes and names).
  std::function<std::string(const std::filesystem::path&)> checkFile_;
  std::vector<std::string> files_;
  std::vector<std::string> pending_;
  TEnvironment environment_;
  TConnectProcedure procedure_;
  TProxyChoice settingsProxy_;  // checked as the run begins
  std::string proxyLine_;       // told once a request went through the proxy

  TDialCredentials webLogin_;
  bool saveWebPassword_ = false;
  std::string siteOrigin_;
  std::string locationUrl_;
  bool warnedUnencrypted_ = false;
  bool webStarted_ = false;
  bool cancelled_ = false;
  bool stopped_ = false;
  bool finished_ = false;
  bool succeeded_ = false;
  bool allTried_ = false;  // every file was asked for, none cancelled
  int n_ = 0, i_ = 0, failures_ = 0;
  std::string current_;
  std::string lastFailedName_, lastError_, lastAdvice_;
  std::vector<std::string> notFound_;
  std::string failure_;
  // The progress of the file being fetched, as far as the log has it.
  struct TProgressLogged {
    bool Logged = false;
    std::uint64_t Received = 0;
    std::chrono::steady_clock::time_point At;
    std::string Unlogged;  // the latest line not written
  } progress_;
  enum class Waiting { Nothing, Login, File } waiting_ = Waiting::Nothing;
};

}  // namespace tw
