/*
 * Stands in for the download controller so that a test can check which operations were asked for
 * and in what order. Actions append a line to the log the test passes in, while plain questions
 * such as CommandEnabled, CommandSummary and DaysSkipped only return the public fields and leave
 * no line. The test sets those fields before running the code that asks.
 */
#pragma once
// A download controller for tests: every call is noted in a shared log as
// "Down.Operation n", and its answers are set by the test.
#include <set>
#include <string>
#include <vector>

#include "services/Controllers.h"

namespace tw::test {

class FakeDownController : public TDownController {
 public:
  // Belongs to the test and must outlive this object; other fakes may write to the same log, which
  // shows the order between them.
  std::vector<std::string>& log;
  std::set<TListCommand> enabled = {TListCommand::CompleteUpdate};
  // Set to false, it makes enabled commands fail as well.
  bool commandsWork = true;
  std::string summary;  // of the last command
  int daysSkipped = 0;
  bool entryExists = true;
  bool completeSettings = false;  // AskConnectionSettings' answer
  TLoadDays days;

  explicit FakeDownController(std::vector<std::string>& calls) : log(calls) {}

  void ShowDownloadList(int source) override { Note("ShowDownloadList", source); }
  bool CommandEnabled(int source, TListCommand command) override {
    return enabled.count(command) > 0;
  }
  // The call is noted before its outcome is decided, so a command that is not enabled still
  // appears in the log although it returns false.
  bool RunCommand(int source, TListCommand command) override {
    Note("Run" + Name(command), source);
    return commandsWork && enabled.count(command) > 0;
  }
  std::string CommandSummary(int) override { return summary; }
  int DaysSkipped(int) override { return daysSkipped; }
  void SetUnattended(int source, bool on) override { Note(on ? "Unattended" : "Attended", source); }
  void CloseDownloadList(int source) override { Note("CloseDownloadList", source); }
  void CloseListFiles() override { log.push_back("Down.CloseListFiles"); }
  bool fileUpdated = true;  // UpdateFromFile's answer
  bool UpdateFromFile(int source, const std::string& path) override {
    Note("UpdateFromFile", source);
    return fileUpdated;
  }
  // The log line holds the days first and the source last: 5 days from source 2 read
  // "Down.LoadDays 5 2".
  TLoadDays LoadDays(int source, int daysRequested) override {
    Note("LoadDays " + std::to_string(daysRequested), source);
    return days;
  }
  bool DialupEntryExists() override { return entryExists; }
  bool AskConnectionSettings() override {
    log.push_back("Down.AskConnectionSettings");
    return completeSettings;
  }
  void ShowDownloadOptions(int page) override { Note("ShowDownloadOptions", page); }

 private:
  // Has no default case, so a compiler can warn when TListCommand gains a value that has no name
  // here.
  static std::string Name(TListCommand command) {
    switch (command) {
      case TListCommand::CompleteUpdate:
        return "CompleteUpdate";
      case TListCommand::UpdateListAndFiles:
        return "UpdateListAndFiles";
      case TListCommand::CompleteRebuild:
        return "CompleteRebuild";
    }
    return {};
  }
  void Note(const std::string& call, int n) {
    log.push_back("Down." + call + " " + std::to_string(n));
  }
};

}  // namespace tw::test
