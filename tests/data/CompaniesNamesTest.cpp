#include <gtest/gtest.h>

#include "CompaniesTestTable.h"
#include "data/Portfolio.h"

namespace tw {
namespace {

using test::NumberedNames;

class CompaniesNames : public test::CompaniesTestBase {
 protected:
  bool Indexed(const std::string& name) {
    return NamesIndex().IndexOfFileAndName("mine", name) >= 0;
  }
  const TDatePrices& Table() const { return *companies->Prices; }
};

TEST_F(CompaniesNames, TypicalPricesChooseTheExponent) {
  const struct {
    double price;
    int32_t exponent;
  } cases[] = {{0.5, 3}, {5, 3}, {50, 2}, {500, 1}, {5000, 0}, {50000, -1}, {5e8, -4}, {0, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(TCompanies::PriceExponentFor(c.price), c.exponent) << c.price;
}

TEST_F(CompaniesNames, AddingANameMarksTheFileAndIndexesIt) {
  companies->AddName("Barclays", "BARC", 250);
  ASSERT_EQ(Table().NameCount, 1);
  EXPECT_EQ(Table().Names[1].Code, "BARC");
  EXPECT_EQ(Table().Names[1].PriceExponent, 1);
  EXPECT_DOUBLE_EQ(Table().Names[1].PriceScale, 10);
  EXPECT_EQ(Table().Names[1].VolumeExponent, kDefaultVolumeExponent);
  EXPECT_FALSE(Current(fkCompanies).Saved);
  EXPECT_TRUE(Indexed("Barclays"));

  companies->AddName("BARCLAYS", "X", 1);  // a duplicate in another case
  EXPECT_EQ(Table().NameCount, 1);

  test::EditCurrent(fkCompanies, [&](TCurrentFile& f) { f.Loaded = false; });
  companies->AddName("Tesco", "TSCO", 3);
  EXPECT_EQ(Table().NameCount, 1);
}

TEST_F(CompaniesNames, AFullFileTakesNoMoreNames) {
  test::FillTable(*companies->Prices, {}, NumberedNames(1, kMaxNames));
  companies->AddName("One too many", "", 1);
  EXPECT_EQ(Table().NameCount, kMaxNames);
  EXPECT_EQ(NamesIndex().Count(), 0);
}

TEST_F(CompaniesNames, RenamingMovesTheIndexEntry) {
  companies->AddName("Barclays", "BARC", 250);
  EXPECT_FALSE(companies->HasName("barclays", "Barclays"));  // only its case changes
  companies->RenameName("Barclays", "barclays");
  EXPECT_EQ(Table().Names[1].Name, "barclays");
  EXPECT_FALSE(Indexed("Barclays"));
  EXPECT_TRUE(Indexed("barclays"));
  EXPECT_EQ(NamesIndex().Count(), 1);

  companies->AddName("Tesco", "TSCO", 3);
  EXPECT_TRUE(companies->HasName("TESCO", "barclays"));
  EXPECT_TRUE(companies->HasCode("tsco", 1));
  EXPECT_FALSE(companies->HasCode("TSCO", 2));  // its own code
}

TEST_F(CompaniesNames, DeletingRemovesTheNameWithOrWithoutAnIndexEntry) {
  companies->AddName("Barclays", "BARC", 250);
  companies->AddName("Tesco", "TSCO", 3);
  NamesIndex().Clear();  // as for a file the index leaves out
  companies->AddName("Shell", "SHEL", 20);
  test::EditCurrent(fkCompanies, [&](TCurrentFile& f) { f.Saved = true; });

  companies->DeleteName("barclays");
  companies->DeleteName("SHELL");
  ASSERT_EQ(Table().NameCount, 1);
  EXPECT_EQ(Table().Names[1].Name, "Tesco");
  EXPECT_EQ(Table().Order[1][1], 1);
  EXPECT_EQ(NamesIndex().Count(), 0);
  EXPECT_FALSE(Current(fkCompanies).Saved);

  companies->DeleteName("Nowhere");
  EXPECT_EQ(Table().NameCount, 1);
}

TEST_F(CompaniesNames, CopyingEveryNameStopsWhenTheFileIsFull) {
  test::FillTable(*companies->Prices, {"02Apr13"}, NumberedNames(1, 490));
  test::FillTable(*other, {}, NumberedNames(481, 510));  // ten of them are held already
  const auto path = WriteCompaniesFile("other.pr7", *other);

  EXPECT_TRUE(companies->CopyNamesFromFile(path, clNames, kAllNames));
  EXPECT_EQ(Table().NameCount, kMaxNames);
  EXPECT_EQ(Table().Names[kMaxNames].Name, "Company 500");
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Companies File Full");
  EXPECT_EQ(ui_.messages[0].text,
            "The Companies file is now full. 10 new names added.\rNo room for any more names.");
  EXPECT_EQ(NamesIndex().Count(), 10);
  EXPECT_EQ(NamesIndex().DateAt(0), "02Apr13");
  EXPECT_EQ(companies->NameList.size(), 30u);
  EXPECT_FALSE(companies->CopyToPortfolio);
}

TEST_F(CompaniesNames, ASingleNameAlreadyHeldIsRefusedWithAWarning) {
  test::FillTable(*companies->Prices, {}, NumberedNames(1, 2));
  test::FillTable(*other, {}, NumberedNames(2, 3));
  const auto path = WriteCompaniesFile("other.pr7", *other);

  EXPECT_FALSE(companies->CopyNamesFromFile(path, clNames, "Company 2"));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Name Already Exists");

  EXPECT_TRUE(companies->CopyNamesFromFile(path, clNames, "Company 3"));
  ASSERT_EQ(Table().NameCount, 3);
  EXPECT_EQ(Table().Names[3].Code, "C3");
  EXPECT_EQ(Table().Order[2][3], 3);

  // Every name: the one held is passed over without a word.
  EXPECT_TRUE(companies->CopyNamesFromFile(path, clNames, kAllNames));
  EXPECT_EQ(Table().NameCount, 3);
  EXPECT_EQ(ui_.messages.size(), 1u);
}

TEST_F(CompaniesNames, NamesCanBeCopiedIntoTheOpenPortfolio) {
  TPortfolio& portfolio = Portfolio();
  portfolio.Clear();
  portfolio.Securities.InsertSecurity(1);
  portfolio.Securities.Rec(1).Name = "Company 1";
  test::FillTable(*other, {}, NumberedNames(1, 3));
  const auto path = WriteCompaniesFile("other.pr7", *other);

  companies->CopyToPortfolio = true;
  EXPECT_TRUE(companies->CopyNamesFromFile(path, clNames, kAllNames));
  ASSERT_EQ(portfolio.Securities.Count(), 3);
  EXPECT_EQ(portfolio.Securities.Rec(3).Name, "Company 3");
  EXPECT_EQ(portfolio.Securities.Rec(3).Code, "C3");
  EXPECT_EQ(portfolio.Securities.Order(2).At(3), 3);
  EXPECT_EQ(Table().NameCount, 0);
  EXPECT_FALSE(companies->CopyToPortfolio);

  companies->CopyToPortfolio = true;
  EXPECT_FALSE(companies->CopyNamesFromFile(path, clNames, "Company 2"));
  EXPECT_EQ(portfolio.Securities.Count(), 3);
  portfolio.Clear();
}

TEST_F(CompaniesNames, ListsOfAnotherFile) {
  test::FillTable(*other, {}, {{"Zeta", "Z1", {}}, {"Alpha", "A9", {}}});
  const auto path = WriteCompaniesFile("other.pr7", *other);
  const struct {
    int type;
    std::vector<std::string> items;
  } cases[] = {
      {clNameCodeFile, {"Zeta\tZ1\tother", "Alpha\tA9\tother"}},
      {clCodeNameFile, {"Z1\tZeta\tother", "A9\tAlpha\tother"}},
      {clNames, {"Alpha", "Zeta"}},
      {clCodes, {"A9", "Z1"}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(companies->ListNamesOfFile(path, c.type));
    EXPECT_EQ(companies->NameList, c.items) << c.type;
  }
  EXPECT_FALSE(companies->FileIsFull(path));

  const auto notCompanies = temp_ / "bank.pr7";
  test::WriteBytes(notCompanies, "BA3\r\nD\r\nA Bank file\r\n");
  EXPECT_TRUE(companies->ListNamesOfFile(notCompanies, clNames));
  EXPECT_TRUE(companies->NameList.empty());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Not Companies File");

  EXPECT_TRUE(companies->ListNamesOfFile(temp_ / "missing.pr7", clNames));
  EXPECT_TRUE(companies->NameList.empty());
  EXPECT_EQ(ui_.messages.size(), 1u);
}

}  // namespace
}  // namespace tw
