// The rules behind the type, associated-file and currency dialogs: what
// leaving a field keeps, and what OK refuses.
#include <gtest/gtest.h>

#include "data/Portfolio.h"
#include "portfolio/AssocFileForm.h"
#include "portfolio/CurrencyForm.h"
#include "portfolio/InstrumentForm.h"
#include "tests/support/TestFiles.h"

namespace tw {
namespace {

TEST(InstrumentFormTest, TypeNamesAreUniqueWithoutRegardToCase) {
  TInstruments types;
  types.InstallDefaultTypes();  // Share, AIM Share, Unit trust, Gilt, NISA
  // Each case loads either an existing type or a cleared record, leaves the name field once, and
  // looks at the outcome and at the name the record then has.
  struct Case {
    const char* what;
    int editing;  // 0 a new type
    const char* typed;
    bool refused;
    const char* name;  // the record's name afterwards
  };
  const Case cases[] = {
      {"another type's name in other case", 1, "GILT", true, "Share"},
      {"its own name in other case", 1, "SHARE", false, "SHARE"},
      {"a new name", 0, "Bond", false, "Bond"},
      {"an existing name for a new type", 0, "nisa", true, ""},
      {"emptied: the record keeps its name", 4, "", false, "Gilt"},
      {"cut to its capacity", 0, "Convertible loan stock", false, "Convertible loan"},
  };
  for (const Case& c : cases) {
    // A new form for each case, so that a name kept by one cannot affect the next.
    TInstrumentForm form(types);
    TInstrumentRec record;
    ClearTypeRecord(record);
    form.Load(c.editing ? types.Rec(c.editing) : record, c.editing ? imEdit : imAdd);
    const TItemCheck check = form.NameLeft(c.typed);
    EXPECT_EQ(!check.Passed(), c.refused) << c.what;
    // A refusal has to be the duplicate warning; after it the record still has the name it was
    // loaded with, empty for a new type.
    if (c.refused) EXPECT_EQ(check.StandardWarning, kDuplicateName) << c.what;
    EXPECT_EQ(form.Rec.Name, c.name) << c.what;
  }
}

TEST(InstrumentFormTest, OkNeedsANameAndTakesTheSwitchesWithTheirPriceUnit) {
  TInstruments types;
  types.InstallDefaultTypes();
  TInstrumentForm form(types);
  TInstrumentRec record;
  ClearTypeRecord(record);
  form.Load(record, imAdd);
  // Asked before anything is typed: the cleared record has no name, so the check points to the
  // name field.
  const TItemCheck empty = form.Validate();
  EXPECT_EQ(empty.Field, TInstrumentForm::ifName);
  EXPECT_EQ(empty.StandardWarning, kIncompleteInformation);

  form.NameLeft("Bond");
  // The three switches arrive in the order checked below: costs, number, pence. PriceUnit is
  // checked too, although no call here names it.
  form.SwitchesSet(false, true, false);
  form.TaxRateChosen(3);
  // There are five rates, A to E, so 6 is out of range and the 3 chosen before stays.
  form.TaxRateChosen(6);
  EXPECT_TRUE(form.Validate().Passed());
  EXPECT_EQ(form.Rec.IncludeCosts, 0);
  EXPECT_EQ(form.Rec.ShowNumber, 1);
  EXPECT_EQ(form.Rec.BuyInPence, 0);
  EXPECT_EQ(form.Rec.PriceUnit, 1);
  EXPECT_EQ(form.Rec.DividendTaxRate, 3) << "no rate beyond E";
}

TEST(InstrumentFormTest, TaxRateEntriesAlignTheirDigits) {
  const auto entries = TaxRateEntries({20, 7.5, 40, 0, 12.125});
  EXPECT_EQ(entries[0], "Rate A:  20");
  // Four blanks stand before 7.5 and two before 20: the missing tens digit is made up by two
  // blanks. Zero counts as below 10 and gets four as well.
  EXPECT_EQ(entries[1], "Rate B:    7.5") << "two blanks more below 10";
  EXPECT_EQ(entries[3], "Rate D:    0");
  EXPECT_EQ(entries[4], "Rate E:  12.125");
}

TEST(CurrencyFormTest, LeftFieldsKeepTheirValueWhenEmptiedAndCutSymbols) {
  TCurrencyForm form;
  // The pound sign is written as one byte, so its length does not depend on how this source file
  // is encoded.
  form.Values = {"Sterling", "\xA3", "p"};
  // Leaving a field returns the text to show in it and stores the same text in Values. A symbol is
  // cut to 2 characters.
  EXPECT_EQ(form.SymbolLeft("GBP"), "GB");
  EXPECT_EQ(form.Values.Symbol, "GB");
  EXPECT_EQ(form.NameLeft(""), "Sterling") << "an emptied name shows the one it had";
  // Cut to 16 characters, which here ends on the blank after "sterling"; the blank is kept.
  EXPECT_EQ(form.NameLeft("Pounds sterling of old"), "Pounds sterling ");
  EXPECT_EQ(form.MinorSymbolLeft(""), "p");
  EXPECT_TRUE(form.Validate().Passed());
}

TEST(CurrencyFormTest, OkFocusesTheFirstEmptyValueTheModeAsksFor) {
  struct Case {
    int mode;
    TCurrencyValues values;
    // The field to focus, or 0 if OK goes through. Fields are tried in the order name, symbol,
    // minor symbol, and Bank mode does not ask for the last.
    int field;
  };
  const Case cases[] = {
      {TCurrencyForm::cmPortfolio, {"", "", ""}, TCurrencyForm::cfName},
      {TCurrencyForm::cmPortfolio, {"Euro", "", ""}, TCurrencyForm::cfSymbol},
      {TCurrencyForm::cmPortfolio, {"Euro", "E", ""}, TCurrencyForm::cfMinorSymbol},
      {TCurrencyForm::cmBank, {"Euro", "E", ""}, 0},
  };
  for (const Case& c : cases) {
    TCurrencyForm form;
    form.Mode = c.mode;
    form.Values = c.values;
    const TItemCheck check = form.Validate();
    EXPECT_EQ(check.Field, c.field) << c.mode << " " << c.values.Name << c.values.Symbol;
    if (c.field) EXPECT_EQ(check.StandardWarning, kIncompleteInformation);
  }
}

// Gives each test a folder with four Portfolio files and one text file, and a list that already
// contains one of the Portfolios in different case.
class AssocFileFormTest : public testing::Test {
 protected:
  AssocFileFormTest() {
    for (const char* name : {"Smith.ac7", "jones.ac7", "Family.ac7"})
      std::filesystem::copy_file(test::FixturePath("portfolio/roundtrip-v7/input.ac7"),
                                 folder / name);
    test::WriteBytes(folder / "empty.ac7", "");
    test::WriteBytes(folder / "notes.txt", "");
    // Records are counted from 1 and must exist before they are filled.
    list.SetCount(1);
    list.Rec(1).FileName = "JONES";
  }
  static TAssocFile Fresh() {
    TAssocFile file;
    ClearAssocFile(file);
    return file;
  }

