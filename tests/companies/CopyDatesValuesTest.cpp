// Copying dated prices into a name of the loaded Companies file: the
// counts before and after each choice, new dates in a full file, rows
// without a price, new names from another file and from an import, the
// question before a price rounds a name's prices or the other first prices
// of a name, and what stands for it with nobody to ask, a missing source
// name, a full file, Cancel while adding dates, and a price history copied
// into a file on disc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "base/DateSerial.h"
#include "base/FlagScope.h"
#include "base/Globals.h"
#include "base/NumberFormat.h"
#include "companies/CopyDatesValues.h"
#include "data/Companies.h"
#include "data/CompaniesTestTable.h"
#include "data/CompaniesTextFile.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "services/GenSwitchTestSupport.h"
#include "shell/DataDocuments.h"

namespace tw {
namespace {

using Texts = std::vector<std::string>;
using Values = std::vector<double>;

class CopyDatesValuesTest : public ::testing::Test {
 protected:
  CopyDatesValuesTest() {
    MiscOper.MatchingFiles = false;
    MiscDown.UpdateByCode = false;
    NamesIndex().Clear();
    env.gen.Documents = &data;
    MakeOther({{"Alpha", "AL", {30, 60, 80, 90}}, {"Beta", "BE", {1, 2, 3, 4}}});
    Open({"02Jan20", "03Jan20", "06Jan20", "07Jan20"}, {{"Alpha", "AL", {5, 0, 7, 0}}});
    engine.FileChanged = [this] { ++changes; };
  }
  ~CopyDatesValuesTest() override {
    data.Clear(fkCompanies);
    NamesIndex().Clear();
  }

  // "other.pr7" beside the loaded file, with its own four dates.
  void MakeOther(const std::vector<test::TTestName>& names, int betaExponent = 2) {
    auto table = std::make_unique<TDatePrices>();
    test::FillTable(*table, {"03Jan20", "06Jan20", "08Jan20", "09Jan20"}, names);
    for (int n = 1; n <= table->NameCount; ++n)
      if (table->Names[n].Name == "Beta") {
        table->RescalePrices(n, 2, betaExponent);
        table->Names[n].PriceExponent = betaExponent;
        table->Names[n].PriceScale = ScaleOfExponent(betaExponent);
      }
    test::WriteBytes(Other(), CompaniesTextBytes({}, false, *table).Bytes);
  }
  // The loaded file "mine", saved.
  void Open(const Texts& dates, const std::vector<test::TTestName>& names) {
    env.gen.Files.SetCurrentFile(fkCompanies, "mine", "");
    test::FillTable(*Companies().Prices, dates, names);
    ASSERT_TRUE(env.gen.Saver.SaveFile(fkCompanies));
  }
  std::filesystem::path Other() const { return env.Normal(fkCompanies, "other.pr7"); }

  static TDatePrices& Table() { return *Companies().Prices; }
  static Texts Dates() {
    Texts texts;
    for (int s = 1; s <= Table().DateCount; ++s) texts.push_back(Table().ShiftedDateOfSlot(s, 0));
    return texts;
  }
  static Values PricesOf(const std::string& name) {
    Values prices;
    const int n = Companies().IndexOfName(name);
    for (int s = 1; s <= Table().DateCount; ++s)
      prices.push_back(Table().ValueAt(kSeriesClose, n, s));
    return prices;
  }
  // Import rows of (date, close, volume).
  static void FillImport(const std::vector<std::tuple<std::string, double, double>>& rows) {
    TPriceImport& import = Companies().Import;
    import.Clear();
    for (const auto& [date, close, volume] : rows) {
      TCopyDatePrice& row = import.Rows[++import.RowCount];
      row.DaySerial = DateTextToSerial(date);
      row.Values[kSeriesClose] = close;
      row.Values[kSeriesVolume] = volume;
    }
  }
  // A year of daily closing prices from 01Mar21, each with its pence,
  // rising evenly from low to high but for the first line's, first; the
  // line at kSlipLine holds slip, a price typed ten times too large.
  static constexpr int kYear = 260;
  static constexpr int kSlipLine = 130;
  static std::vector<std::tuple<std::string, double, double>> YearOfPrices(double first, double low,
                                                                           double high,
                                                                           double slip) {
    std::vector<std::tuple<std::string, double, double>> rows;
    for (int i = 0; i < kYear; ++i) {
      const double rising = std::round((low + (high - low) * i / (kYear - 1)) * 100) / 100;
      const double price = i == 0 ? first : i == kSlipLine ? slip : rising;
      rows.emplace_back(SerialToDateText(DateTextToSerial("01Mar21") + i), price, 0);
    }
    return rows;
  }
  static void WriteHistory(const std::filesystem::path& path,
                           const std::vector<std::tuple<std::string, double, double>>& rows) {
    std::string text;
    for (const auto& [date, close, volume] : rows) {
      char price[32];
      std::snprintf(price, sizeof price, "%.2f", close);
      text += date + "," + price + "\r\n";
    }
    test::WriteBytes(path, text);
  }
  static double PriceOn(const std::string& name, const std::string& date) {
    const int s = Table().SlotOfDate(date);
    return s > 0 ? Table().ValueAt(kSeriesClose, Companies().IndexOfName(name), s) : 0;
  }
  void FromOther(const std::string& name) {
    engine.SetSourceFile(Other(), name);
    engine.FindTargetName();
    engine.LoadSourcePrices();
  }

