#include <gtest/gtest.h>

#include <memory>

#include "companies/ChartPricesReportForm.h"
#include "companies/CompanyPricesChoices.h"
#include "data/DatePrices.h"

namespace tw {
namespace {

// Records 1..3 "Gamma", "Alpha", "Beta", listed alphabetically in table 1.
std::unique_ptr<TDatePrices> ThreeSortedNames() {
  auto table = std::make_unique<TDatePrices>();
  for (const char* name : {"Gamma", "Alpha", "Beta"}) {
    table->InsertNameRecord(table->NameCount + 1);
    table->Names[table->NameCount].Name = name;
  }
  int position = 0;
  table->SortNameOrder(1, position);
  return table;
}

TEST(ChartPricesReportForm, ListsNamesAlphabeticallyAndSelectsTheChosenOneWhileItExists) {
  auto table = ThreeSortedNames();
  TCompanyPricesChoices choices;
  ChooseCompanyName(choices, *table, 1);  // "Gamma"
  choices.DatesOnly = true;
  TChartPricesReportForm form(choices, *table);
  EXPECT_EQ(form.Names(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(form.Selected, 2);
  EXPECT_TRUE(form.DatesOnly);
  EXPECT_FALSE(form.NameBoxEnabled());

  table->DeleteNameRecord(1);
  TChartPricesReportForm afterDelete(choices, *table);
  EXPECT_EQ(afterDelete.Selected, -1);
  EXPECT_EQ(choices.CompanyNameNo, 0);
}

TEST(ChartPricesReportForm, OkNeedsANameUnlessDatesOnly) {
  const struct {
    const char* what;
    bool datesOnly;
    int selected;
    bool closes;
    int record;  // the choice afterwards
    bool storedDatesOnly;
  } cases[] = {
      {"prices, no name", false, -1, false, 3, false},
      {"prices, a name", false, 0, true, 2, false},
      {"dates only, no name", true, -1, true, 3, true},
      {"dates only, a name", true, 0, true, 3, true},
  };
  for (const auto& c : cases) {
    auto table = ThreeSortedNames();
    TCompanyPricesChoices choices;
    ChooseCompanyName(choices, *table, 3);  // "Beta"
    TChartPricesReportForm form(choices, *table);
    form.DatesOnly = c.datesOnly;
    form.Selected = c.selected;
    EXPECT_EQ(form.Ok(), c.closes) << c.what;
    EXPECT_EQ(choices.CompanyNameNo, c.record) << c.what;
    EXPECT_EQ(choices.DatesOnly, c.storedDatesOnly) << c.what;
  }
}

}  // namespace
}  // namespace tw
