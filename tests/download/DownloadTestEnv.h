#pragma once
// What the download model tests share: a private settings and documents
// folder with the program-wide records put back afterwards and a scripted
// UI port (test::SettingsEnv), a settings store in that folder with a
// phonebook the test sets, the program's download list, and a log of the
// download notices the main window would receive ("list", "sources").
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/SelectedList.h"
#include "download/DownSwitch.h"
#include "download/WizOrvaniteModel.h"
#include "services/ControllerNotices.h"
#include "settings/SettingsTestEnv.h"
#include "settings/SetupFile.h"
#include "shell/OptionsFakes.h"
#include "support/MemoryCredentialStore.h"

namespace tw::test {

struct DownloadEnv {
  SettingsEnv env;
  MemoryCredentialStore store;
  TSetupFile setup{env.config.path()};
  TSelectedList lists;
  std::vector<std::string> notices;

  DownloadEnv() {
    setup.SetCredentialStore(store);
    DownNotices().OnSourceListChanged = [this] { notices.push_back("list"); };
    DownNotices().OnSourcesChanged = [this] { notices.push_back("sources"); };
  }
  ~DownloadEnv() {
    DownNotices().OnSourceListChanged = nullptr;
    DownNotices().OnSourcesChanged = nullptr;
  }
  DownloadEnv(const DownloadEnv&) = delete;
  DownloadEnv& operator=(const DownloadEnv&) = delete;

  // The headings of the messages shown so far, in order.
  std::vector<std::string> Headings() const {
    std::vector<std::string> headings;
    for (const MessageRequest& message : env.port.messages) headings.push_back(message.heading);
    return headings;
  }
};

// Sources named so, with nothing else set.
inline void DefineSources(std::initializer_list<const char*> names) {
  MasterFiles.Clear();
  for (const char* name : names) MasterFiles.Sources[++MasterFiles.Count].Name = name;
}

// A download controller whose windows are scripted: the wizard is driven
// by the test's function, and the opening of the normal source's list is
// logged.
class ScriptedDownSwitch : public TDownSwitch {
 public:
  using TDownSwitch::TDownSwitch;

  std::function<bool(TWizOrvaniteModel&)> wizard;  // empty: the wizard is cancelled
  std::vector<int> openWindows;                    // sources whose list window is open
  std::vector<std::string> log;

  void OpenAndUpdateCurrent() override {
    log.push_back("OpenAndUpdateCurrent " + std::to_string(MasterFiles.CurrentSource));
  }
  bool ListWindowOpen(int source) const override {
    return std::find(openWindows.begin(), openWindows.end(), source) != openWindows.end();
  }

 protected:
  bool ShowServiceWizard(TWizOrvaniteModel& model) override {
    log.push_back("wizard");
    return wizard && wizard(model);
  }
};

// The options dialogs' services, saving the Download settings through the
// test's own store.
class DownOptionsServices : public FakeOptionsServices {
 public:
  explicit DownOptionsServices(TSetupFile& setup) : setup_(setup) {}
  bool SaveCategory(int category) override {
    calls.push_back("SaveCategory " + std::to_string(category));
    return setup_.SaveCategory(category);
  }

 private:
  TSetupFile& setup_;
};

}  // namespace tw::test
