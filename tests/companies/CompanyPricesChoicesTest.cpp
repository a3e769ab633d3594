/*
 * Checks that a chosen company is followed by its name and not by its record number, and that no
 * choice means no company in the report. ChooseCompanyName stores the choice, an edit then changes
 * the table behind its back, and FindChosenName looks the name up again and writes the number and
 * name it finds back into the choices. Each case starts from a fresh three-name table, so no edit
 * reaches the next one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "companies/CompanyPricesChoices.h"
#include "companies/CompanyPricesReport.h"
#include "controls/ReportTextWriter.h"
#include "data/DatePrices.h"

namespace tw {
namespace {

// Records 1..3: "Alpha", "Beta", "Gamma"; one date.
std::unique_ptr<TDatePrices> ThreeNames() {
  auto table = std::make_unique<TDatePrices>();
  int slot = 0;
  table->DateFindOrAdd("03Jan12", slot);
  for (const char* name : {"Alpha", "Beta", "Gamma"}) {
    // Inserting raises NameCount, so the next line already names the new record.
    table->InsertNameRecord(table->NameCount + 1);
    table->Names[table->NameCount].Name = name;
  }
  return table;
}

TEST(CompanyPricesChoices, TheChosenNameIsFoundAgainOrTheChoiceBecomesNone) {
  const struct {
    const char* what;
    std::function<void(TDatePrices&)> edit;
    int record;
    const char* name;
  } cases[] = {
      {"nothing moved", [](TDatePrices&) {}, 2, "Beta"},
      {"a name above deleted", [](TDatePrices& t) { t.DeleteNameRecord(1); }, 1, "Beta"},
      {"a name below deleted", [](TDatePrices& t) { t.DeleteNameRecord(3); }, 2, "Beta"},
      {"its own name deleted", [](TDatePrices& t) { t.DeleteNameRecord(2); }, 0, ""},
      {"renamed", [](TDatePrices& t) { t.Names[2].Name = "Bravo"; }, 0, ""},
      {"renamed by case only", [](TDatePrices& t) { t.Names[2].Name = "BETA"; }, 0, ""},
      {"another name given its number",
       [](TDatePrices& t) {
         // Record 2 still exists but holds another name, so keeping the old number would report
         // Zulu.
         t.Names[2].Name = "Zulu";
         t.Names[3].Name = "Beta";
       },
       3, "Beta"},
  };
  for (const auto& c : cases) {
    auto table = ThreeNames();
    TCompanyPricesChoices choices;
    ChooseCompanyName(choices, *table, 2);
    c.edit(*table);
    // This call must come first: it refreshes the two fields checked below.
    EXPECT_EQ(FindChosenName(choices, *table), c.record) << c.what;
    EXPECT_EQ(choices.CompanyNameNo, c.record) << c.what;
    EXPECT_EQ(choices.CompanyName, c.name) << c.what;
  }
}

TEST(CompanyPricesChoices, ChoosingNoRecordChoosesNone) {
  auto table = ThreeNames();
  TCompanyPricesChoices choices;
  // The scratch record, a negative number and one past the last of three.
  for (int n : {0, -1, 4}) {
    ChooseCompanyName(choices, *table, n);
    EXPECT_EQ(choices.CompanyNameNo, 0) << n;
    EXPECT_EQ(FindChosenName(choices, *table), 0) << n;
  }
}

// The scratch record is a reader's buffer: with no name chosen the report
// must not show what a reader left there.
TEST(CompanyPricesReport, WithNoNameChosenNoRecordIsRead) {
  auto table = ThreeNames();
  table->Names[1].PriceScale = 100;
  table->Names[1].PriceExponent = 2;
  double price = 12.34;
  table->SetValue(kSeriesClose, 1, price, 1);
  // The copy brings the price along, as the assertion below proves; otherwise its absence from the
  // report would show nothing.
  table->Names[0] = table->Names[1];
  table->Names[0].Name = "Scratch";
  ASSERT_EQ(table->ValueAt(kSeriesClose, 0, 1), 12.34);
  TCompanyPricesChoices choices;  // as at start-up
  TReportContent content;
  content.ShowDateToday = content.ShowIdentifier = false;
  BuildCompanyPricesReport(content, *table, choices, 16);
  const std::string text = WriteReportText(content, TTextLayout::CommaSeparated, "");
  EXPECT_EQ(text.find("Scratch"), std::string::npos) << text;
  EXPECT_EQ(text.find("12.34"), std::string::npos) << text;
  // The date shows that the report was not simply empty.
  EXPECT_NE(text.find("03Jan12"), std::string::npos) << text;
}

}  // namespace
}  // namespace tw
