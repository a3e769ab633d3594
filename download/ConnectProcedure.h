#pragma once
// Making sure a connection is up before anything is fetched: a connection
// already up, a proxy or "Never dial" count as connected at once; else the
// phonebook entry is dialled, with the user name and password asked for
// when missing or refused, and dialled again after a delay up to the
// number of attempts. A refused login (error 691) is not redialled: the
// user is told and asked again. Once connected the line is checked every
// five seconds.
//
// Nothing here waits: the owner calls Tick once a second and the line
// reports its states as they come, so the dialog stays live and tests run
// the whole procedure without a clock.
#include <functional>
#include <string>

#include "download/CredentialPrompt.h"
#include "download/DialLine.h"
#include "settings/OptDownload.h"

namespace tw {

// The wording of the two dialogs that run the procedure.
struct TConnectTexts {
  std::string Attempt;        // + n + " of " + attempts
  std::string Dialling;       // + entry + "'"
  std::string DiallingState;  // the text of state 2
  std::string PromptCancelled;

  static TConnectTexts ForConnect();
  static TConnectTexts ForDownload();
};

class TConnectProcedure {
 public:
  // Called with each status line (empty for a blank line), the entry the
  // connection label shows, once connected, and once the procedure gives
  // up (after its message, or at once when unattended).
  struct TView {
    std::function<void(const std::string&)> Status;
    std::function<void(const std::string&)> Entry;
    std::function<void()> Connected;
    std::function<void()> GaveUp;
    // Set by an owner that sends requests: takes the line that tells the
    // proxy is connected, in place of its being shown at once, so that the
    // owner shows it once a request went through the proxy.
    std::function<void(const std::string&)> HoldProxyLine;
  };

  // prompt null: unattended, nothing is asked and no message is shown.
  TConnectProcedure(TDialLine& line, TCredentialPrompt* prompt, TConnectTexts texts,
                    const TOptInternet& connection, TView view);

  // The first activation; again after a refused login.
  void Start();
  // Once a second: the redial wait and the five-second check.
  void Tick();
  // Cancel or closing: hangs up a connection this procedure made; one that
  // was up before is left.
  void Stop();

  bool IsConnected() const { return state_ == State::Connected; }
  // Connected, and a connection this procedure dialled has not dropped.
  bool LineAlive() const { return IsConnected() && (!Dials() || dialled_); }
  bool AlreadyActive() const { return alreadyActive_; }
  bool DialledByUs() const { return dialledByUs_; }
  bool ProxyInUse() const { return useProxy_; }
  const std::string& ProxyAddress() const { return proxyAddress_; }
  // The login used, and whether its password is to be kept.
  const TDialCredentials& Login() const { return login_; }
  bool SavePassword() const { return savePassword_; }

 private:
  enum class State { Idle, Dialling, Waiting, Connected, Failed, Stopped };

  void Show(const std::string& text) { view_.Status(text); }
  bool FindConnection();
  bool AskLogin();
  void Attempt();
  void OnState(int state, int error);
  void OnFailure(int error);
  void OnConnected();
  void CheckLine();
  void HangUp();
  bool Dials() const { return !useProxy_ && !neverDial_ && !line_.AlwaysOn(); }

  TDialLine& line_;
  TCredentialPrompt* prompt_;
  TConnectTexts texts_;
  TView view_;
  std::string entry_;
  TDialCredentials login_;
  bool neverDial_;
  bool useProxy_;
  std::string proxyAddress_, proxyPort_;
  int attempts_;
  int delay_;

  State state_ = State::Idle;
  bool started_ = false;
  bool fromPhonebook_ = false;
  bool needPrompt_ = false;
  bool refused_ = false;
  bool savePassword_ = false;
  bool alreadyActive_ = false;
  bool dialledByUs_ = false;
  bool dialled_ = false;  // a dialled connection is up or being made
  int remaining_ = 0;
  int waited_ = 0;
  int ticksConnected_ = 0;
  // Bumped by every attempt and hang-up, so a late state of an older
  // attempt is recognised and dropped.
  int attemptId_ = 0;
};

// The text of a dialling state.
std::string DialStateText(int state, const TConnectTexts& texts);

}  // namespace tw
