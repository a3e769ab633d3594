#pragma once
// A private settings folder and documents folder for the settings tests,
// with the program-wide state at its start values (and as it was again
// afterwards) and a scripted UI port that records every message.
#include <stdlib.h>

#include <optional>
#include <string>

#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {

// Sets an environment variable for the object's lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct SettingsEnv {
  ProgramStateGuard state;
  TempDir config;
  TempDir documents;
  ScopedEnv configVariable{"TW6_CONFIG_DIR", config.path().string()};
  ScopedEnv documentsVariable{"TW6_DOCUMENTS_DIR", documents.path().string()};
  ScriptedUiPort port;

  SettingsEnv() { InitGlobals(); }
};

}  // namespace tw::test