  test::GenSwitchEnv env;
  TSelectedList lists;
  TDataDocuments data{lists};
  TCopyDatesValues engine{Companies(), env.gen};
  int changes = 0;
};

TEST_F(CopyDatesValuesTest, EachChoiceCopiesWhatItsCountsSayAndTheCountsFollow) {
  struct Case {
    TCopyChoices choices;
    Texts dates;
    Values prices;
    TCopyCounts after;
  };
  const Texts four = {"02Jan20", "03Jan20", "06Jan20", "07Jan20"};
  const Texts six = {"02Jan20", "03Jan20", "06Jan20", "07Jan20", "08Jan20", "09Jan20"};
  const Case cases[] = {
      {{false, false, false}, four, {5, 30, 7, 0}, {2, 0, 2, 4, 3}},
      {{true, false, false}, four, {5, 30, 60, 0}, {2, 0, 2, 4, 3}},
      {{false, true, false}, six, {5, 30, 7, 0, 80, 90}, {4, 0, 0, 6, 5}},
      {{true, true, false}, six, {5, 30, 60, 0, 80, 90}, {4, 0, 0, 6, 5}},
  };
  for (const Case& c : cases) {
    Open(four, {{"Alpha", "AL", {5, 0, 7, 0}}});
    FromOther("Alpha");
    ASSERT_FALSE(engine.NewName());
    EXPECT_EQ(engine.CountChanges(), (TCopyCounts{1, 1, 2, 4, 2}));
    const TCopyPricesResult result = engine.CopyPrices(c.choices);
    EXPECT_EQ(result.Outcome, TCopyOutcome::Copied);
    EXPECT_EQ(Dates(), c.dates);
    EXPECT_EQ(PricesOf("Alpha"), c.prices);
    EXPECT_EQ(engine.CountChanges(), c.after);
    EXPECT_FALSE(Current(fkCompanies).Saved);
  }
  EXPECT_EQ(changes, 4);
  EXPECT_TRUE(ReloadAll) << "set for the controller's refresh, which clears it";
}

TEST_F(CopyDatesValuesTest, AFullFileDropsItsOldestDateForEachAddedDateAndSkipsOlderRows) {
  Texts dates;
  for (int d = 0; d < kMaxDates; ++d)
    dates.push_back(SerialToDateText(DateTextToSerial("01Jan18") + d));
  Values prices(kMaxDates, 0);
  prices[0] = 11;
  Open(dates, {{"Alpha", "AL", prices}});
  const double last = DateTextToSerial(dates.back());
  FillImport({{"01Dec17", 7, 0},
              {SerialToDateText(last + 1), 8, 0},
              {SerialToDateText(last + 2), 0, 0},
              {SerialToDateText(last + 3), 9, 0}});
  engine.SetBufferSource("history", 1, -2);
  engine.LoadSourcePrices();
  engine.SetTargetText("Alpha");
  EXPECT_EQ(engine.CountChanges().NewDates, 2) << "neither the older row nor the empty one";

  const TCopyPricesResult result = engine.CopyPrices(TCopyDatesValues::RunChoices());
  EXPECT_EQ(result.DatesAdded, 2);
  EXPECT_EQ(result.PricesStored, 2);
  EXPECT_EQ(Table().DateCount, kMaxDates);
  EXPECT_EQ(Dates().front(), "03Jan18");
  EXPECT_EQ(Dates().back(), SerialToDateText(last + 3));
  const Values after = PricesOf("Alpha");
  EXPECT_EQ(after[kMaxDates - 2], 8);
  EXPECT_EQ(after[kMaxDates - 1], 9);
  EXPECT_EQ(std::count(after.begin(), after.end(), 7), 0) << "the row older than every date";
}

TEST_F(CopyDatesValuesTest, ARowWithoutAPriceIsNeitherCountedNorCopiedNorDated) {
  FillImport({{"03Jan20", 0, 5}, {"08Jan20", 0, 5}, {"09Jan20", 4, 5}});
  engine.SetBufferSource("history", 1, -2);
  engine.LoadSourcePrices();
  engine.SetTargetText("Alpha");
  EXPECT_EQ(engine.CountChanges(), (TCopyCounts{0, 0, 1, 4, 2}));
  engine.CopyPrices({true, true, false});
  EXPECT_EQ(Dates(), (Texts{"02Jan20", "03Jan20", "06Jan20", "07Jan20", "09Jan20"}));
  EXPECT_EQ(PricesOf("Alpha"), (Values{5, 0, 7, 0, 4}));
}

TEST_F(CopyDatesValuesTest, AFileWithoutDatesTakesNoPriceUnlessDatesMayBeAdded) {
  Open({}, {{"Alpha", "AL", {}}});
  FromOther("Alpha");
  EXPECT_EQ(engine.CountChanges(), (TCopyCounts{0, 0, 4, 0, 0}));
  TCopyPricesResult result = engine.CopyPrices({true, false, false});
  EXPECT_FALSE(result.Changed());
  EXPECT_EQ(Table().DateCount, 0);
  EXPECT_TRUE(Current(fkCompanies).Saved);
  result = engine.CopyPrices({false, true, false});
  EXPECT_EQ(result.DatesAdded, 4);
  EXPECT_EQ(PricesOf("Alpha"), (Values{30, 60, 80, 90}));
}

TEST_F(CopyDatesValuesTest, ANewNameFromAnotherFileKeepsItsCodeAndScales) {
  MakeOther({{"Alpha", "AL", {30, 60, 80, 90}}, {"Beta", "BE", {1.5, 2, 3, 4}}}, 3);
  FromOther("Beta");
  EXPECT_TRUE(engine.NewName());
  EXPECT_EQ(engine.TargetText(), "Beta");
  EXPECT_EQ(engine.CountChanges(), (TCopyCounts{0, 2, 2, 4, 0}));
  const TCopyPricesResult result = engine.CopyPrices({false, false, false});
  EXPECT_TRUE(result.NameCreated);
  const int n = Companies().IndexOfName("Beta");
  ASSERT_EQ(n, 2);
  EXPECT_EQ(Table().Names[n].Code, "BE");
  EXPECT_EQ(Table().Names[n].PriceExponent, 3);
  EXPECT_EQ(Table().Names[n].PriceScale, 1000);
  EXPECT_EQ(PricesOf("Beta"), (Values{0, 1.5, 2, 0}));
  EXPECT_EQ(NamesIndex().FileOfCodeOrName("Beta", ""), "mine");
}

TEST_F(CopyDatesValuesTest, ANameInAnotherCaseIsTheNameTheFileHolds) {
  engine.SetTargetText("   ALPHA  ");
  EXPECT_EQ(engine.Target(), 1);
  EXPECT_EQ(engine.TargetText(), "ALPHA");
  const TCopyPricesResult result = engine.CopyNameFromFile(Other(), "alpha");
  EXPECT_FALSE(result.NameCreated);
  EXPECT_EQ(Table().NameCount, 1);
  EXPECT_EQ(PricesOf("Alpha"), (Values{5, 30, 60, 0, 80, 90}));
}

TEST_F(CopyDatesValuesTest, AnImportIntoANewNameTakesTheExponentsThatSuitItsPrices) {
  FillImport({{"02Jan20", 12345.6, 2e6}, {"05Jan20", 9000, 1e6}});
  const TCopyPricesResult result = engine.CopyImportedPrices("Gamma plc");
  EXPECT_TRUE(result.NameCreated);
  EXPECT_EQ(result.PricesStored, 2);
  const TDatePricesName& record = Table().Names[Companies().IndexOfName("Gamma plc")];
  EXPECT_EQ(record.PriceExponent, Companies().ExponentForImport(kSeriesClose));
  EXPECT_EQ(record.PriceExponent, 0);
  EXPECT_EQ(record.VolumeExponent, -2);
  EXPECT_EQ(Dates(), (Texts{"02Jan20", "03Jan20", "05Jan20", "06Jan20", "07Jan20"}));
  EXPECT_EQ(PricesOf("Gamma plc"), (Values{12346, 0, 9000, 0, 0}));
}

// A price that fits only a coarser range would round every price the name
// holds, so the user is asked first. Yes widens the range once and the
// summary names whose prices were rounded; No leaves the price out and
// names it. A price beyond every range is counted either way.
TEST_F(CopyDatesValuesTest, APriceThatWouldRoundTheNamesPricesIsAskedAboutFirst) {
  struct Case {
    int answer;
    int32_t exponent;
    Values prices;
    const char* heading;
    const char* told;
  };
  const Case cases[] = {
      {mrYes,
       1,
       {5.3, 5000, 7, 4.3},
       "Prices Rounded",
       "The prices stored for [Alpha] have been rounded to 1 decimal, from 2 decimals, to hold "
       "5000 on 03Jan20."},
      {mrNo,
       2,
       {5.25, 0, 7, 4.26},
       "Lines Left Out",
       "1 price of [Alpha] has been left out, as you answered, so that its prices are kept to 2 "
       "decimals, not rounded to 1 decimal: 5000 on 03Jan20."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    Open({"02Jan20", "03Jan20", "06Jan20", "07Jan20"}, {{"Alpha", "AL", {5.25, 0, 7, 0}}});
    FillImport({{"03Jan20", 5000, 0}, {"06Jan20", 2e9, 0}, {"07Jan20", 4.26, 0}});
    env.port.messages.clear();
    env.port.QueueAnswer(c.answer);
    const TCopyPricesResult result = engine.CopyImportedPrices("Alpha");
    EXPECT_EQ(result.NotKept.TooLarge, 1);
    EXPECT_EQ(Table().Names[1].PriceExponent, c.exponent) << "from 2 to 1, and no further";
    EXPECT_EQ(PricesOf("Alpha"), c.prices);
    ASSERT_EQ(env.port.messages.size(), 1u);
    EXPECT_EQ(env.port.messages[0].heading, "Round Stored Prices");
    EXPECT_EQ(env.port.messages[0].text,
              "The price 5000 on 03Jan20 is too large for the range the prices of [Alpha] are "
              "kept in. To store it, every price stored for [Alpha] would be rounded to 1 decimal "
              "instead of 2 decimals: 5.25 would become 5.3.\r\rStore it all the same? No leaves "
              "it out.");

    ShowCopyOutcome(result, "history", "Alpha");
    ASSERT_EQ(env.port.messages.size(), 3u);
    EXPECT_EQ(env.port.messages[1].heading, "Prices Not Copied");
    EXPECT_EQ(
        env.port.messages[1].text.rfind("Prices too large to store: 1 (Alpha in mine.pr7)", 0), 0u)
        << env.port.messages[1].text;
    EXPECT_NE(env.port.messages[1].text.find("640,000,000"), std::string::npos);
    EXPECT_EQ(env.port.messages[2].heading, c.heading);
    EXPECT_EQ(env.port.messages[2].text.rfind(c.told, 0), 0u)
        << "told first, with no lines left out before it: " << env.port.messages[2].text;
  }
}

// Several such prices are asked about once, named by the largest; a
// price at a date the name holds nothing at, and prices that round only
// the one they replace, are no cause to ask.
TEST_F(CopyDatesValuesTest, PricesRoundingTheNameAreAskedAboutOnceAndOnlyThey) {
  Open({"02Jan20", "03Jan20"}, {{"Alpha", "AL", {80, 600.25}}});
  FillImport({{"03Jan20", 2000, 0}});
  engine.CopyImportedPrices("Alpha");
  EXPECT_TRUE(env.port.messages.empty()) << "600.25 is replaced, 80 loses nothing";
  EXPECT_EQ(PricesOf("Alpha"), (Values{80, 2000}));

  Open({"02Jan20", "03Jan20"}, {{"Alpha", "AL", {80.58, 90.25}}});
  FillImport({{"02Jan20", 80.58, 0}, {"03Jan20", 7352, 0}, {"08Jan20", 9000, 0}});
  env.port.QueueAnswer(mrNo);
  const TCopyPricesResult result = engine.CopyImportedPrices("Alpha");
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_NE(env.port.messages[0].text.find("The price 9000 on 08Jan20 and 1 more price are too "
                                           "large"),
            std::string::npos)
      << env.port.messages[0].text;
  EXPECT_NE(env.port.messages[0].text.find("whole numbers instead of 2 decimals: 80.58 would "
                                           "become 81."),
            std::string::npos)
      << env.port.messages[0].text;
  EXPECT_EQ(Dates(), (Texts{"02Jan20", "03Jan20"})) << "no date for a price left out";
  EXPECT_EQ(PricesOf("Alpha"), (Values{80.58, 90.25}));
  EXPECT_EQ(result.PricesStored, 1);
}

// A name's first prices have no range of their own yet: one line of a
// history typed ten times too large would round every other price to fit
// it, for good, so the user is asked first, whether the history is handed
// in for a new name or downloaded into a name without prices. No leaves
// the line out and tells so; Yes stores it and rounds the others as the
// question said.
TEST_F(CopyDatesValuesTest, AFarPriceAmongANamesFirstPricesIsAskedAboutFirst) {
  struct Case {
    const char* what;
    bool download;  // a history file into a name without prices, else an import
    double first, low, high, slip;
    int answer;
    int32_t exponent;
    double firstStored;
    double slipStored;  // 0: left out, and its date with it
    const char* asked;
    const char* told;
    const char* roundedTo;  // the decimals of the prices rounded to fit; nullptr: none rounded
  };
  const char* const aboveAThousand =
      "every price stored for [%s] would be rounded to whole numbers instead of 1 decimal: "
      "1372.9 would become 1373.";
  const char* const pence =
      "every price stored for [%s] would be rounded to 1 decimal instead of 2 decimals: 142.28 "
      "would become 142.3.";
  const Case cases[] = {
      {"above a thousand, No", false, 1372.93, 1070.37, 1379.81, 12886.9, mrNo, 1, 1372.9, 0,
       aboveAThousand,
       "1 price of [%s] has been left out, as you answered, so that its prices are kept to 1 "
       "decimal, not rounded to whole numbers: 12886.9 on 09Jul21.",
       "1 decimal"},
      {"above a thousand, Yes", true, 1372.93, 1070.37, 1379.81, 12886.9, mrYes, 0, 1373, 12887,
       aboveAThousand,
       "The prices stored for [%s] have been rounded to whole numbers, from 1 "
       "decimal, to hold 12886.9 on 09Jul21.",
       "whole numbers"},
      {"pence, No", true, 142.28, 120.13, 159.87, 1334.6, mrNo, 2, 142.28, 0, pence,
       "1 price of [%s] has been left out, as you answered, so that its prices are kept to 2 "
       "decimals, not rounded to 1 decimal: 1334.6 on 09Jul21.",
       nullptr},
      {"pence, Yes", false, 142.28, 120.13, 159.87, 1334.6, mrYes, 1, 142.3, 1334.6, pence,
       "The prices stored for [%s] have been rounded to 1 decimal, from 2 decimals, to hold "
       "1334.6 on 09Jul21.",
       "1 decimal"},
  };
  const auto named = [](const char* text, const std::string& name) {
    std::string out = text;
    for (std::size_t at; (at = out.find("%s")) != std::string::npos;) out.replace(at, 2, name);
    return out;
  };
  const std::filesystem::path history = env.root / "GA.csv";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto rows = YearOfPrices(c.first, c.low, c.high, c.slip);
    const std::string slipDate = std::get<0>(rows[kSlipLine]);
    Open({"02Jan20", "03Jan20"}, {{"Alpha", "AL", {80.58, 90.25}}, {"Gamma", "GA", {}}});
    env.port.messages.clear();
    env.port.QueueAnswer(c.answer);
    TCopyPricesResult result;
    const std::string name = c.download ? "Gamma" : "Gamma plc";
    if (c.download) {
      WriteHistory(history, rows);
      result = engine.CopyHistoryFile("mine", history, name);
    } else {
      FillImport(rows);
      result = engine.CopyImportedPrices(name);
    }
    ASSERT_EQ(env.port.messages.size(), 1u);
    EXPECT_EQ(env.port.messages[0].heading, "Round Stored Prices");
    const std::string& asked = env.port.messages[0].text;
    EXPECT_EQ(asked.rfind("The price " + ShortestText(c.slip) + " on " + slipDate +
                              " is too large for the range the prices of [" + name +
                              "] are kept in. To store it, " + named(c.asked, name),
                          0),
              0u)
        << asked;
    EXPECT_EQ(Table().Names[Companies().IndexOfName(name)].PriceExponent, c.exponent);
    EXPECT_EQ(PriceOn(name, "01Mar21"), c.firstStored);
    EXPECT_EQ(PriceOn(name, slipDate), c.slipStored);
    EXPECT_EQ(Table().SlotOfDate(slipDate) > 0, c.slipStored > 0);
    EXPECT_EQ(result.PricesStored, c.slipStored > 0 ? kYear : kYear - 1);
    // The other prices as the name keeps them: every one at the range the
    // answer chose, none lost.
    const double scale = ScaleOfExponent(c.exponent);
    int rounded = 0;
    for (int i = 0; i < kYear; ++i) {
      const auto& [date, price, volume] = rows[i];
      if (i == kSlipLine && c.slipStored == 0) continue;
      const double kept = std::round(price * scale) / scale;
      if (kept != price) ++rounded;
      if (i != kSlipLine && i != 0) ASSERT_EQ(PriceOn(name, date), kept) << date;
    }
    EXPECT_EQ(result.NotKept.Rounded, rounded);
    EXPECT_EQ(rounded > 0, c.roundedTo != nullptr);

    ShowCopyOutcome(result, "GA.csv", name);
    ASSERT_EQ(env.port.messages.size(), 2u);
    EXPECT_EQ(env.port.messages[1].heading, c.slipStored > 0 ? "Prices Rounded" : "Lines Left Out");
    const std::string& told = env.port.messages[1].text;
    EXPECT_EQ(told.rfind(named(c.told, name), 0), 0u) << told;
    const std::string line = "Prices rounded to fit the file: " + std::to_string(rounded) + " (" +
                             name + " in mine.pr7 to " + (c.roundedTo ? c.roundedTo : "") + ")";
    EXPECT_EQ(told.find(line) != std::string::npos, c.roundedTo != nullptr) << told;
  }
}

// A first import of prices above a thousand with their pence is kept to 1
// decimal without a question, as its name can keep no more: the user is
// told how many prices that rounded, and to what.
TEST_F(CopyDatesValuesTest, AFirstImportRoundedToFitItsNameSaysHowManyAndToWhat) {
  const auto rows = YearOfPrices(1372.93, 1070.37, 1379.81, 1225.09);
  int rounded = 0;
  for (const auto& [date, price, volume] : rows)
    if (std::round(price * 10) / 10 != price) ++rounded;
  FillImport(rows);
  const TCopyPricesResult result = engine.CopyImportedPrices("Gamma plc");
  EXPECT_EQ(result.PricesStored, kYear);
  EXPECT_EQ(Table().Names[Companies().IndexOfName("Gamma plc")].PriceExponent, 1);
  EXPECT_EQ(PriceOn("Gamma plc", "01Mar21"), 1372.9);
  ASSERT_TRUE(env.port.messages.empty()) << "nothing to ask";
  ShowCopyOutcome(result, "GA.csv", "Gamma plc");
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Prices Rounded");
  EXPECT_EQ(
      env.port.messages[0].text.rfind("Prices rounded to fit the file: " + std::to_string(rounded) +
                                          " (Gamma plc in mine.pr7 to 1 decimal)\r\r",
                                      0),
      0u)
      << env.port.messages[0].text;
}

// With nobody to ask, nothing is agreed to on the user's behalf: the far
// price is left out and counted as No leaves it, whether the name takes its
// first prices or holds prices already, and the other prices keep their
// decimals.
TEST_F(CopyDatesValuesTest, WithNobodyToAskAFarPriceIsLeftOutAndCounted) {
  const TFlagScope unattended(BatchMode, true);
  struct Case {
    const char* name;
    const char* date;  // of a price the name keeps
    double kept;
  } const cases[] = {{"Gamma plc", "01Mar21", 142.28}, {"Alpha", "02Jan20", 80.58}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open({"02Jan20", "03Jan20"}, {{"Alpha", "AL", {80.58, 90.25}}});
    env.port.messages.clear();
    FillImport(YearOfPrices(142.28, 120.13, 159.87, 1334.6));
    const TCopyPricesResult result = engine.CopyImportedPrices(c.name);
    EXPECT_TRUE(env.port.messages.empty());
    EXPECT_EQ(result.Rounding.Count, 1);
    EXPECT_EQ(result.Rounding.Price, 1334.6);
    EXPECT_FALSE(result.RoundingStored);
    EXPECT_EQ(Table().SlotOfDate("09Jul21"), 0) << "no date for the price left out";
    EXPECT_EQ(result.PricesStored, kYear - 1);
    EXPECT_EQ(PriceOn(c.name, c.date), c.kept);
    EXPECT_EQ(PriceOn(c.name, "01Mar21"), 142.28);
  }
}

// Only prices the choices would store are asked about: a price over one
// the name holds without Overwrite, or at a date the file lacks without
// Add new dates, goes nowhere and rounds nothing.
TEST_F(CopyDatesValuesTest, OnlyPricesTheChoicesStoreAreAskedAboutRounding) {
  struct Case {
    TCopyChoices choices;
    const char* asked;  // nullptr: no question
  } const cases[] = {
      {{false, false, false}, nullptr},
      {{true, false, false}, "The price 9000 on 03Jan20 is too large"},
      {{false, true, false}, "The price 8000 on 08Jan20 is too large"},
      {{true, true, false}, "The price 9000 on 03Jan20 and 1 more price are too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked ? c.asked : "no question");
    Open({"02Jan20", "03Jan20"}, {{"Alpha", "AL", {80.58, 90.25}}});
    FillImport({{"03Jan20", 9000, 0}, {"08Jan20", 8000, 0}});
    engine.SetBufferSource("Alpha", Companies().ExponentForImport(kSeriesClose),
                           Companies().ExponentForImport(kSeriesVolume));
    ASSERT_TRUE(engine.LoadSourcePrices());
    engine.FindTargetName();
    env.port.messages.clear();
    env.port.QueueAnswer(mrNo);
    engine.CopyPrices(c.choices);
    EXPECT_EQ(Dates(), (Texts{"02Jan20", "03Jan20"}));
    EXPECT_EQ(PricesOf("Alpha"), (Values{80.58, 90.25}));
    if (!c.asked) {
      EXPECT_TRUE(env.port.messages.empty());
      continue;
    }
    ASSERT_EQ(env.port.messages.size(), 1u);
    EXPECT_EQ(env.port.messages[0].text.rfind(c.asked, 0), 0u) << env.port.messages[0].text;
  }
}

// The only price of an import left out at the question: the summary does
// not say that other prices were copied.
TEST_F(CopyDatesValuesTest, AnImportWhoseOnlyPriceIsLeftOutSaysNothingWasCopied) {
  Open({"02Jan20", "03Jan20"}, {{"Alpha", "AL", {80.58, 90.25}}});
  FillImport({{"06Jan20", 7352, 0}});
  env.port.QueueAnswer(mrNo);
  const TCopyPricesResult result = engine.CopyImportedPrices("Alpha");
  EXPECT_EQ(result.PricesStored, 0);
  ShowCopyOutcome(result, "history", "Alpha");
  ASSERT_EQ(env.port.messages.size(), 2u);
  EXPECT_EQ(env.port.messages[1].heading, "Lines Left Out");
  EXPECT_NE(env.port.messages[1].text.find("No price has been copied into [Alpha]."),
            std::string::npos)
      << env.port.messages[1].text;
  EXPECT_EQ(env.port.messages[1].text.find("other prices"), std::string::npos);
}

TEST_F(CopyDatesValuesTest, AHistoryKeepsEveryDecimalItsNameCanHoldBesideItsOtherPrices) {
  struct Case {
    const char* what;
    int32_t exponent;  // Alpha's, holding its prices of 02Jan20 and 06Jan20
    double held;       // its price of 02Jan20
    double other;      // its price of 06Jan20
    const char* history;
    int32_t exponentAfter;
    Values prices;
  };
  const Case cases[] = {
      {"a name made coarse is made finer",
       1,
       5,
       7,
       "08Jan20,55.13\r\n09Jan20,55.125\r\n",
       3,
       {5, 0, 7, 0, 55.13, 55.125}},
      {"the history's largest price leaves tenths",
       2,
       5,
       7,
       "08Jan20,650.5\r\n09Jan20,55.13\r\n",
       1,
       {5, 0, 7, 0, 650.5, 55.1}},
      {"a price the name holds leaves tenths",
       1,
       650.5,
       7,
       "08Jan20,55.13\r\n",
       1,
       {650.5, 0, 7, 0, 55.1}},
      // A name made whole by a price in the wrong unit: its correction is
      // no longer held to the range of the price it replaces.
      {"a correction at its own date", 0, 81, 7352, "06Jan20,73.52\r\n", 2, {81, 0, 73.52, 0}},
  };
  const std::filesystem::path history = env.root / "AL.csv";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open({"02Jan20", "03Jan20", "06Jan20", "07Jan20"}, {{"Alpha", "AL", {}}});
    TDatePricesName& alpha = Table().Names[1];
    alpha.PriceExponent = c.exponent;
    alpha.PriceScale = ScaleOfExponent(c.exponent);
    for (auto [price, slot] : {std::pair{c.held, 1}, std::pair{c.other, 3}})
      Table().SetValue(kSeriesClose, 1, price, slot);
    test::WriteBytes(history, c.history);
    EXPECT_EQ(engine.CopyHistoryFile("mine", history, "Alpha").Outcome, TCopyOutcome::Copied);
    EXPECT_EQ(alpha.PriceExponent, c.exponentAfter);
    EXPECT_EQ(PricesOf("Alpha"), c.prices);
    EXPECT_TRUE(env.port.messages.empty());
  }
}

TEST_F(CopyDatesValuesTest, RefusedCopiesCreateNothingAndLeaveTheFileSaved) {
  struct Case {
    std::string source;
    int names;
    TCopyOutcome outcome;
    std::string heading;
  };
  const Case cases[] = {
      {"Delta", 1, TCopyOutcome::SourceMissing, "Name Not Found"},
      {"Beta", kMaxNames, TCopyOutcome::FileFull, "Companies File Full"},
  };
  for (const Case& c : cases) {
    std::vector<test::TTestName> names = test::NumberedNames(1, c.names - 1);
    names.insert(names.begin(), {"Alpha", "AL", {5, 0, 7, 0}});
    Open({"02Jan20", "03Jan20", "06Jan20", "07Jan20"}, names);
    FromOther(c.source);
    EXPECT_EQ(engine.SourceFound(), c.outcome != TCopyOutcome::SourceMissing);
    const TCopyPricesResult result = engine.CopyPrices({true, true, false});
    EXPECT_EQ(result.Outcome, c.outcome);
    EXPECT_FALSE(result.Changed());
    EXPECT_EQ(Table().NameCount, c.names);
    EXPECT_EQ(Table().DateCount, 4);
    EXPECT_TRUE(Current(fkCompanies).Saved);
    const std::size_t before = env.port.messages.size();
    ShowCopyOutcome(result, c.source, c.source);
    ASSERT_EQ(env.port.messages.size(), before + 1);
    EXPECT_EQ(env.port.messages.back().heading, c.heading);
  }
  EXPECT_EQ(changes, 0);
}

TEST_F(CopyDatesValuesTest, CancelAtTheSecondNewDateKeepsTheFirstAndMarksTheFileModified) {
  FromOther("Alpha");
  env.port.QueueAnswer(mrYes);
  env.port.QueueAnswer(mrCancel);
  const TCopyPricesResult result = engine.CopyPrices({false, true, true});
  EXPECT_EQ(result.Outcome, TCopyOutcome::Cancelled);
  ASSERT_EQ(env.port.messages.size(), 2u);
  EXPECT_EQ(env.port.messages[0].heading, "Add New Date");
  EXPECT_EQ(env.port.messages[0].text, "Add this new date to file: 08Jan20?");
  EXPECT_EQ(env.port.messages[1].text, "Add this new date to file: 09Jan20?");
  EXPECT_EQ(Dates(), (Texts{"02Jan20", "03Jan20", "06Jan20", "07Jan20", "08Jan20"}));
  EXPECT_EQ(PricesOf("Alpha"), (Values{5, 30, 7, 0, 80}));
  EXPECT_FALSE(Current(fkCompanies).Saved);
  EXPECT_EQ(changes, 1);

  // No leaves the date out and goes on.
  Open({"02Jan20"}, {{"Alpha", "AL", {5}}});
  FromOther("Alpha");
  env.port.QueueAnswer(mrNo);
  env.port.QueueAnswer(mrNo);
  env.port.QueueAnswer(mrNo);
  env.port.QueueAnswer(mrYes);
  EXPECT_EQ(engine.CopyPrices({false, true, true}).Outcome, TCopyOutcome::Copied);
  EXPECT_EQ(Dates(), (Texts{"02Jan20", "09Jan20"}));
}

TEST_F(CopyDatesValuesTest, EveryNameOfAListIsCopiedWithoutAsking) {
  const std::vector<TCopyPricesResult> results =
      engine.CopyNamesFromFile(Other(), {"Alpha", "Beta", "Delta"});
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].Outcome, TCopyOutcome::Copied);
  EXPECT_TRUE(results[1].NameCreated);
  EXPECT_EQ(results[2].Outcome, TCopyOutcome::SourceMissing);
  EXPECT_TRUE(env.port.messages.empty());
  EXPECT_EQ(PricesOf("Alpha"), (Values{5, 30, 60, 0, 80, 90}));
  EXPECT_EQ(PricesOf("Beta"), (Values{0, 1, 2, 0, 3, 4}));
  EXPECT_EQ(Companies().IndexOfName("Delta"), 0);
}

