/*
 * Checks what the download list's commands show in menu, popup and button, and what a build tells
 * the user when it ends. The state tests take facts from the model with ListFacts, pass them with
 * a command to ListCallState and compare the result with expected values. The other tests first
 * change the model through RunListCall, with a ListEnv standing in for the window, its dialogs and
 * its downloads. Facts describe the model at the moment they are taken, so the tests take them
 * again after a change. Most tests lean on source 1, whose download method sits in the global
 * MasterFiles rather than in the ListEnv.
 */
#include <gtest/gtest.h>

#include "download/ListCalls.h"
#include "download/ListTestEnv.h"

namespace tw {
namespace {

using test::ListEnv;
using LC = TListCall;

// What a call's items show: shown, enabled, ticked and its captions.
struct ItemShows {
  // The order of these members matters: ShowsOf and the table rows below fill them by position, so
  // two flags swapped here would still compile and would exchange their meanings.
  bool shown, enabled, ticked;
  // Captions are compared as raw text, so the "&" of a shortcut key, the closing dots and even a
  // trailing space, as in EmailLog's popup caption, count. An empty string is expected where a
  // command has no caption of that kind.
  std::string menu, popup, button;
};

// Takes new facts at each call, so a test can run a command between two calls and see its effect.
// With the default outside nothing is bound, which is why the table below expects Chart, AddCodes
// and EditNames disabled even on a filled list.
ItemShows ShowsOf(ListEnv& env, TListCall call, TListOutside outside = {}) {
  const TListCallState s = ListCallState(call, ListFacts(env.model, outside));
  return {s.Shown, s.Enabled, s.Ticked, s.MenuCaption, s.PopupCaption, s.ButtonCaption};
}

// Uses EXPECT rather than ASSERT, so one run reports each field that differs. The failures don't
// say which command was being compared; the caller has to add that with SCOPED_TRACE.
void ExpectItemShows(const ItemShows& got, const ItemShows& want) {
  EXPECT_EQ(got.shown, want.shown);
  EXPECT_EQ(got.enabled, want.enabled);
  EXPECT_EQ(got.ticked, want.ticked);
  EXPECT_EQ(got.menu, want.menu);
  EXPECT_EQ(got.popup, want.popup);
  EXPECT_EQ(got.button, want.button);
}

// An internet source's items, on an empty list and on a list of three
// entries with the second current.
TEST(ListCalls, TheItemsOfAnInternetSourceFollowTheList) {
  struct Row {
    TListCall call;
    // The same command is checked against both lists, so what differs between the two columns is
    // what the list's content decides.
    ItemShows empty, filled;
  };
  // Most rows differ just in enabled. The others to note: UpdateListAndFiles is hidden as well on
  // an empty list, and CreateList and CompleteBuild stay enabled on both but change wording, from
  // "Create" to "Refresh" and from "build" to "rebuild".
  const Row rows[] = {
      {LC::Add,
       {true, true, false, "&Add...", "&Add...", "Add"},
       {true, true, false, "&Add...", "&Add...", "Add"}},
      {LC::Edit,
       {true, false, false, "&Edit...", "&Edit...", "Edit"},
       {true, true, false, "&Edit...", "&Edit...", "Edit"}},
      {LC::Delete,
       {true, false, false, "&Delete...", "&Delete...", "Delete"},
       {true, true, false, "&Delete...", "&Delete...", "Delete"}},
      {LC::ConfirmDelete,
       {true, true, true, "Con&firm before deleting", "Con&firm before deleting", ""},
       {true, true, true, "Con&firm before deleting", "Con&firm before deleting", ""}},
      {LC::Prices,
       {true, false, false, "Pr&ices", "Pr&ices", "Prices"},
       {true, true, false, "Pr&ices", "Pr&ices", "Prices"}},
      {LC::HeaderSort, {true, false, false, "", "", "Sort"}, {true, true, false, "", "", "Sort"}},
      {LC::SortByCode,
       {true, true, true, "&Code", "Sort by &code", ""},
       {true, true, true, "&Code", "Sort by &code", ""}},
      {LC::SortByName,
       {true, true, false, "&Name", "Sort by &name", ""},
       {true, true, false, "&Name", "Sort by &name", ""}},
      {LC::SortManually,
       {true, true, false, "Manually", "Sort &manually", ""},
       {true, true, false, "Manually", "Sort &manually", ""}},
      {LC::Raise,
       {true, false, false, "&Raise entry", "&Raise entry", "Up"},
       {true, true, false, "&Raise entry", "&Raise entry", "Up"}},
      {LC::Lower,
       {true, false, false, "&Lower entry", "&Lower entry", "Down"},
       {true, true, false, "&Lower entry", "&Lower entry", "Down"}},
      {LC::LoadPrices,
       {true, true, false, "L&oad prices...", "&Load prices...", "Load prices"},
       {true, true, false, "L&oad prices...", "&Load prices...", "Load prices"}},
      {LC::UpdateList,
       {true, false, false, "Upda&te list...", "Update &download list...", "Update list"},
       {true, true, false, "Upda&te list...", "Update &download list...", "Update list"}},
      {LC::UpdateFiles,
       {true, false, false, "U&pdate files...", "U&pdate files...", "Update files"},
       {true, true, false, "U&pdate files...", "U&pdate files...", "Update files"}},
      {LC::UpdateListAndFiles,
       {false, false, false, "&Update list and files...", "&Update list and files...",
        "Update list/files"},
       {true, true, false, "&Update list and files...", "&Update list and files...",
        "Update list/files"}},
      {LC::CompleteUpdate,
       {true, false, false, "&Complete update...", "&Complete update...", "Complete update"},
       {true, true, false, "&Complete update...", "&Complete update...", "Complete update"}},
      {LC::LoadNames,
       {true, true, false, "&Load names", "Load names", "Load names"},
       {true, true, false, "&Load names", "Load names", "Load names"}},
      {LC::PurgeList,
       {true, false, false, "&Purge list...", "&Purge list...", "Purge list"},
       {true, true, false, "&Purge list...", "&Purge list...", "Purge list"}},
      {LC::BuildFiles,
       {true, false, false, "&Build files", "&Build files", "Build files"},
       {true, true, false, "&Build files", "&Build files", "Build files"}},
      {LC::CreateList,
       {true, true, false, "Cr&eate list and files...", "Cr&eate list and files...",
        "Create list/files"},
       {true, true, false, "R&efresh list and files...", "R&efresh list and files...",
        "Refresh list/files"}},
      {LC::CompleteBuild,
       {true, true, false, "&Complete build", "&Complete build", "Complete build"},
       {true, true, false, "&Complete rebuild", "&Complete rebuild", "Complete rebuild"}},
      {LC::MergeFiles,
       {true, true, false, "&Merge files...", "&Merge files...", ""},
       {true, true, false, "&Merge files...", "&Merge files...", ""}},
      {LC::AddCodes,
       {true, false, false, "Add c&ode names to files...", "Add c&ode names to files...", ""},
       {true, false, false, "Add c&ode names to files...", "Add c&ode names to files...", ""}},
      {LC::EditNames,
       {true, false, false, "E&dit names to match download list...",
        "E&dit names to match download list...", ""},
       {true, false, false, "E&dit names to match download list...",
        "E&dit names to match download list...", ""}},
      {LC::ViewLog,
       {true, true, false, "&View download log", "&View download log file", "Log"},
       {true, true, false, "&View download log", "&View download log file", "Log"}},
      {LC::EmailLog,
       {true, false, false, "&Email download log", "&Email download log file ", ""},
       {true, false, false, "&Email download log", "&Email download log file ", ""}},
      {LC::Chart, {true, false, false, "", "", "Chart"}, {true, false, false, "", "", "Chart"}},
  };
  ListEnv empty;
  // Both lists get the same sort mode, 'F', the one in which SortByCode is ticked and SortByName
  // and SortManually are not. The ticks in the two columns therefore match.
  empty.list().SetSortMode('F');
  ListEnv filled;
  filled.Entries({{"AAA", 1}, {"BBB", 2}, {"CCC", 3}});
  filled.list().SetSortMode('F');
  // The second of three entries has a neighbour on each side, so Raise and Lower are both expected
  // enabled. On the first or last entry one of them would have nowhere to move it.
  filled.model.GoToRecord(2);
  for (const Row& row : rows) {
    // Button and menu captions are joined because either may be blank: ConfirmDelete has no button
    // caption, and HeaderSort and Chart have no menu caption. The row for Edit is traced as
    // "Edit&Edit...".
    SCOPED_TRACE(row.empty.button + row.empty.menu);
    ExpectItemShows(ShowsOf(empty, row.call), row.empty);
    ExpectItemShows(ShowsOf(filled, row.call), row.filled);
  }
}

// An independent source fetches nothing: its loading and complete
// commands go, with their buttons blank or hidden, and so does its log.
TEST(ListCalls, AnIndependentSourceHasNoDownloadItems) {
  ListEnv env;
  // The method is changed in the global MasterFiles, so it has to be set before ListFacts is
  // called in the loop below.
  MasterFiles.Sources[1].Method = dmIndependent;
  // One entry keeps the list from being empty. CompleteUpdate would be disabled on an empty list
  // whatever the source, so without the entry its row would prove nothing about the method.
  env.Entries({{"AAA", 1}});
  struct Row {
    TListCall call;
    // The button is tracked apart from the item. LoadPrices loses its item but keeps a button with
    // a blank caption, while CompleteUpdate's button is hidden with its caption still set.
    bool shown, enabled, buttonShown;
    std::string button;
  };
  // UpdateList is the counterexample: it works from files already there, so it stays shown and
  // enabled for an independent source.
  const Row rows[] = {
      {LC::LoadPrices, false, false, true, ""},
      {LC::LoadNames, false, false, true, ""},
      {LC::CompleteUpdate, false, false, false, "Complete update"},
      {LC::CompleteBuild, false, false, false, "Complete rebuild"},
      {LC::ViewLog, false, false, true, "Log"},
      {LC::EmailLog, false, false, true, ""},
      {LC::UpdateList, true, true, true, "Update list"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    const TListCallState state = ListCallState(row.call, ListFacts(env.model, {}));
    EXPECT_EQ(state.Shown, row.shown);
    EXPECT_EQ(state.Enabled, row.enabled);
    EXPECT_EQ(state.ButtonShown, row.buttonShown);
    EXPECT_EQ(state.ButtonCaption, row.button);
  }
}

TEST(ListCalls, HintsNameTheSourceAndTheOutsideItemsFollowWhatIsBound) {
  ListEnv env;
  env.Entries({{"AAA", 1}});
  // These facts serve all the hint checks, since nothing changes the model between them. The
  // source's name, "Prices", is worked into each hint.
  const TListFacts facts = ListFacts(env.model, {});
  EXPECT_EQ(ListCallState(LC::Add, facts).Hint, "Add new names to this download list from Prices");
  EXPECT_EQ(ListCallState(LC::AddToList, facts).Hint,
            "Add new names to this download list from Prices");
  EXPECT_EQ(ListCallState(LC::PurgeList, facts).Hint,
            "Delete old names no longer in Prices from download list");
  EXPECT_EQ(ListCallState(LC::UpdateList, facts).Hint,
            "Update download list from already downloaded Prices data file");
  EXPECT_EQ(ListCallState(LC::LoadPrices, facts).Hint,
            "Download data file of day's closing prices from Prices");

  // Chart and AddCodes are set, and EditNames is expected enabled too, although no flag is set for
  // it here.
  TListOutside outside;
  outside.Chart = true;
  outside.AddCodes = true;
  const TListFacts bound = ListFacts(env.model, outside);
  EXPECT_TRUE(ListCallState(LC::Chart, bound).Enabled);
  EXPECT_TRUE(ListCallState(LC::AddCodes, bound).Enabled);
  EXPECT_TRUE(ListCallState(LC::EditNames, bound).Enabled);
  // The list has one entry, so record 2 is the blank row after it. Facts are taken again below
  // because "bound" describes the model before this move.
  env.model.GoToRecord(2);
  EXPECT_FALSE(ListCallState(LC::Chart, ListFacts(env.model, outside)).Enabled)
      << "the blank row has no chart";
}

// Without the confirmation Delete promises no dialog; the ticks follow the
// modes.
TEST(ListCalls, CaptionsAndTicksFollowTheModes) {
  ListEnv env;
  env.Entries({{"AAA", 1}, {"BBB", 2}});
  env.model.GoToRecord(1);
  // The confirmation starts on, as the first test's table shows, so running the command once turns
  // it off. Delete's caption then goes from "&Delete..." to "&Delete". The steps that follow build
  // on each other, so their order matters.
  RunListCall(env.model, LC::ConfirmDelete, env.run);
  EXPECT_EQ(ShowsOf(env, LC::Delete).menu, "&Delete");
  EXPECT_FALSE(ShowsOf(env, LC::ConfirmDelete).ticked);
  RunListCall(env.model, LC::Prices, env.run);
  EXPECT_TRUE(ShowsOf(env, LC::Prices).ticked);
  RunListCall(env.model, LC::HeaderSort, env.run);
  EXPECT_TRUE(ShowsOf(env, LC::HeaderSort).ticked);
  EXPECT_FALSE(ShowsOf(env, LC::Prices).ticked) << "one mode ends the other";
  // Sorting by name ends the header sort mode, just as that mode ended Prices above.
  RunListCall(env.model, LC::SortByName, env.run);
  EXPECT_TRUE(ShowsOf(env, LC::SortByName).ticked);
  EXPECT_FALSE(ShowsOf(env, LC::HeaderSort).ticked);
}

// The headings of a build run by the call, which confirms it, and the text
// of its last message.
std::pair<std::vector<std::string>, std::string> BuildBy(ListEnv& env, TListCall call) {
  const char* names = "AAA,Alpha plc\r\nBBB,Bravo plc\r\n";
  env.downloads.bodies = {{"names.csv", names}};  // fetched where the source downloads
  env.PriceFile("names.csv", names);              // else read from its folder
  // The answer has to be queued before the command runs, because the build asks for its
  // confirmation during the run.
  env.ui().QueueAnswer(mrOk);
  RunListCall(env.model, call, env.run);
  // With no message shown the text is empty, which avoids calling back() on an empty vector.
  return {env.Headings(), env.ui().messages.empty() ? "" : env.ui().messages.back().text};
}

// A build that leaves the list's names without prices ends by telling the
// commands that read them, as the window's buttons show them, for a source
// that downloads and for one whose files another program leaves in its
// folder.
TEST(ListCalls, ABuildThatLeavesNamesWithoutPricesEndsByTellingWhatReadsThem) {
  using Lines = std::vector<std::string>;
  const std::string names =
      "The download list of Prices holds 2 names, and the Companies files [prc_a01.pr7, etc] "
      "hold them, with no prices yet.\r\rTo read the prices, in the list's window:\r\r";
  const std::string internet =
      names +
      "  -  The \"Complete update\" button (Update panel) downloads the latest price files from "
      "Prices and reads them into the download list and the Companies and Portfolio "
      "files.\r\r  -  Or the \"Load prices\" button (Update panel) downloads price files, and "
      "the \"Update list/files\" button (Update panel) then reads them.";
  const struct {
    TListCall call;
    int method;
    bool filled;  // the list has an undated entry before
    Lines headings;
  } cases[] = {
      {LC::CompleteBuild, dmInternet, false, {"Create Download List", "Complete Build"}},
      {LC::CreateList, dmInternet, false, {"Create Download List", "Create List / Files"}},
      {LC::CreateList, dmZedeRada, true, {"Add New Names", "Refresh List / Files"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headings.back());
    ListEnv env;
    MasterFiles.Sources[1].Method = c.method;
    // The entry has price 0 and the list gets no date. AAA is also in the names file, so the build
    // adds just BBB and the list ends with 2 names, the same count as the cases that start empty.
    if (c.filled) env.Entries({{"AAA", 0}});
    const auto [headings, last] = BuildBy(env, c.call);
    // A wrong sequence of messages ends the test here, before the last message is examined.
    ASSERT_EQ(headings, c.headings);
    EXPECT_EQ(env.ui().messages.back().kind, MsgKind::Information);
    if (c.method == dmInternet)
      EXPECT_EQ(last, internet);
    else
      EXPECT_EQ(last, names +
                          "  -  The \"Update list/files\" button (Update panel) reads the price "
                          "files in " +
                          env.folder.string() +
                          " into the download list and the Companies and Portfolio files.");
  }

  // Nothing is told once a day's prices are in the list, with nobody
  // there, nor when an update follows the build.
  for (TListCall call : {LC::CreateList, LC::CompleteBuild}) {
    ListEnv dated;
    // Both names of the names file are already in the list with prices, so the build adds none and
    // has no closing message to give. In the test below just AAA is there, and BBB arrives without
    // a price.
    dated.Entries({{"AAA", 1}, {"BBB", 2}});
    dated.list().SetListDate("14Mar13");
    EXPECT_EQ(BuildBy(dated, call).first, (Lines{"Add New Names"}));
    ListEnv batch;
    // A batch run has nobody to read the closing message, so just the heading of the list's
    // creation is expected.
    batch.run.Batch = true;
    EXPECT_EQ(BuildBy(batch, call).first, (Lines{"Create Download List"}));
    ListEnv following;
    following.model.AutoUpdate = true;
    EXPECT_EQ(BuildBy(following, call).first, (Lines{"Create Download List"}));
  }
}

// Names a build adds to a list already dated have no prices yet: it ends
// by telling how many, and what reads them.
TEST(ListCalls, ABuildThatAddsNamesToADatedListTellsHowManyHaveNoPrices) {
  ListEnv env;
  // AAA has a price and the names file brings AAA and BBB, so the list ends with 2 names of which
  // 1, BBB, has no price.
  env.Entries({{"AAA", 1}});
  env.list().SetListDate("14Mar13");
  const auto [headings, last] = BuildBy(env, LC::CreateList);
  EXPECT_EQ(headings, (std::vector<std::string>{"Add New Names", "Refresh List / Files"}));
  // Just the start of the text is matched, up to the first bullet. The commands listed after it
  // are checked in full by the test of undated lists above.
  EXPECT_NE(last.find("The download list of Prices holds 2 names, and the Companies files "
                      "[prc_a01.pr7, etc] hold them; 1 of them has no price yet.\r\rTo read the "
                      "prices, in the list's window:\r\r  -  "),
            std::string::npos)
      << last;
}

}  // namespace
}  // namespace tw
