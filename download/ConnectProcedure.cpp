/*
 * Brings a connection up as a small state machine driven by Start, Tick and the states the line
 * reports. Start looks for a connection that needs no dialling, else gathers a login and calls
 * Attempt; a failure goes through OnFailure into Waiting, and Tick counts the delay and calls
 * Attempt again. Both ways to success end in OnConnected. remaining_ bounds the redials, and
 * attemptId_ ties each line callback to the attempt that made it.
 */
#include "download/ConnectProcedure.h"

#include <algorithm>

#include "base/MessageBox.h"
#include "download/ShownText.h"

namespace tw {

namespace {

constexpr int kCheckSeconds = 5;

// The position in the table is the state number, so entries cannot be moved or dropped. A
// std::string must not be built from the null entry, so DialStateText has to answer state 2 before
// it looks here.
const char* const kStateTexts[] = {
    "Opening port",
    "Port opened",
    nullptr,  // state 2: the dialog's own word
    "Device connected",
    "All Devices connected",
    "Verifying user name and password",
    "Authentication notify",
    "Authentication retry",
    "Callback requested",
    "Change password requested",
    "Projection phase started",
    "Link speed calculation",
    "Authentication acknowledged",
    "Reauthentication started",
    "Authenticated",
    "Preparation for callback",
    "Waiting for modem reset",
    "Waiting for callback",
    "Projected",
};

}  // namespace

TConnectTexts TConnectTexts::ForConnect() {
  return {"Dialing attempt ", "Dialing '", "Dialing...", "Name / password cancel button clicked"};
}

TConnectTexts TConnectTexts::ForDownload() {
  return {"Dialling attempt ", "Dialling '", "Dialling...", "Name/password cancel button clicked"};
}

std::string DialStateText(int state, const TConnectTexts& texts) {
  if (state == dsDialling) return texts.DiallingState;
  if (state >= 0 && state <= 18) return kStateTexts[state];
  switch (state) {
    case 22:
    // An empty text is shown as a blank status line.
    case 23:
      return {};
    case 4096:
      return "Interactive";
    case 4097:
      return "Retry authentication";
    case 4098:
      return "Callback set by caller";
    case 4099:
      return "Password expired";
    case dsConnected:
      return "Connected";
    case dsDisconnected:
      return "Disconnected";
  }
  return "Connection state #" + std::to_string(state);
}

// The proxy address and port are kept only when the proxy is in use. Attempts below 1 count as 1,
// so a setting of 0 still dials once.
TConnectProcedure::TConnectProcedure(TDialLine& line, TCredentialPrompt* prompt,
                                     TConnectTexts texts, const TOptInternet& connection,
                                     TView view)
    : line_(line),
      prompt_(prompt),
      texts_(std::move(texts)),
      view_(std::move(view)),
      entry_(connection.Server),
      login_{connection.User, connection.Password},
      neverDial_(connection.NeverDial),
      useProxy_(connection.UseProxy),
      proxyAddress_(connection.UseProxy ? connection.ProxyAddress : ""),
      proxyPort_(connection.UseProxy ? connection.ProxyPort : ""),
      attempts_(std::max(connection.Attempts, 1)),
      delay_(connection.Delay) {}

// A connection that needs no dialling: one up already, a proxy, "Never
// dial", or a line that is always on.
bool TConnectProcedure::FindConnection() {
  const std::optional<std::string> active = line_.ActiveEntry();
  if (active && useProxy_) {
    // A live connection wins over the proxy setting. The proxy is dropped before OnConnected runs,
    // so the owner's Connected callback already finds ProxyInUse false.
    Show("Already connected. Do not use proxy");
    useProxy_ = false;
    proxyAddress_.clear();
  }
  if (active) {
    view_.Entry(*active);
    Show("Already connected to " + *active);
  } else if (useProxy_) {
    const std::string line =
        "Connected to proxy server " + ShownAddress(proxyAddress_) + ":" + proxyPort_;
    if (view_.HoldProxyLine)
      view_.HoldProxyLine(line);
    else
      Show(line);
  } else if (neverDial_) {
    Show("Never dial. Assume already connected.");
  } else if (line_.AlwaysOn()) {
    Show("Connection is always on. Assume already connected.");
  } else {
    return false;
  }
  // Set for a proxy, "Never dial" and an always-on line too, so that Stop leaves the connection
  // alone in each of these cases.
  alreadyActive_ = true;
  OnConnected();
  return true;
}

void TConnectProcedure::Start() {
  if (state_ == State::Stopped || state_ == State::Connected) return;
  if (FindConnection()) return;
  if (!started_) {
    // Stored values replace the settings' ones field by field. Only when both are stored is the
    // login left to the phonebook; with a stored user but no stored password, the user is joined
    // with the settings' password and passed to Dial.
    const TDialCredentials stored = line_.StoredCredentials(entry_);
    fromPhonebook_ = !stored.User.empty() && !stored.Password.empty();
    if (!stored.User.empty()) login_.User = stored.User;
    if (!stored.Password.empty()) login_.Password = stored.Password;
    needPrompt_ = login_.User.empty() || login_.Password.empty();
  } else {
    // A later Start asks again, even if a login is at hand.
    needPrompt_ = true;
  }
  started_ = true;
  if ((refused_ || needPrompt_) && !AskLogin()) return;
  remaining_ = attempts_;
  Attempt();
}

// The typed login must reach Dial, so fromPhonebook_ is cleared, and the old password is dropped
// before asking. Without a prompt the answer keeps its default, Cancelled, so an unattended run
// that lacks a login gives up here. An empty name or password is noted but accepted.
bool TConnectProcedure::AskLogin() {
  fromPhonebook_ = false;
  login_.Password.clear();
  Show("Asking for name / password");
  TPromptAnswer answer;
  if (prompt_) answer = prompt_->Ask({"Connection:", entry_, login_.User, 0, 140, 80});
  if (answer.Given != TPromptAnswer::Outcome::Ok) {
    Show(texts_.PromptCancelled);
    state_ = State::Failed;
    view_.GaveUp();
    return false;
  }
  login_ = {answer.User, answer.Password};
  savePassword_ = answer.SavePassword;
  if (login_.User.empty()) Show("User name not entered");
  if (login_.Password.empty()) Show("Password not entered");
  return true;
}

void TConnectProcedure::Attempt() {
  state_ = State::Dialling;
  // With 3 attempts, remaining_ 3 gives attempt 1 and remaining_ 1 gives attempt 3.
  const int n = attempts_ - remaining_ + 1;
  if (n > 1) Show("");
  Show(texts_.Attempt + std::to_string(n) + " of " + std::to_string(attempts_));
  // Looked at before each dial, since a connection may have come up during the wait.
  if (FindConnection()) return;
  view_.Entry(entry_);
  const int id = ++attemptId_;
  // Set before the line is connected, so that HangUp also ends an attempt still being made.
  dialled_ = true;
  const int error =
      line_.Dial(entry_, fromPhonebook_ ? nullptr : &login_, [this, id](int state, int error) {
        if (id == attemptId_ && state_ == State::Dialling) OnState(state, error);
      });
  if (error == 0) {
    Show(texts_.Dialling + entry_ + "'");
    return;
  }
  Show(std::to_string(error) + " " + line_.ErrorText(error));
  // A dial that cannot start counts as a failed attempt, so that the run
  // redials or gives up rather than waiting for a state that never comes.
  OnFailure(error);
}

// Connected counts only without an error; an error in whatever state fails the attempt, and the
// other states are just shown.
void TConnectProcedure::OnState(int state, int error) {
  Show(DialStateText(state, texts_));
  if (state == dsConnected && error == 0) {
    dialledByUs_ = !alreadyActive_;
    OnConnected();
  } else if (state == dsDisconnected || error != 0) {
    Show(line_.ErrorText(error));
    OnFailure(error);
  }
}

void TConnectProcedure::OnFailure(int error) {
  refused_ = error == kAccessDenied;
  if (refused_) {
    remaining_ = 0;
    Show("Cannot connect to " + entry_);
  }
  HangUp();
  // With 3 attempts the first failure leaves 2 and the second leaves 1, each followed by a wait;
  // the third finds 1 and gives up. A refused login has set 0 and so skips the redial.
  if (remaining_ >= 2) {
    --remaining_;
    waited_ = 0;
    state_ = State::Waiting;
    return;
  }
  state_ = State::Failed;
  if (!prompt_) {
    view_.GaveUp();
  } else if (refused_) {
    TaskMsgDlg("Access Denied",
               "Access to " + entry_ + " denied:\r\rCheck user name and/or password.", false,
               MsgKind::Warning, mbOK);
    state_ = State::Idle;
    // refused_ is still set, so Start asks for the login before dialling with a full count of
    // attempts. GaveUp is not called here; it follows if the user cancels that question.
    Start();
  } else {
    TaskMsgDlg(
        "Cannot Connect",
        "Could not connect to " + entry_ + "\r\r[After " + std::to_string(attempts_) + " attempts]",
        false, MsgKind::Warning, mbOK);
    view_.GaveUp();
  }
}

void TConnectProcedure::OnConnected() {
  state_ = State::Connected;
  ticksConnected_ = 0;
  // Only a login that was passed to Dial is stored; one left to the phonebook is there already.
  if (dialledByUs_ && !fromPhonebook_) line_.StoreCredentials(entry_, login_, savePassword_);
  view_.Connected();
}

void TConnectProcedure::Tick() {
  if (state_ == State::Waiting) {
    ++waited_;
    Show("Waiting for " + std::to_string(delay_) + " seconds... " + std::to_string(waited_));
    // A delay of 5 redials on the fifth tick; a delay of 0 still waits for one tick.
    if (waited_ >= delay_) Attempt();
  } else if (state_ == State::Connected && ++ticksConnected_ % kCheckSeconds == 0) {
    CheckLine();
  }
}

void TConnectProcedure::CheckLine() {
  if (!Dials() || !dialled_) return;
  const int status = line_.ConnectionStatus();
  // HangUp clears dialled_, which turns LineAlive false while the state stays Connected, and later
  // checks then return at once. Other errors are reported without hanging up.
  if (status == kConnectionGone) {
    Show("Connection closed");
    HangUp();
  } else if (status != 0) {
    Show("Error #" + std::to_string(status) + " : " + line_.ErrorText(status));
  }
}

void TConnectProcedure::HangUp() {
  // Bumped before the early return and before the line is closed, so that states reported by the
  // closing itself are dropped.
  ++attemptId_;
  if (!Dials() || !dialled_) return;
  line_.HangUp();
  dialled_ = false;
  Show("Disconnected");
}

void TConnectProcedure::Stop() {
  if (alreadyActive_)
    Show("Connection was already active; do not disconnect");
  else
    HangUp();
  // Final: a later Start returns at once and Tick does nothing.
  state_ = State::Stopped;
}

}  // namespace tw