// A downloaded history reads its dates as a handed one does: a four-digit
// year whole, and a line that gives no date told, never stored elsewhere;
// its heading is no such line.
TEST_F(CopyDatesValuesTest, ADownloadedHistoryKeepsFourDigitYearsAndTellsOfLinesLeftOut) {
  const std::filesystem::path history = env.root / "AL.csv";
  test::WriteBytes(history, "Date,Close\r\n08/01/2020,80\r\n09/01/2026,90\r\n09/01/2060,1\r\n");
  const TCopyPricesResult result = engine.CopyHistoryFile("mine", history, "Alpha");
  EXPECT_EQ(result.Outcome, TCopyOutcome::Copied);
  EXPECT_EQ(Dates(), (Texts{"02Jan20", "03Jan20", "06Jan20", "07Jan20", "08Jan20", "09Jan26"}));
  EXPECT_EQ(PricesOf("Alpha"), (Values{5, 0, 7, 0, 80, 90}));
  EXPECT_EQ(result.LinesLeftOut, 1);
  ShowCopyOutcome(result, "AL.csv", "Alpha");
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Lines Left Out");
  EXPECT_NE(env.port.messages[0].text.find("1 line of the file"), std::string::npos);
  EXPECT_NE(env.port.messages[0].text.find("It reads:\r      09/01/2060,1"), std::string::npos)
      << env.port.messages[0].text;
}

