/*
 * Checks the table that maps help contexts to pages, both row by row and through HelpPageOf, which
 * gives the contents page for a context that has no row.
 */
#include <gmock/gmock.h>

#include <set>

#include "services/HelpTopics.h"

namespace tw {
namespace {

TEST(HelpTopics, EachContextHasOnePlainPageInTheHelpFolder) {
  std::set<int> contexts;
  for (const THelpTopic& topic : HelpTopics()) {
    SCOPED_TRACE(topic.Context);
    EXPECT_TRUE(contexts.insert(topic.Context).second);
    EXPECT_GT(topic.Context, 0);
    EXPECT_TRUE(topic.Page.ends_with(".htm"));
    EXPECT_EQ(topic.Page.find_first_of("/\\"), std::string_view::npos);
    // No row may name the contents page, since that page is how HelpPageOf answers an unknown
    // context.
    EXPECT_NE(topic.Page, kHelpContentsPage);
    EXPECT_EQ(HelpPageOf(topic.Context), topic.Page);
  }
}

TEST(HelpTopics, AContextTheTableLacksShowsTheContents) {
  // 1014 follows 1011 to 1013, which have pages, so a near miss must not borrow a neighbour's
  // page.
  for (int context : {0, -1, 1, 1014, 99999}) EXPECT_EQ(HelpPageOf(context), kHelpContentsPage);
}

// The contexts that the program's own dialogs and bars carry.
TEST(HelpTopics, TheProgramsContextsAreAllThere) {
  const int used[] = {1011, 1012, 1013, 1021, 1022, 1023, 1041, 1042, 1043, 1055, 1056, 1060,
                      1065, 2100, 2220, 2221, 2222, 2223, 2230, 2231, 2232, 2233, 3124, 3134,
                      3420, 3442, 3443, 3950, 4600, 5110, 7011, 7017, 7031, 7038, 7061, 7062,
                      7081, 7083, 8100, 8122, 9380, 9720, 9760, 9890, 9950, 10050};
  for (int context : used) EXPECT_NE(HelpPageOf(context), kHelpContentsPage) << context;
}

}  // namespace
}  // namespace tw
