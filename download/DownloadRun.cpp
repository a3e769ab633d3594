/*
 * Carries one download from the first log line to the last as a chain of callbacks. Begin starts
 * the connection procedure, whose callback leads to WebPart; from there the run goes through the
 * log-in page, if one is set, to NextFile, which takes one name at a time off pending_. One fetch
 * runs at a time, and waiting_ tells the shared OnDone handler what the answer belongs to.
 * Failures end in GiveUp or Summarise, which set stopped_ and, unattended, close the run; with a
 * prompt it waits for Close. Close sets finished_ and writes the log, once.
 */
#include "download/DownloadRun.h"

#include <cctype>
#include <cmath>

#include "base/MessageBox.h"
#include "base/SafeFile.h"
#include "base/UiPort.h"
#include "download/MasterListReader.h"
#include "download/ShownText.h"

namespace tw {

namespace {

std::string TrueFalse(bool b) { return b ? "True" : "False"; }

std::string Capitalised(std::string text) {
  // The cast matters: toupper is undefined for a negative char, which a byte above 127 can be.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// The status line's code and reason, as the log has always shown them.
std::string AnswerOf(const TFetchResult& result) {
  // Status 404 with reason "Not Found" gives "404 Not Found"; an empty reason gives "404" with no
  // trailing blank.
  return std::to_string(result.Status) + (result.Reason.empty() ? "" : " " + result.Reason);
}

std::string RightAligned(int n, std::size_t width) {
  std::string text = std::to_string(n);
  // The sizes are unsigned, so the subtraction is made only when the width is larger. With width
  // 3, 7 becomes "  7" and 1000 stays "1000".
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string LocationOf(const TMasterFile& source, int kind) {
  switch (kind) {
    case dkPrices:
      return source.PricesLocation;
    case dkNames:
      return source.NamesLocation;
    case dkHistory:
      return source.HistsLocation;
  }
  // A kind outside the three gives an empty location, which DownloadFiles reports as not set.
  return {};
}

std::string FixedNameOf(const TMasterFile& source, int kind) {
  const TMasterDetails* details = kind == dkPrices  ? &source.PriceFile
                                  : kind == dkNames ? &source.NameFile
                                                    : nullptr;
  // Empty means that NextFile saves under the name it asks for; that holds for every history file.
  if (!details || details->FileName.empty()) return {};
  return details->FileName + "." + details->Extension;
}

// A names file that gives no code and name would empty the download list
// that is purged against it: it never replaces the one there.
std::function<std::string(const std::filesystem::path&)> FileCheckOf(const TMasterFile& source,
                                                                     int kind) {
  if (kind != dkNames) return {};
  // The layout and name are copied because the check is kept for the whole run, while the source
  // is only the constructor's reference.
  return [layout = source.NameFile, name = source.Name](const std::filesystem::path& staged) {
    std::string bytes;
    if (const TStatus read = ReadWholeFile(staged, bytes); !read.ok()) return read.Describe();
    return NoNamesFileReason(bytes, layout, name);
  };
}

TOptInternet RunConnection(TOptInternet connection) {
  // Without a proxy the address and port are blanked, so neither the log header nor the connection
  // procedure gets leftover settings.
  if (!connection.UseProxy) {
    connection.ProxyAddress.clear();
    connection.ProxyPort.clear();
  }
  return connection;
}

}  // namespace

// The source is read only here, and what the run needs is copied. The fetcher and prompt are not
// copied and must outlive the run. Members are initialised in the order the class declares them,
// so connection_ has to stay declared before procedure_, which is built from it. The callbacks
// hold this, so the object must stay where it was made.
TDownloadRun::TDownloadRun(TDialLine& line, THttpFetch& fetch, TCredentialPrompt* prompt,
                           const TOptInternet& connection, const TMasterFile& source, int kind,
                           std::vector<std::string> files, TEnvironment environment)
    : fetch_(fetch),
      prompt_(prompt),
      connection_(RunConnection(connection)),
      webSite_(source.WebSite),
      shownSite_(ShownAddress(source.WebSite)),
      loginLocation_(source.Location),
      downloadLocation_(LocationOf(source, kind)),
      folder_(source.Path),
      fixedName_(FixedNameOf(source, kind)),
      checkFile_(FileCheckOf(source, kind)),
      files_(std::move(files)),
      environment_(std::move(environment)),
      procedure_(line, prompt, TConnectTexts::ForDownload(), connection_,
                 {[this](const std::string& text) { ConnectionStatus(text); },
                  [this](const std::string& entry) {
                    // View is looked up when the call comes, so its functions can be set after
                    // construction.
                    if (View.Entry) View.Entry(entry);
                  },
                  [this] {
                    // However often the procedure reports a connection, the web part runs once.
                    if (!webStarted_) WebPart();
                  },
                  [this] { GiveUp("no connection was made"); },
                  [this](const std::string& line) { proxyLine_ = line; }}),
      webLogin_{source.User, source.Password} {
  fetch_.OnDone = [this](const TFetchResult& result) {
    // Told before the handlers run, so the log has the proxy's line ahead of the outcome that came
    // through it.
    if (waiting_ != Waiting::Nothing && !cancelled_) TellProxyReached(result);
    // One branch only per answer: OnLoginDone may start the first file and set waiting_ to File,
    // and a separate second test would then take the log-in's answer for that file's.
    if (waiting_ == Waiting::Login)
      OnLoginDone(result);
    else if (waiting_ == Waiting::File)
      OnFileDone(result);
  };
  fetch_.OnProgress = [this](std::uint64_t received, std::int64_t length) {
    OnProgress(received, length);
  };
}

TDownloadRun::~TDownloadRun() {
  // The handlers are taken off before the cancel, so that nothing it sets off can call into a run
  // being destroyed.
  fetch_.OnDone = nullptr;
  fetch_.OnProgress = nullptr;
  fetch_.Cancel();
}

void TDownloadRun::ConnectionStatus(const std::string& text) {
  if (View.ConnectionStatus) View.ConnectionStatus(text);
  // An empty text gets no prefix; the steps use it as a spacer between groups of lines.
  Log.Add(text.empty() ? text : "Con: " + text);
}

void TDownloadRun::WebStatus(const std::string& text) {
  if (View.WebStatus) View.WebStatus(text);
  Log.Add(text.empty() ? text : "Web: " + text);
}

void TDownloadRun::WriteHeader() {
  Log.Add(LogDateLine());
  Log.AddBlank();
  Log.Add("User name: " + ShownText(webLogin_.User));
  Log.AddBlank();
  Log.Add("Web site : " + shownSite_);
  Log.Add("Save in : " + folder_.string());
  Log.AddBlank();
  Log.Add("Never dial: " + TrueFalse(connection_.NeverDial));
  Log.Add("Server  : " + connection_.Server);
  Log.AddBlank();
  Log.Add("Use proxy server: " + TrueFalse(connection_.UseProxy));
  Log.Add("Address: " + ShownAddress(connection_.ProxyAddress));
  Log.Add("Port: " + connection_.ProxyPort);
  Log.AddBlank();
  Log.Add("Number of files: " + std::to_string(files_.size()));
  Log.AddBlank();
  // Counted from 1 in the order of files_, which is also the order of asking, so "File   2" here
  // is "Download file 2" further down.
  for (std::size_t k = 0; k < files_.size(); ++k)
    Log.Add("File " + RightAligned(static_cast<int>(k + 1), 3) + ": " + ShownText(files_[k]));
  Log.AddBlank();
  Log.Add("START LOG:");
  Log.AddBlank();
}

void TDownloadRun::Begin() {
  if (View.WebSite) View.WebSite("-");
  WriteHeader();
  // A proxy that cannot be used stops the run before anything is sent, so
  // that no request goes out directly and no proxy connection is claimed.
  if (connection_.UseProxy) {
    settingsProxy_ =
        ChooseProxy(true, connection_.ProxyAddress, connection_.ProxyPort, webSite_, environment_);
    if (!settingsProxy_.Error.empty()) {
      ConnectionStatus("Proxy: " + settingsProxy_.Error);
      GiveUp(settingsProxy_.Error);
      return;
    }
  }
  // From here the procedure's callbacks drive the run: on to WebPart, or to GiveUp when no
  // connection was made.
  procedure_.Start();
}

void TDownloadRun::WebPart() {
  webStarted_ = true;
  if (View.WebSite) View.WebSite(shownSite_);
  const TUrl site = CheckedUrl(webSite_);
  if (!site.Ok()) {
    WebStatus(webSite_.empty() ? "No web site is set"
                               : "Web site " + shownSite_ + ": " + site.Error);
    GiveUp(webSite_.empty() ? "no web site is set" : site.Error);
    return;
  }
  // Must be set before the first request, because LoginFor compares every address with it.
  siteOrigin_ = OriginOf(site.Url);
  // With no log-in page nothing is checked beforehand, but LoginFor still adds the stored login to
  // file requests that go to the site itself.
  if (loginLocation_.empty()) {
    DownloadFiles();
    return;
  }
  CheckLogin();
}

// A login goes only to the web site's own scheme, host and port.
std::optional<TDialCredentials> TDownloadRun::LoginFor(const std::string& url) {
  // With the site on https, a file location on http at the same host differs in scheme, so its
  // requests carry no login.
  if (OriginOf(url) != siteOrigin_) return std::nullopt;
  if (url.starts_with("http:") && !warnedUnencrypted_) {
    warnedUnencrypted_ = true;
    WebStatus("The user name and password go unencrypted (http)");
  }
  return webLogin_;
}

// Every request of the run, the log-in's too, goes through the same proxy:
// the settings' one, unless a connection already up set it aside, else the
// environment's for the address.
TProxyChoice TDownloadRun::ProxyFor(const std::string& url) const {
  if (procedure_.ProxyInUse()) return settingsProxy_;
  return ChooseProxy(false, {}, {}, url, environment_);
}

// A proxy is said to be connected only once it carried a request and an
// answer came back through it: one that cannot be reached never is.
void TDownloadRun::TellProxyReached(const TFetchResult& result) {
  // Any positive status will do, a 404 as well: it shows that an answer came back. Emptying
  // proxyLine_ afterwards keeps the line from being told twice.
  if (proxyLine_.empty() || result.Status <= 0) return;
  ConnectionStatus(proxyLine_);
  proxyLine_.clear();
}

TFetchRequest TDownloadRun::Request(const std::string& url, std::filesystem::path destination) {
  // LoginFor can write the warning about http, so building a request may add a line to the log.
  return {url, LoginFor(url), std::move(destination), ProxyFor(url).Url, {}};
}

void TDownloadRun::CheckLogin() {
  // Asks only when half of the login is missing. LoginFailed relies on this: it clears the
  // password and calls again, which brings the prompt back.
  if (webLogin_.User.empty() || webLogin_.Password.empty()) {
    webLogin_.Password.clear();
    WebStatus("Asking for name/password");
    TPromptAnswer answer;
    if (prompt_) answer = prompt_->Ask({"WebSite:", shownSite_, webLogin_.User, 2, 140, 124});
    if (answer.Given != TPromptAnswer::Outcome::Ok) {
      WebStatus(answer.Given == TPromptAnswer::Outcome::TimedOut
                    ? "Name/password not entered. Timed out."
                    : "Name/password cancel button clicked");
      GiveUp("no user name and password for the log-in");
      return;
    }
    webLogin_ = {answer.User, answer.Password};
    saveWebPassword_ = answer.SavePassword;
    // An empty field is logged but does not stop the run; the request still goes out and the
    // server's answer decides.
    if (webLogin_.User.empty()) WebStatus("User name not entered");
    if (webLogin_.Password.empty()) WebStatus("Password not entered");
  }
  const TUrl url = LocationUrl(webSite_, loginLocation_);
  if (!url.Ok()) {
    WebStatus("Log-in page " + ShownAddress(loginLocation_) + ": " + url.Error);
    GiveUp(url.Error);
    return;
  }
  WebStatus("");
  WebStatus("Checking name/password...");
  // Set before Start, since OnDone ignores an answer that comes while waiting_ is Nothing.
  waiting_ = Waiting::Login;
  fetch_.Start(Request(url.Url, {}));
}

void TDownloadRun::OnLoginDone(const TFetchResult& result) {
  // Reset first, because DownloadFiles sets waiting_ to File for the next request; a reset
  // afterwards would make that file's answer go unheard.
  waiting_ = Waiting::Nothing;
  if (cancelled_) return;
  if (result.Ok) {
    WebStatus("Name/password OK");
    DownloadFiles();
    return;
  }
  LoginFailed(result);
}

// Only a server that refused the login is a question of the user name and
// password; anything else is told as what happened, once.
void TDownloadRun::LoginFailed(const TFetchResult& result) {
  WebStatus("Login to " + shownSite_ + " failed");
  if (result.Status != 401 && result.Status != 403) {
    LoginNotChecked(result);
    return;
  }
  // Without this CheckLogin would send the refused login again instead of asking. The user name
  // stays and is offered in the prompt.
  webLogin_.Password.clear();
  const std::string why = std::to_string(result.Status) + " " + result.Reason;
  WebStatus("Login failed: " + why);
  const std::string text = "Login to " + shownSite_ +
                           " failed.\r\rCheck your user name and/or password.\r\r"
                           "Check that your subscription has not expired.\r\r"
                           "Do you want to try again?";
  // prompt_ is tested first, so an unattended run opens no box and gives up at once.
  if (!prompt_ || TaskMsgDlg("Login Failed", text, false, MsgKind::Warning, mbYesNo) != mrYes) {
    GiveUp("login to " + shownSite_ + " failed: " + why);
    return;
  }
  CheckLogin();
}

void TDownloadRun::LoginNotChecked(const TFetchResult& result) {
  if (result.Failure == TFetchFailure::Unreachable) {
    WebStatus("Login failed: " + result.Error);
    Say("Cannot Reach Web Site",
        Capitalised(result.Error) + ".\r\r" +
            (result.Advice.empty() ? "Check that this computer is connected to the internet and "
                                     "that the web site's address is right."
                                   : result.Advice));
    GiveUp(result.Error);
    return;
  }
  // A 503 answer is told by its status line, such as "503 Service Unavailable"; a failure without
  // an answer by the fetcher's own error text.
  const std::string why =
      "the log-in page of " + shownSite_ + " could not be read: " +
      (result.Failure == TFetchFailure::Answered ? AnswerOf(result) : result.Error);
  WebStatus("Login failed: " + why);
  Say("Cannot Check Login", Capitalised(why) + ".\r\rYou could wait and try again later.");
  GiveUp(why);
}

void TDownloadRun::DownloadFiles() {
  const TUrl location = LocationUrl(webSite_, downloadLocation_);
  std::string missing;
  // The first thing found missing is the one told; location is used only once downloadLocation_ is
  // known not to be empty.
  if (downloadLocation_.empty())
    missing = "no download location is set";
  else if (!location.Ok())
    missing = "download location " + ShownAddress(downloadLocation_) + ": " + location.Error;
  else if (files_.empty())
    missing = "no file is named";
  else if (folder_.empty())
    missing = "no folder to save in is set";
  if (!missing.empty()) {
    WebStatus("Nothing downloaded: " + missing);
    GiveUp(missing);
    return;
  }
  locationUrl_ = location.Url;
  WebStatus("");
  WebStatus(ProxyFor(locationUrl_).LogLine);
  if (View.Destination) View.Destination(folder_.string());
  pending_ = files_;
  // n_ stays fixed while i_ counts the names taken, so n_ - i_ is the number never tried, which
  // Summarise needs.
  n_ = static_cast<int>(pending_.size());
  i_ = 0;
  failures_ = 0;
  notFound_.clear();
  NextFile();
}

void TDownloadRun::NextFile() {
  if (cancelled_) return;
  if (pending_.empty()) {
    AllTried();
    return;
  }
  ++i_;
  current_ = pending_.front();
  // Taken off before the request, so pending_ holds only files not yet tried and clearing it ends
  // the run after the current one.
  pending_.erase(pending_.begin());
  progress_ = {};
  if (View.File)
    View.File(ShownText(current_),
              n_ > 1 ? "[" + std::to_string(i_) + " of " + std::to_string(n_) + "]" : "");
  const std::string destination = fixedName_.empty() ? current_ : fixedName_;
  const std::string url = FileUrl(locationUrl_, current_);
  WebStatus("");
  // Both names are checked, as one goes into the address and the other into the path. Joining an
  // absolute path to folder_ would replace the folder altogether. A refused name counts as a
  // failure and the next file follows.
  if (!IsPlainFileName(current_) || !IsPlainFileName(destination)) {
    FileFailed(current_, "the name " +
                             ShownText(IsPlainFileName(current_) ? destination : current_) +
                             " is not a plain file name");
    NextFile();
    return;
  }
  WebStatus(url);
  WebStatus("Download file " + std::to_string(i_) + ": " + current_);
  WebStatus("Downloading file...");
  if (View.Progress) View.Progress(0, 100, "");
  if (cancelled_) return;  // Cancel pressed while the labels changed
  waiting_ = Waiting::File;
  TFetchRequest request = Request(url, folder_ / destination);
  request.CheckBody = checkFile_;
  fetch_.Start(request);
}

void TDownloadRun::FileFailed(const std::string& name, const std::string& error,
                              const std::string& advice) {
  // Only the latest failure is kept for the summary. The advice is overwritten even when empty, so
  // advice from an earlier file never stands beside a later error.
  lastFailedName_ = ShownText(name);
  lastError_ = error;
  lastAdvice_ = advice;
  WebStatus("Download failed: " + error);
  ++failures_;
}

void TDownloadRun::OnFileDone(const TFetchResult& result) {
  waiting_ = Waiting::Nothing;
  if (cancelled_) return;
  // The last count may have been held back by the spacing in OnProgress; it is written before the
  // outcome.
  if (!progress_.Unlogged.empty()) WebStatus(progress_.Unlogged);
  // A transfer reported as complete still counts as failed if the line has dropped by now.
  if (result.Ok && procedure_.LineAlive()) {
    WebStatus("Download successful");
  } else if (result.Ok) {
    FileFailed(current_, "the connection closed");
  } else {
    // A missing file is counted twice on purpose of the comparison in OnlyNotFoundMissing: here
    // and in failures_.
    if (result.NotFound()) notFound_.push_back(current_);
    FileFailed(current_,
               result.Failure == TFetchFailure::Answered ? AnswerOf(result) : result.Error,
               result.Advice);
    // Every other file is on the same server: asking would fail alike.
    if (result.Failure == TFetchFailure::Unreachable) pending_.clear();
  }
  NextFile();
}

bool TDownloadRun::OnlyNotFoundMissing() const {
  // Two files answered 404 and one answered 500 give failures_ 3 against 2 names, so the result is
  // false.
  return allTried_ && !notFound_.empty() && failures_ == static_cast<int>(notFound_.size());
}

// A line for every piece of data would bury the log (a file sent in 4,096
// pieces gave 4,096 lines): a line for each tenth of a file whose size is
// known, else one a second, and the last count when the file ends.
void TDownloadRun::OnProgress(std::uint64_t received, std::int64_t length) {
  if (waiting_ != Waiting::File) return;
  const std::string line =
      "Downloading: " + std::to_string(received) +
      (length > 0 ? " of " + std::to_string(length) + " bytes" : " bytes of unknown size");
  const auto now = Now();
  // For 1,000 bytes with 50 logged first, the next line is due at 150 or more, and one at 1,000 in
  // any case. Below 10 bytes the tenth is 0, so each call is due.
  const bool due =
      !progress_.Logged ||
      (length > 0 ? received - progress_.Received >= static_cast<std::uint64_t>(length) / 10 ||
                        received == static_cast<std::uint64_t>(length)
                  : now - progress_.At >= std::chrono::seconds(1));
  if (due) {
    WebStatus(line);
    // Unlogged is emptied here, so OnFileDone does not repeat a count already written.
    progress_ = {true, received, now, {}};
  } else {
    progress_.Unlogged = line;
  }
  if (!View.Progress) return;
  // 333 of 1,000 bytes shows "33%". With the default rounding a half goes to the even number: 1 of
  // 8 is 12.5 and shows "12%". Without a known size no percentage is given.
  if (length > 0)
    View.Progress(static_cast<std::int64_t>(received), length,
                  std::to_string(static_cast<long long>(std::nearbyint(
                      100.0 * static_cast<double>(received) / static_cast<double>(length)))) +
                      "%");
  else
    View.Progress(static_cast<std::int64_t>(received), 100, "");
}

void TDownloadRun::AllTried() {
  allTried_ = true;
  if (failures_ == 0) {
    succeeded_ = true;
    Close();
    return;
  }
  if (SkipsMissingFiles && OnlyNotFoundMissing()) {
    PassOverMissing();
    return;
  }
  ConnectionStatus("");
  // Asked before Stop, while the procedure can still tell whether a connection is up.
  ConnectionStatus(procedure_.IsConnected() ? "Disconnecting" : "Cancelled");
  procedure_.Stop();
  Summarise();
}

void TDownloadRun::PassOverMissing() {
  std::string names;
  for (const std::string& name : notFound_) names += (names.empty() ? "" : ", ") + ShownText(name);
  WebStatus("");
  WebStatus("Not on the server, passed over: " + names);
  // Set before Close, which would otherwise put in its own reason. succeeded_ stays false, so
  // AllArrived() is false even though the run ends quietly.
  failure_ = "the server does not have " + names;
  Close();
}

void TDownloadRun::Summarise() {
  // Files never tried, after a server that could not be reached, count as
  // failed too.
  const int failed = failures_ + (n_ - i_);
  std::string phrase;
  // With 5 files, the first arrived and the second finding the server unreachable, failures_ is 1
  // and i_ is 2: failed is 1 + 3, giving "4 of the 5 files have not" and a "Partially" heading.
  if (n_ == 1) {
    phrase = "The file has not";
  } else if (failed == n_) {
    phrase = "None of the files has";
  } else {
    phrase = std::to_string(failed) + " of the " + std::to_string(n_) + " files " +
             (failed == 1 ? "has not" : "have not");
  }
  const std::string heading =
      std::string("Download ") + (failed < n_ ? "Partially " : "") + "Unsuccessful";
  // Waiting does not mend a refused certificate: its advice says what would.
  const std::string advice =
      lastAdvice_.empty()
          ? "This may be because the data is not available on the website to download.\r\r"
            "You could wait and try to download later.\r\r"
            "Do not change any settings in this program. That is unlikely to be the problem. "
            "Any changes may make things worse."
          : lastAdvice_;
  const std::string text = "File:     " + lastFailedName_ + "\rError:   " + lastError_ + "\r\r" +
                           phrase +
                           " been successfully downloaded.\r\rLook at the download log to see "
                           "details.\r\r" +
                           advice;
  failure_ = phrase + " been successfully downloaded (" + lastFailedName_ + ": " + lastError_ + ")";
  Say(heading, text);
  // Set once the message has been answered; with a prompt the run then waits for Close.
  stopped_ = true;
  if (!prompt_) Close();
}

void TDownloadRun::Say(const std::string& heading, const std::string& text) {
  if (prompt_) {
    TaskMsgDlg(heading, text, false, MsgKind::Warning, mbOK);
    return;
  }
  WebStatus(heading);
  std::string::size_type from = 0;
  // Splits at each \r and skips empty pieces, so "A\r\rB" logs two lines. For the last piece end
  // is npos, and substr cuts the oversized length to what is left.
  while (from <= text.size()) {
    const std::size_t end = text.find('\r', from);
    const std::string line = text.substr(from, end - from);
    if (!line.empty()) WebStatus(line);
    if (end == std::string::npos) break;
    from = end + 1;
  }
}

void TDownloadRun::GiveUp(const std::string& reason) {
  // The first reason stands; a later call cannot replace the cause already noted.
  if (failure_.empty()) failure_ = reason;
  procedure_.Stop();
  stopped_ = true;
  if (!prompt_) Close();
}

void TDownloadRun::Cancel() {
  if (finished_) return;
  // Set before the fetch is cancelled, so that an answer set off by the cancel starts nothing
  // further. A reason already recorded is kept.
  cancelled_ = true;
  WebStatus("Cancel button clicked");
  pending_.clear();
  if (failure_.empty() && !succeeded_) failure_ = "the download was cancelled";
  fetch_.Cancel();
  Close();
}

void TDownloadRun::Close() {
  // Cancel, the dialog and the run itself can all get here; only the first call acts, so the log
  // is ended and written once.
  if (finished_) return;
  finished_ = true;
  if (!succeeded_ && failure_.empty()) failure_ = "the download was closed before it ended";
  ConnectionStatus("");
  ConnectionStatus(procedure_.IsConnected() ? "Disconnecting" : "Cancelled");
  // GiveUp and AllTried have already stopped the procedure when stopped_ is set.
  if (!stopped_) procedure_.Stop();
  Log.AddBlank();
  Log.Add("END LOG:");
  // A log that cannot be written is passed over: the run itself went on.
  if (!folder_.empty()) (void)Log.WriteTo(folder_ / kLogName);
}

}  // namespace tw
