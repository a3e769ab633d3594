// What the prices window's own Edit menu allows, on a loaded Companies file
// in memory: an index file is only read, and what the window cannot reach
// stays off.
#include <gtest/gtest.h>

#include "companies/CompPricesEditFacts.h"
#include "data/CompaniesTestTable.h"
#include "settings/OptOperation.h"
#include "shell/CommandTable.h"

namespace tw {
namespace {

using Id = TCommandId;

class CompPricesEditFactsTest : public test::CompaniesTestBase {
 protected:
  // The facts with the cursor on the first name at the first date column.
  TEntryEditFacts Facts(const TCompPricesCalls& calls) {
    model.SetVisible(5, 4);
    model.Reload(true);
    model.Select(1, 1);
    return CompPricesEditFacts(model, calls);
  }
  void Fill(std::vector<std::string> dates) {
    test::FillTable(*companies->Prices, dates, {{"Delta", "D", {100, 101}}, {"Beta", "", {3, 4}}});
  }

  TCompPricesModel model{*companies};
};

TEST_F(CompPricesEditFactsTest, TheMenusItemsFollowTheFileAndWhatTheWindowReaches) {
  TCompPricesCalls all;
  all.Copy = all.Upload = all.Download = true;
  struct Row {
    Id id;
    bool bound, unbound, index, noDates;
  };
  const Row rows[] = {
      {Id::PricesNextDate, true, true, false, false},
      {Id::PricesInsertDate, true, true, false, false},
      {Id::PricesDeleteDate, true, true, false, false},
      {Id::PricesConfirmDelete, true, true, true, true},
      {Id::PricesCopy, true, false, false, true},
      {Id::PricesSortSecurity, true, true, true, true},
      {Id::PricesSortCode, true, true, true, true},
      {Id::PricesSortManual, true, true, true, true},
      {Id::PricesRaise, false, false, false, false},  // the first name
      // Without dates the cursor stands on the header: no name is highlighted.
      {Id::PricesLower, true, true, true, false},
      {Id::PricesMoveDown, true, true, true, true},
      {Id::PricesUpload, true, false, false, true},
      {Id::PricesUpdatePortfolios, true, false, false, false},
      // The price-history download is not part of this edition.
      {Id::PricesDownload, false, false, false, false},
      {Id::PricesDeleteDaily, true, true, false, true},
  };
  Fill({"23Dec12", "30Dec12"});
  const TEntryEditFacts bound = Facts(all);
  const TEntryEditFacts unbound = Facts({});
  test::EditCurrent(fkCompanies, [](TCurrentFile& file) { file.Name = "rpi"; });
  const TEntryEditFacts index = Facts(all);
  test::EditCurrent(fkCompanies, [](TCurrentFile& file) { file.Name = "mine"; });
  Fill({});
  const TEntryEditFacts noDates = Facts(all);
  for (const Row& row : rows) {
    SCOPED_TRACE(CommandRow(row.id).Caption);
    EXPECT_EQ(EditRowEnabled(row.id, bound), row.bound);
    EXPECT_EQ(EditRowEnabled(row.id, unbound), row.unbound);
    EXPECT_EQ(EditRowEnabled(row.id, index), row.index);
    EXPECT_EQ(EditRowEnabled(row.id, noDates), row.noDates);
  }
}

TEST_F(CompPricesEditFactsTest, TheSwitchesAndTheOrderAreTicked) {
  Fill({"23Dec12"});
  TEntryEditFacts facts = Facts({});
  EXPECT_TRUE(EditRowTicked(Id::PricesMoveDown, facts));
  EXPECT_TRUE(EditRowTicked(Id::PricesConfirmDelete, facts));
  model.MoveDown = false;
  model.ConfirmDelete = false;
  model.SortBy('C');
  facts = CompPricesEditFacts(model, {});
  EXPECT_FALSE(EditRowTicked(Id::PricesMoveDown, facts));
  EXPECT_FALSE(EditRowTicked(Id::PricesConfirmDelete, facts));
  EXPECT_TRUE(EditRowTicked(Id::PricesSortCode, facts));
  EXPECT_FALSE(EditRowTicked(Id::PricesSortSecurity, facts));
}

}  // namespace
}  // namespace tw
