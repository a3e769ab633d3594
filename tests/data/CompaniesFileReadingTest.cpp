#include <gtest/gtest.h>

#include "BinaryPriceTestWriter.h"
#include "CompaniesTestTable.h"
#include "base/DateSerial.h"
#include "data/CompaniesFileReading.h"

namespace tw {
namespace {

// Closing prices on the 2nd, 5th and 9th of April 2013.
const std::vector<std::string> kDates = {"02Apr13", "05Apr13", "09Apr13"};

class CompaniesFileReading : public test::CompaniesTestBase {
 protected:
  CompaniesFileReading() {
    test::FillTable(*other, kDates,
                    {{"Barclays", "BARC", {250, 251, 252}},
                     {"Tesco", "TSCO", {3.5, 0, 3.75}},
                     {"Barclays", "BAR2", {9, 9, 9}}});
  }

  std::filesystem::path BinaryFile(bool locked) {
    test::TBinaryTestFile file;
    file.locked = locked;
    for (const std::string& date : kDates) file.dates.push_back(DateTextToSerial(date));
    file.names = {{"BARC", "Barclays", 2, -2, 100, 0.01, {25000, 25100, 25200}},
                  {"TSCO", "Tesco", 2, -2, 100, 0.01, {350, 0, 375}}};
    file.order1 = file.order2 = {1, 2};
    const auto path = temp_ / (locked ? "locked.oc1" : "binary.oc1");
    test::WriteBytes(path, test::BinaryPriceBytes(file));
    return path;
  }

  struct TFound {
    TDatePricesName record;
    TDatePricesRows row;
    int count = -1;
  };
  TFound Find(const std::filesystem::path& path, const std::string& name,
              const std::string& code = {}) {
    TFound found;
    FindNameInCompaniesFile(*companies, path, name, found.record, found.row, found.count, code);
    return found;
  }
};

TEST_F(CompaniesFileReading, FindsANameInTheLoadedTextAndBinaryFiles) {
  *companies->Prices = *other;
  const std::filesystem::path paths[] = {temp_ / "mine.pr7", WriteCompaniesFile("text.pr7", *other),
                                         BinaryFile(false)};
  for (const auto& path : paths) {
    const TFound found = Find(path, "barclays");
    EXPECT_EQ(found.record.Code, "BARC") << path;  // the first of two
    EXPECT_EQ(found.count, 3) << path;
    EXPECT_EQ(TDatePrices::DateOfSlotInRow(found.row, 3), DateTextToSerial("09Apr13")) << path;
    EXPECT_EQ(TDatePrices::ValueCodeInRecord(kSeriesClose, found.record, 2),
              other->ValueCodeAt(kSeriesClose, 1, 2))
        << path;
  }
}

TEST_F(CompaniesFileReading, FindsByCodeWhenPricesAreMatchedByCode) {
  const auto path = WriteCompaniesFile("text.pr7", *other);
  EXPECT_EQ(Find(path, "Barclays", "BAR2").record.Code, "BARC");
  MiscDown.UpdateByCode = true;
  EXPECT_EQ(Find(path, "Barclays", "BAR2").record.Code, "BAR2");
  EXPECT_EQ(Find(path, "Tesco", "NONE").record.Code, "TSCO");  // falls back on the name

  const TFound none = Find(path, "Nobody", "NONE");
  EXPECT_EQ(none.count, 0);
  EXPECT_TRUE(none.record.Name.empty());
  EXPECT_EQ(Find(temp_ / "missing.pr7", "Tesco").count, 0);
  EXPECT_EQ(Find(path, "").count, 0);
}

TEST_F(CompaniesFileReading, LatestPricesAtADateLimit) {
  const auto path = WriteCompaniesFile("text.pr7", *other);
  const struct {
    std::string limit;  // empty: no limit
    double maximumAge;
    std::string date;
    double barclays;
  } cases[] = {
      {"", 0, "09Apr13", 252},          // the last date
      {"05Apr13", 0, "05Apr13", 251},   // a date held
      {"07Apr13", 5, "05Apr13", 251},   // between two, within the age
      {"07Apr13", 1, "-", 0},           // between two, too old
      {"01Apr13", 30, "-", 0},          // before every date
      {"20Apr13", 30, "09Apr13", 252},  // after every date
  };
  for (const auto& c : cases) {
    const double limit = c.limit.empty() ? 99999 : DateTextToSerial(c.limit);
    const TLatestPrices latest = companies->ReadLatestPrices(path, c.maximumAge, 500, limit);
    EXPECT_EQ(latest.DateText, c.date) << c.limit << " " << c.maximumAge;
    ASSERT_EQ(latest.Entries.size(), 3u);
    EXPECT_DOUBLE_EQ(latest.Entries[0].Price, c.barclays) << c.limit << " " << c.maximumAge;
    EXPECT_EQ(latest.Entries[1].Code, "TSCO");
  }
  EXPECT_EQ(companies->ReadLatestPrices(path, 0, 2, 99999).Entries.size(), 2u);
}

TEST_F(CompaniesFileReading, LockedFilesGiveNoPrices) {
  EXPECT_EQ(companies->ReadLatestPrices(BinaryFile(false), 0, 500, 99999).Entries.size(), 2u);
  EXPECT_TRUE(companies->ReadLatestPrices(BinaryFile(true), 0, 500, 99999).Entries.empty());

  *companies->Prices = *other;
  EXPECT_EQ(companies->ReadLatestPrices(temp_ / "mine.pr7", 0, 500, 99999).Entries.size(), 3u);
  test::EditCurrent(fkCompanies, [&](TCurrentFile& f) { f.Locked = true; });
  EXPECT_TRUE(companies->ReadLatestPrices(temp_ / "mine.pr7", 0, 500, 99999).Entries.empty());
}

}  // namespace
}  // namespace tw
