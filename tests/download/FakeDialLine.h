#pragma once
// A dial-up line for tests: each Dial takes the next scripted outcome, and
// Pump delivers the states it queued, as the system would some time after
// the dial began.
#include <deque>
#include <utility>
#include <vector>

#include "download/CredentialPrompt.h"
#include "download/DialLine.h"

namespace tw::test {

struct TDialOutcome {
  int startError = 0;                       // dialling cannot start
  std::vector<std::pair<int, int>> states;  // (state, error) reported after the start
};

class FakeDialLine : public TDialLine {
 public:
  static TDialOutcome Busy() { return {0, {{0, 0}, {2, 0}, {dsDisconnected, 676}}}; }
  static TDialOutcome Refused() { return {0, {{2, 0}, {5, kAccessDenied}}}; }
  static TDialOutcome Connects() { return {0, {{0, 0}, {2, 0}, {14, 0}, {dsConnected, 0}}}; }

  std::deque<TDialOutcome> outcomes;
  std::optional<std::string> active;
  TDialCredentials stored;
  int status = 0;
  // What the line was given.
  std::vector<TDialCredentials> dialledWith;  // an empty user: the stored login
  std::vector<std::pair<TDialCredentials, bool>> kept;
  int hangUps = 0;

  bool AlwaysOn() const override { return false; }
  std::optional<std::string> ActiveEntry() override { return active; }
  TDialCredentials StoredCredentials(const std::string&) override { return stored; }
  void StoreCredentials(const std::string&, const TDialCredentials& login, bool save) override {
    kept.emplace_back(login, save);
  }
  int Dial(const std::string&, const TDialCredentials* login, TReport report) override {
    dialledWith.push_back(login ? *login : TDialCredentials{});
    TDialOutcome outcome = outcomes.empty() ? Busy() : outcomes.front();
    if (!outcomes.empty()) outcomes.pop_front();
    if (outcome.startError) return outcome.startError;
    for (const auto& [state, error] : outcome.states) pending_.push_back({report, state, error});
    return 0;
  }
  int ConnectionStatus() override { return status; }
  void HangUp() override { ++hangUps; }
  std::string ErrorText(int error) override {
    if (error == 0) return "";
    if (error == 676) return "The line is busy.";
    if (error == kAccessDenied) return "Access was denied.";
    return "Error " + std::to_string(error);
  }

  // Delivers the states queued so far; true when there were any.
  bool Pump() {
    if (pending_.empty()) return false;
    std::deque<TPending> now;
    now.swap(pending_);
    for (TPending& p : now) p.report(p.state, p.error);
    return true;
  }

 private:
  struct TPending {
    TReport report;
    int state, error;
  };
  std::deque<TPending> pending_;
};

// Answers the name and password questions from a queue; with none left it
// cancels.
class ScriptedPrompt : public TCredentialPrompt {
 public:
  std::deque<TPromptAnswer> answers;
  std::vector<TPromptRequest> asked;
  TPromptAnswer Ask(const TPromptRequest& request) override {
    asked.push_back(request);
    if (answers.empty()) return {};
    TPromptAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace tw::test
