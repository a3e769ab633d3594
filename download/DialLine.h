#pragma once
// The dial-up side of a connection: finding a connection that is up,
// dialling a phonebook entry with its progress reported state by state,
// watching and hanging up the connection. The program's line on this
// platform is always on (TAlwaysOnLine); tests script one that dials,
// fails and drops.
#include <functional>
#include <optional>
#include <string>

namespace tw {

struct TDialCredentials {
  std::string User;
  std::string Password;
};

// The states a line reports while dialling; any other number is shown as
// "Connection state #" and the number.
enum TDialState : int { dsDialling = 2, dsConnected = 8192, dsDisconnected = 8193 };

// The error a line reports for a refused user name or password.
constexpr int kAccessDenied = 691;
// The status of a connection that has gone.
constexpr int kConnectionGone = 6;

class TDialLine {
 public:
  // Called with each state and its error code (0 for none).
  using TReport = std::function<void(int state, int error)>;

  virtual ~TDialLine() = default;
  // A connection of the system that needs no dialling; the connection
  // procedure then dials nothing.
  virtual bool AlwaysOn() const = 0;
  // The phonebook entry of a connection that is up, if any.
  virtual std::optional<std::string> ActiveEntry() = 0;
  // The user name and password the phonebook keeps for the entry.
  virtual TDialCredentials StoredCredentials(const std::string& entry) = 0;
  // Keeps them for the entry, the password only when savePassword is set.
  virtual void StoreCredentials(const std::string& entry, const TDialCredentials& login,
                                bool savePassword) = 0;
  // Starts dialling the entry, with its stored login when login is null;
  // each state arrives through report, possibly later. 0, or the error
  // code when dialling could not start.
  virtual int Dial(const std::string& entry, const TDialCredentials* login, TReport report) = 0;
  // 0 while the dialled connection is up, kConnectionGone once it has
  // dropped, or another error code.
  virtual int ConnectionStatus() = 0;
  virtual void HangUp() = 0;
  // The error's text for the user.
  virtual std::string ErrorText(int error) = 0;
};

// The line of this platform: the system keeps the connection, so nothing
// is ever dialled or hung up.
class TAlwaysOnLine : public TDialLine {
 public:
  bool AlwaysOn() const override { return true; }
  std::optional<std::string> ActiveEntry() override { return std::nullopt; }
  TDialCredentials StoredCredentials(const std::string&) override { return {}; }
  void StoreCredentials(const std::string&, const TDialCredentials&, bool) override {}
  int Dial(const std::string&, const TDialCredentials*, TReport) override { return 0; }
  int ConnectionStatus() override { return 0; }
  void HangUp() override {}
  std::string ErrorText(int error) override { return "Error " + std::to_string(error); }
};

}  // namespace tw
