// The question asked before a name's stored prices are rounded to make
// room for a larger one: what it shows the user of the loss, and that
// only Yes consents.
#include <gtest/gtest.h>

#include "base/ScriptedUiPort.h"
#include "companies/HeldRounding.h"

namespace tw {
namespace {

// A coarser range rounds to tens, hundreds and so on as well as to fewer
// decimals; the example shown is the held price as it would become.
TEST(HeldRounding, TheQuestionShowsAHeldPriceAsTheNewRangeKeepsIt) {
  const struct {
    int32_t from, to;
    double held;
    const char* shown;
  } cases[] = {
      {2, 1, 5.25, "rounded to 1 decimal instead of 2 decimals: 5.25 would become 5.3."},
      {1, 0, 7.5, "rounded to whole numbers instead of 1 decimal: 7.5 would become 8."},
      {0, -1, 12345, "rounded to tens instead of whole numbers: 12345 would become 12350."},
      {-1, -2, 12350, "rounded to hundreds instead of tens: 12350 would become 12400."},
      {-2, -3, 1249900, "rounded to thousands instead of hundreds: 1249900 would become 1250000."},
      {-3, -4, 125000,
       "rounded to tens of thousands instead of thousands: 125000 would become 130000."},
  };
  for (const auto& c : cases) {
    ScriptedUiPort ui;
    ui.QueueAnswer(mrYes);
    TRoundingPrices prices;
    prices.Name = "Alpha";
    prices.Price = 9e9;
    prices.Date = "03Jan20";
    prices.Count = 1;
    prices.From = c.from;
    prices.To = c.to;
    prices.Held = c.held;
    EXPECT_TRUE(AskStoreRounding(prices, "No leaves it out."));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(c.shown), std::string::npos) << ui.messages[0].text;
  }
}

TEST(HeldRounding, OnlyYesRoundsTheStoredPrices) {
  for (const int answer : {mrYes, mrNo, mrCancel, mrAbort}) {
    ScriptedUiPort ui;
    ui.QueueAnswer(answer);
    TRoundingPrices prices;
    prices.Name = "Alpha";
    prices.Count = 2;
    EXPECT_EQ(AskStoreRounding(prices, "No leaves them out."), answer == mrYes) << answer;
  }
}

}  // namespace
}  // namespace tw
