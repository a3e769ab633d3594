#pragma once
// The "Enter Name and Password" question a connection or a web log-in asks
// when a user name or password is missing or was refused. The program
// shows a dialog; tests script the answers. An unattended run asks nothing.
#include <string>

namespace tw {

struct TPromptRequest {
  std::string TargetLabel;  // "Connection:" or "WebSite:"
  std::string Target;       // the entry or web site
  std::string User;         // offered; the password box starts empty
  int TimeoutMinutes = 0;   // closes as cancelled after so long without a key; 0 never
  // Where the dialog stands, from the top-left corner of the one asking.
  int OffsetX = 140;
  int OffsetY = 80;
};

struct TPromptAnswer {
  enum class Outcome { Ok, Cancelled, TimedOut };
  Outcome Given = Outcome::Cancelled;
  std::string User;
  std::string Password;
  bool SavePassword = false;
};

class TCredentialPrompt {
 public:
  virtual ~TCredentialPrompt() = default;
  virtual TPromptAnswer Ask(const TPromptRequest& request) = 0;
};

}  // namespace tw
