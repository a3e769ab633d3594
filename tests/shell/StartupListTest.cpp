/*
 * Checks that a startup list runs its starts in order, undoes them in reverse, and frees what it
 * owns. Two logs are compared: the list's own, with + and - entries, and one written by the
 * callbacks and by Owned.
 */
#include <gtest/gtest.h>

#include "shell/StartupList.h"

namespace tw {
namespace {

// Notes its own end in the shared log.
struct Owned {
  explicit Owned(std::vector<std::string>& to) : log(to) {}
  ~Owned() { log.push_back("freed"); }
  std::vector<std::string>& log;
};

TEST(StartupList, EntriesStartInOrderAndStopInReverseEachOnce) {
  std::vector<std::string> log;
  {
    // The log is declared outside this block because the list and its objects still write to it
    // while they are destroyed.
    TStartupList list;
    list.Add(
        "first", [&] { log.push_back("start first"); }, [&] { log.push_back("stop first"); });
    Owned& owned =
        list.Own("second", std::make_unique<Owned>(log), [&] { log.push_back("stop second"); });
    EXPECT_EQ(&owned.log, &log);
    // An empty start function is allowed, and the entry is still logged and stopped.
    list.Add("third", {}, [&] { log.push_back("stop third"); });
    EXPECT_EQ(list.Log(), (std::vector<std::string>{"+first", "+second", "+third"}));

    list.Release();
    // A second release finds nothing left and adds no entries.
    list.Release();
    EXPECT_EQ(list.Log(), (std::vector<std::string>{"+first", "+second", "+third", "-third",
                                                    "-second", "-first"}));
  }
  // An owned object still exists while its stop runs, and goes right after.
  EXPECT_EQ(log, (std::vector<std::string>{"start first", "stop third", "stop second", "freed",
                                           "stop first"}));
}

TEST(StartupList, WhatIsStillUpGoesWithTheList) {
  std::vector<std::string> log;
  {
    TStartupList list;
    // No stop function and no Release here: the list's destructor alone must free the object.
    list.Own("kept", std::make_unique<Owned>(log));
  }
  EXPECT_EQ(log, std::vector<std::string>{"freed"});
}

}  // namespace
}  // namespace tw
