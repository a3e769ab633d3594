/*
 * Runs each start step as it is added and unwinds the list from the back, logging both.
 */
#include "shell/StartupList.h"

namespace tw {

TStartupList::~TStartupList() { Release(); }

void TStartupList::Add(std::string name, const TStep& start, TStep stop) {
  if (start) start();
  Push(std::move(name), nullptr, std::move(stop));
}

void TStartupList::Push(std::string name, std::shared_ptr<void> owned, TStep stop) {
  log_.push_back("+" + name);
  entries_.push_back({std::move(name), std::move(owned), std::move(stop)});
}

void TStartupList::Release() {
  while (!entries_.empty()) {
    // The entry leaves the list before its stop runs, so a stop that calls Release again cannot
    // run it twice.
    TEntry entry = std::move(entries_.back());
    entries_.pop_back();
    if (entry.stop) entry.stop();
    entry.owned.reset();
    log_.push_back("-" + entry.name);
  }
}

}  // namespace tw