// The line left out is shown as read, but never long enough or with
// control bytes enough to break the message it stands in.
TEST(LinesLeftOut, TheFirstLineIsShownShortAndWithoutControlBytes) {
  const std::string sixty(60, 'x');
  const struct {
    int count;
    std::string line;
    std::string text;
  } cases[] = {
      {0, "x", ""},
      {1, "09/01/2060,1",
       "1 line of the file could not be read as a date and prices and has "
       "been left out. It reads:\r      09/01/2060,1"},
      {3,
       "a\tb\rc\x7f\x1b\x1f"
       "d\xC3\xA9",
       "3 lines of the file could not be read as a date and "
       "prices and have been left out. The first reads:\r      "
       "a?b?c???d\xC3\xA9"},
      {2, sixty,
       "2 lines of the file could not be read as a date and prices and have been left "
       "out. The first reads:\r      " +
           sixty},
      {2, sixty + "y",
       "2 lines of the file could not be read as a date and prices and have been "
       "left out. The first reads:\r      " +
           sixty + "..."},
  };
  for (const auto& c : cases) EXPECT_EQ(LinesLeftOutText(c.count, c.line), c.text) << c.line;
}

TEST_F(CopyDatesValuesTest, AHistoryFileReplacesAModifiedFileOnlyAfterTheSaveQuestion) {
  const std::filesystem::path history = env.root / "AL.csv";
  test::WriteBytes(history, "08Jan20,80,81,82,79,100\r\n09Jan20,90,91,92,89,100\r\n");
  // "other" is loaded and modified; the history goes into "mine".
  ASSERT_TRUE(env.gen.Files.LoadFileQuiet(fkCompanies, Other().string()));
  env.gen.FileModified(fkCompanies);

  env.port.QueueAnswer(mrCancel);
  TCopyPricesResult result = engine.CopyHistoryFile("mine", history, "Alpha");
  EXPECT_EQ(result.Outcome, TCopyOutcome::NotLoaded);
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Save Current Companies File");
  EXPECT_EQ(Current(fkCompanies).Name, "other");
  EXPECT_FALSE(Current(fkCompanies).Saved);

  env.port.QueueAnswer(mrNo);
  result = engine.CopyHistoryFile("mine", history, "Alpha");
  EXPECT_EQ(result.Outcome, TCopyOutcome::Copied);
  EXPECT_EQ(Current(fkCompanies).Name, "mine");
  EXPECT_EQ(PricesOf("Alpha"), (Values{5, 0, 7, 0, 81, 91}));
  EXPECT_EQ(engine.SourceLabel(), "AL.csv");

  // Into the loaded file again, no question; a name it lacks stops it.
  const std::size_t asked = env.port.messages.size();
  EXPECT_EQ(engine.CopyHistoryFile("mine", history, "Beta").Outcome, TCopyOutcome::TargetMissing);
  EXPECT_EQ(env.port.messages.size(), asked);
  EXPECT_EQ(Companies().IndexOfName("Beta"), 0);
}

}  // namespace
}  // namespace tw