  test::TempDir folder;
  TAssocFiles list;
};

TEST_F(AssocFileFormTest, OffersTheFolderFilesButNeverTheLoadedPortfolio) {
  TAssocFileForm form(list, false);
  form.Load(Fresh(), imAdd, folder.path(), "Smith");
  // Sorted without regard to case, with notes.txt left out by its extension. jones.ac7 is offered
  // although the list has it: the duplicate is refused on choosing, not hidden.
  EXPECT_EQ(form.Choices(), (std::vector<std::string>{"empty.ac7", "Family.ac7", "jones.ac7"}));
  form.Load(Fresh(), imAdd, folder.path(), "");
  // With no Portfolio loaded nothing is held back, so Smith.ac7 joins the other three.
  EXPECT_EQ(form.Choices().size(), 4u);

  TAssocFileForm bank(list, true);
  bank.Load(Fresh(), imAdd, folder.path(), "Smith");
  EXPECT_TRUE(bank.Choices().empty()) << "only Bank files for the Bank list";
}

TEST_F(AssocFileFormTest, ADuplicateInAnyCaseKeepsTheChoiceBefore) {
  TAssocFileForm form(list, false);
  form.Load(Fresh(), imAdd, folder.path(), "Smith");
  // Nothing has been chosen yet, so OK is refused and there is no file to describe.
  EXPECT_EQ(form.Validate().StandardWarning, kIncompleteInformation);
  EXPECT_EQ(form.Description(), "");

  EXPECT_TRUE(form.Choose("Family.ac7").Passed());
  // The record keeps the name without its extension; ChoiceOfRecord puts it back to match the
  // entry in the list.
  EXPECT_EQ(form.Rec.FileName, "Family");
  EXPECT_EQ(form.ChoiceOfRecord(), "Family.ac7");
  EXPECT_EQ(form.Description(), "Test portfolio");

  const TItemCheck duplicate = form.Choose("jones.ac7");
  EXPECT_EQ(duplicate.Field, TAssocFileForm::afName);
  EXPECT_EQ(duplicate.StandardWarning, kDuplicateName);
  EXPECT_EQ(form.Rec.FileName, "Family");
  // The refused choice left Family in place, so the form is still complete.
  EXPECT_TRUE(form.Validate().Passed());

  // Set directly, since Choose is given names from the folder. The description follows the
  // record's present name, and no such file exists.
  form.Rec.FileName = "gone";
  EXPECT_EQ(form.Description(), "[File not found]");
}

TEST_F(AssocFileFormTest, BankFilesShowTheirOwnDescription) {
  // Copied in this test alone: the folder test above counts on there being no Bank file.
  std::filesystem::copy_file(test::FixturePath("bank/version3.ba3"), folder / "House.ba3");
  TAssocFileForm form(list, true);
  form.Load(Fresh(), imAdd, folder.path(), "Smith");
  ASSERT_EQ(form.Choices(), std::vector<std::string>{"House.ba3"});
  EXPECT_TRUE(form.Choose("House.ba3").Passed());
  EXPECT_EQ(form.Description(), "Household account");
}

}  // namespace
}  // namespace tw
