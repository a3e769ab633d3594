// Copying from another file into the open one, as the copy dialog drives
// it: what is listed, what is enabled, what OK copies and what it refuses.
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/FileFilters.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "data/Companies.h"
#include "data/CompaniesTestTable.h"
#include "data/CompaniesTextFile.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "portfolio/CopyNamesModel.h"
#include "portfolio/CopyPricesTarget.h"
#include "settings/MasterFiles.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::WriteBytes;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the prices dialog and accepts what it is given. The two methods write differently
// shaped lines, so the log tells a copy of one name from a copy of all, and in which order they
// came.
class FakePricesTarget : public TCopyPricesTarget {
 public:
  bool CopyNameFromFile(const fs::path& file, const std::string& name) override {
    log.push_back(file.filename().string() + " " + name);
    return true;
  }
  bool CopyNamesFromFile(const fs::path& file, const std::vector<std::string>& names) override {
    std::string line = file.filename().string() + " all:";
    for (const std::string& name : names) line += " " + name;
    log.push_back(line);
    return true;
  }
  std::vector<std::string> log;
};

// One open file of each kind, not saved since its last change, with files
// of each kind beside it in the normal folders.
class CopyNamesTest : public test::PortfolioTestBase {
 protected:
  // The folders are set first because Open builds its paths from DataPaths. Each file's contents
  // are put in before its Open call, which ends by marking that file as modified.
  CopyNamesTest() {
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
      DataPaths[kind] = (root_ / std::string(FolderKindName(kind))).string();
      fs::create_directories(DataPaths[kind]);
    }
    Portfolio().Clear();
    test::AddSecurity(Portfolio(), "Acme", "ACM", 100);
    Open(fkPortfolio, "Open");
    auto table = std::make_unique<TDatePrices>();
    // The open Companies file holds Acme alone, as the open Portfolio does. Acme is therefore the
    // name already held in both directions of copying, and Bolt and Crane are the new ones.
    test::FillTable(*table, {"02Apr13"}, {{"Acme", "ACM", {100}}});
    Companies().TakeTable(std::move(table));
    Open(fkCompanies, "Open");
    BankAccount().Reset();
    BankAccount().Transactions.AddTransaction(0, "Open entry", -5, "01Jan13");
    Open(fkBank, "Open");
  }
  // These objects are reached through global functions and outlive the test, so their contents are
  // cleared for whatever runs next.
  ~CopyNamesTest() override {
    Portfolio().Clear();
    Companies().Clear();
    BankAccount().Reset();
  }

  // Marking the file as modified comes after making it open, so the test starts with unsaved
  // changes that a copy or a listing must not lose.
  static void Open(int kind, const std::string& name) {
    test::MakeOpen(kind, In(kind, name + DottedExtension(kind)));
    MarkCurrentModified(kind);
  }
  // Looks DataPaths up at each call, so it is usable only after the constructor has set the folder
  // for that kind.
  static fs::path In(int kind, const std::string& file) { return fs::path(DataPaths[kind]) / file; }

  // Acme and Bolt, each bought once; Bolt paid a dividend.
  static void WriteOtherPortfolio(const fs::path& path) {
    TPortfolio other;
    other.Clear();
    test::AddSecurity(other, "Acme", "ACM", 100);
    test::AddSecurity(other, "Bolt", "BLT", 200);
    // Securities are referred to by their position in the order added: 1 is Acme, 2 is Bolt.
    // Bolt's purchase of 40 is what its holding must come to after copying.
    test::AddTransaction(other, {.security = 1, .date = "01Feb13", .number = 10, .total = 1000});
    test::AddTransaction(other, {.security = 2, .date = "02Feb13", .number = 40, .total = 8000});
    test::AddDividend(other, 2, "01Mar13", 12);
    WriteBytes(path, PortfolioFileBytes(other, {}).Bytes);
  }
  static void WriteOtherCompanies(const fs::path& path) {
    TDatePrices table;
    test::FillTable(table, {"02Apr13"}, {{"Acme", "ACM", {100}}, {"Crane", "CRN", {300}}});
    WriteBytes(path, CompaniesTextBytes({}, false, table).Bytes);
  }
  // Entries of -400 and +1500, and one category of its own. Zoo is appended after the built-in
  // categories, so it is listed last.
  static void WriteOtherBank(const fs::path& path) {
    TBankAccount other;
    other.Reset();
    other.Transactions.AddTransaction(0, "Rent", -400, "02Jan13");
    other.Transactions.AddTransaction(0, "Salary", 1500, "28Jan13");
    other.Categories.AppendCategory("Zoo", "Zoo visits");
    WriteBytes(path, BankFileBytes(other, {}).Bytes);
  }

  // Headings of the messages shown so far, oldest first. They pile up over a test unless it clears
  // ui_.messages.
  std::vector<std::string> Headings() const {
    std::vector<std::string> headings;
    for (const MessageRequest& message : ui_.messages) headings.push_back(message.heading);
    return headings;
  }
  std::vector<std::string> SecurityNames() const {
    std::vector<std::string> names;
    for (int n = 1; n <= Portfolio().Securities.Count(); ++n)
      names.push_back(Portfolio().Securities.Rec(n).Name);
    return names;
  }

  // Built before the constructor body runs, which puts the data folders inside it.
  test::TempDir root_;
};

TEST_F(CopyNamesTest, TheFocusGoesToTheFirstFieldStillEmptyAndOkSaysWhatIsMissing) {
  WriteOtherPortfolio(In(fkPortfolio, "Other.ac7"));
  WriteBytes(In(fkPortfolio, "Notes.txt"), "not listed");
  TCopyNamesModel copy(ckSecurities);
  copy.Start();
  EXPECT_EQ(copy.Folder(), DataPaths[fkPortfolio]);
  EXPECT_THAT(copy.Files(), ElementsAre("Other.ac7"));
  EXPECT_EQ(copy.FocusField(), TCopyField::Files);
  EXPECT_FALSE(copy.NamesEnabled());

  // Accept with no file chosen fails, shows a message and names the field to return to.
  EXPECT_FALSE(copy.Accept());
  EXPECT_EQ(copy.RefusedField(), TCopyField::Files);
  EXPECT_THAT(Headings(), ElementsAre("Incomplete Information"));

  copy.ChooseFile("Other.ac7");
  EXPECT_THAT(copy.Names(), ElementsAre("Acme", "Bolt"));
  EXPECT_EQ(copy.FocusField(), TCopyField::Names);
  EXPECT_TRUE(copy.NamesEnabled());
  EXPECT_FALSE(copy.CopyBoxesEnabled()) << "no name chosen yet";

  // The name is cut to 24 characters. It need not match a listed one for the focus to move on to
  // OK.
  copy.ChooseName("Bolt and a name far longer than the field");
  EXPECT_EQ(copy.ChosenName(), "Bolt and a name far long");
  EXPECT_EQ(copy.FocusField(), TCopyField::Ok);
  EXPECT_TRUE(copy.CopyBoxesEnabled());

  // Ticking the box puts "All Entries" in place of the chosen name. Unticking does not bring the
  // earlier name back, so the focus returns to Names.
  copy.SetAllEntries(true);
  EXPECT_EQ(copy.ChosenName(), "All Entries");
  copy.SetAllEntries(false);
  EXPECT_EQ(copy.FocusField(), TCopyField::Names) << "unticking chooses nothing";

  TCopyNamesModel bank(ckBankTransactions);
  bank.Start();
  // Written after Start on purpose of the order below: ChooseFile still reaches a file that was
  // not there when the dialog started.
  WriteOtherBank(In(fkBank, "Other.ba3"));
  bank.ChooseFile("Other.ba3");
  EXPECT_FALSE(bank.ShowsNames());
  EXPECT_EQ(bank.FocusField(), TCopyField::Ok) << "no name is asked for";
}

TEST_F(CopyNamesTest, AllEntriesCopiesOnlyTheNewSecuritiesWithTheirTransactions) {
  WriteOtherPortfolio(In(fkPortfolio, "Other.ac7"));
  TCopyNamesModel copy(ckSecurities);
  copy.Start();
  copy.ChooseFile("Other.ac7");
  copy.SetAllEntries(true);
  // Bolt has a dividend in the other file, so the count of 0 further down tests this switch and
  // not an empty source.
  copy.CopyDividends = false;

  ASSERT_TRUE(copy.Accept());
  EXPECT_THAT(SecurityNames(), ElementsAre("Acme", "Bolt"));
  ASSERT_EQ(Portfolio().Transactions.Count(), 1) << "Acme's purchase stays behind";
  // Acme is skipped because it is held already, and its purchase goes with it. The one transaction
  // copied belongs to Bolt, which is number 2 here, and its 40 shares give the holding.
  EXPECT_EQ(Portfolio().Transactions.Rec(1).Security, 2);
  EXPECT_EQ(Portfolio().Securities.Rec(2).Holding, 40) << "holdings worked out again";
  EXPECT_EQ(Portfolio().Dividends.Count(), 0);
  EXPECT_THAT(Headings(), IsEmpty());
  EXPECT_THAT(Portfolio().List, IsEmpty());
}

TEST_F(CopyNamesTest, OneNameAlreadyHeldIsRefusedAndTheDialogStays) {
  WriteOtherPortfolio(In(fkPortfolio, "Other.ac7"));
  TCopyNamesModel copy(ckSecurities);
  copy.Start();
  copy.ChooseFile("Other.ac7");
  copy.ChooseName("Acme");

  // A name chosen singly that is already held is refused with a message, whereas All Entries
  // passes over it without one. Nothing is copied, not even the transactions of the name.
  EXPECT_FALSE(copy.Accept());
  EXPECT_THAT(Headings(), ElementsAre("Name Already Exists"));
  EXPECT_THAT(SecurityNames(), ElementsAre("Acme"));
  EXPECT_EQ(Portfolio().Transactions.Count(), 0);
}

TEST_F(CopyNamesTest, CompanyNamesBecomeSecuritiesAndSecurityNamesBecomeCompanyNames) {
  WriteOtherCompanies(In(fkCompanies, "Other" + DottedExtension(fkCompanies)));
  WriteOtherPortfolio(In(fkPortfolio, "Other.ac7"));
  TCopyNamesModel copy(ckSecurities);
  copy.Start();
  // No file name has been queued, so the file dialog counts as cancelled and the model stays in
  // the Portfolio folder.
  EXPECT_FALSE(copy.Browse()) << "cancelled";
  ui_.QueueFileName({In(fkCompanies, "Other" + DottedExtension(fkCompanies)).string()});
  ASSERT_TRUE(copy.Browse());
  // Browsing moves the whole dialog: folder, file list and names now come from the Companies file,
  // though the copy still goes into the Portfolio.
  EXPECT_EQ(copy.Folder(), DataPaths[fkCompanies]);
  EXPECT_THAT(copy.Files(), ElementsAre("Other" + DottedExtension(fkCompanies)));
  EXPECT_THAT(copy.Names(), ElementsAre("Acme", "Crane"));
  copy.ChooseName("Crane");
  EXPECT_FALSE(copy.CopyBoxesEnabled()) << "a Companies file has no transactions";
  ASSERT_TRUE(copy.Accept());
  EXPECT_THAT(SecurityNames(), ElementsAre("Acme", "Crane"));
  EXPECT_EQ(Portfolio().Securities.Rec(2).Code, "CRN");
  EXPECT_EQ(Portfolio().Transactions.Count(), 0);

  // The cancelled Browse was recorded as well, which makes two. The first is examined since it was
  // asked for while the folder was still the Portfolio one.
  ASSERT_EQ(ui_.fileRequests.size(), 2u);
  const FileNameRequest& browse = ui_.fileRequests[0];
  EXPECT_EQ(browse.title, "Select Portfolio File");
  EXPECT_EQ(browse.helpContext, 2100);
  EXPECT_EQ(browse.folder, DataPaths[fkPortfolio]);
  // The filter offers both kinds that names can come from, with the dialog's own kind first, and
  // then any file.
  EXPECT_EQ(browse.filter, FileKindFilter(fkPortfolio) + "|" + FileKindFilter(fkCompanies) + "|" +
                               AnyFileFilter());

  TCopyNamesModel names(ckCompanyNames);
  names.Start();
  ui_.QueueFileName({In(fkPortfolio, "Other.ac7").string()});
  ASSERT_TRUE(names.Browse());
  names.SetAllEntries(true);
  ASSERT_TRUE(names.Accept());
  // The other way round: the two securities are offered as company names, and Bolt is added after
  // Acme with its code.
  ASSERT_EQ(Companies().Prices->NameCount, 2) << "Acme is held already";
  EXPECT_EQ(Companies().Prices->Names[2].Name, "Bolt");
  EXPECT_EQ(Companies().Prices->Names[2].Code, "BLT");
}

TEST_F(CopyNamesTest, BankTransactionsCopyWholeAndCategoriesByTheirCode) {
  WriteOtherBank(In(fkBank, "Other.ba3"));
  TCopyNamesModel transactions(ckBankTransactions);
  transactions.Start();
  transactions.ChooseFile("Other.ba3");
  ASSERT_TRUE(transactions.Accept());
  ASSERT_EQ(BankAccount().Transactions.Count(), 3);
  // The open file's own -5 stays in the sum: -5 - 400 + 1500 = 1095. No name is chosen for this
  // kind; the entries are copied as a whole.
  EXPECT_DOUBLE_EQ(BankAccount().Transactions.Balance, -5 - 400 + 1500);

  const int before = BankAccount().Categories.Count();
  TCopyNamesModel categories(ckBankCategories);
  categories.Start();
  categories.ChooseFile("Other.ba3");
  ASSERT_FALSE(categories.Names().empty());
  // A category is listed as its code, a colon and its description, and that whole text is what
  // ChooseName takes.
  EXPECT_EQ(categories.Names().back(), "Zoo: Zoo visits");
  // The first category listed is a built-in one, and the open file has the same code. The copy is
  // refused, and the dialog can go on to another name.
  categories.ChooseName(categories.Names().front());
  EXPECT_FALSE(categories.Accept()) << "a built-in category's code is in use";
  EXPECT_THAT(Headings(), ElementsAre("Name Already Exists"));
  categories.ChooseName("Zoo: Zoo visits");
  ASSERT_TRUE(categories.Accept());
  EXPECT_EQ(BankAccount().Categories.Count(), before + 1);
}

TEST_F(CopyNamesTest, AFullListTakesWhatFitsAndSaysSoOnce) {
  TInstruments& types = Portfolio().Instruments;
  // Leaves exactly one free place, so of the three new types below one fits and two do not.
  while (types.Count() < TInstruments::kCapacity - 1) {
    types.InsertType(types.Count() + 1);
    // InsertType has raised Count() by one, so Rec(Count()) is the new type. The names differ from
    // one another and from the Extra types, which keeps any of them from being taken for a type
    // already held.
    types.Rec(types.Count()).Name = "Own " + std::to_string(types.Count());
  }
  TPortfolio other;
  other.Clear();
  for (const char* name : {"Extra A", "Extra B", "Extra C"}) {
    other.Instruments.InsertType(other.Instruments.Count() + 1);
    other.Instruments.Rec(other.Instruments.Count()).Name = name;
  }
  WriteBytes(In(fkPortfolio, "Types.ac7"), PortfolioFileBytes(other, {}).Bytes);

  TCopyNamesModel copy(ckSecurityTypes);
  copy.Start();
  copy.ChooseFile("Types.ac7");
  EXPECT_EQ(copy.Names().back(), "Extra C");
  copy.SetAllEntries(true);
  copy.Accept();
  EXPECT_EQ(types.Count(), TInstruments::kCapacity);
  // Types are taken in the order of the other file, so Extra A gets the last place. The message
  // counts 1 new type, which shows that the types both files have were not added again.
  EXPECT_EQ(types.Rec(types.Count()).Name, "Extra A");
  // One message for the whole copy, although two types were turned away.
  ASSERT_THAT(Headings(), ElementsAre("Portfolio File Full"));
  EXPECT_EQ(ui_.messages[0].text,
            "The Portfolio file is now full.\r\r1 new security types added.\r\r"
            "No room for any more security types.");
}

TEST_F(CopyNamesTest, TheOpenFileIsRefusedWhereverItIsReachedAndItsNamesakeElsewhereIsNot) {
  // Puts a file at the very path the fixture registered as open, so that choosing it from the list
  // is possible.
  WriteOtherPortfolio(In(fkPortfolio, "Open.ac7"));
  const fs::path elsewhere = root_ / "Elsewhere";
  fs::create_directories(elsewhere);
  WriteOtherPortfolio(elsewhere / "Open.ac7");
  // Link leads to the folder of the open file, so the two paths differ as text and yet reach one
  // file. Comparing the path texts would miss that.
  fs::create_directory_symlink(DataPaths[fkPortfolio], root_ / "Link");

  TCopyNamesModel copy(ckSecurities);
  copy.Start();
  copy.ChooseFile("Open.ac7");
  copy.SetAllEntries(true);
  EXPECT_FALSE(copy.Accept());
  EXPECT_EQ(copy.RefusedField(), TCopyField::Files);

  ui_.QueueFileName({(root_ / "Link" / "Open.ac7").string()});
  ASSERT_TRUE(copy.Browse());
  copy.SetAllEntries(true);
  EXPECT_FALSE(copy.Accept()) << "the same file through another folder";
  EXPECT_THAT(Headings(), ElementsAre("Cannot Copy", "Cannot Copy"));

  // Same file name, different folder: this one may be copied, so the name alone must not decide.
  ui_.QueueFileName({(elsewhere / "Open.ac7").string()});
  ASSERT_TRUE(copy.Browse());
  copy.SetAllEntries(true);
  EXPECT_TRUE(copy.Accept());
  EXPECT_THAT(SecurityNames(), ElementsAre("Acme", "Bolt"));
}

TEST_F(CopyNamesTest, AFileOfAnotherKindIsNamedAndOneThatCannotBeReadCopiesNothing) {
  // Each file has the extension and folder of one kind and the contents of another, so both get
  // listed and the contents have to give them away.
  WriteOtherBank(In(fkPortfolio, "Bank.ac7"));
  WriteOtherPortfolio(In(fkBank, "Shares.ba3"));
  WriteBytes(In(fkPortfolio, "Cut.ac7"), "TW");

  TCopyNamesModel securities(ckSecurities);
  securities.Start();
  securities.ChooseFile("Bank.ac7");
  EXPECT_THAT(securities.Names(), IsEmpty());
  // The heading names the kind that was wanted, not the kind that was found.
  EXPECT_THAT(Headings(), ElementsAre("Not Portfolio File"));

  TCopyNamesModel bank(ckBankTransactions);
  bank.Start();
  bank.ChooseFile("Shares.ba3");
  EXPECT_FALSE(bank.Accept());
  EXPECT_THAT(Headings(), ElementsAre("Not Portfolio File", "Not Bank File"));

  ui_.messages.clear();
  // Only two bytes long, so it cannot be read as a Portfolio. The names stay empty, and OK with
  // All Entries ticked must still leave both the securities and the bank entries as they were.
  securities.ChooseFile("Cut.ac7");
  EXPECT_THAT(securities.Names(), IsEmpty());
  securities.SetAllEntries(true);
  securities.Accept();
  EXPECT_THAT(SecurityNames(), ElementsAre("Acme"));
  EXPECT_EQ(BankAccount().Transactions.Count(), 1);
}

TEST_F(CopyNamesTest, ListingLeavesTheOpenFilesAndTheOptionsAsTheyWere) {
  WriteOtherPortfolio(In(fkPortfolio, "Other.ac7"));
  WriteOtherCompanies(In(fkCompanies, "Other" + DottedExtension(fkCompanies)));
  WriteOtherBank(In(fkBank, "Other.ba3"));
  // Set after the other files are written and before the state is taken. A listing that loaded tax
  // rates over the current ones would then show up as a difference.
  TaxRates.VAT = 3.5;
  const test::ProgramState before = test::ProgramState::Take();

  struct Listing {
    int kind;
    std::string file;
  };
  // The state is compared after each kind of listing, so a change is reported with the kind that
  // caused it. Names must be non-empty too, or a listing that read nothing would pass.
  for (const Listing& listing :
       {Listing{ckSecurities, "Other.ac7"}, Listing{ckSecurityTypes, "Other.ac7"},
        Listing{ckCompanyNames, "Other" + DottedExtension(fkCompanies)},
        Listing{ckCompanyPrices, "Other" + DottedExtension(fkCompanies)},
        Listing{ckBankCategories, "Other.ba3"}}) {
    TCopyNamesModel copy(listing.kind);
    copy.Start();
    copy.ChooseFile(listing.file);
    EXPECT_FALSE(copy.Names().empty()) << listing.kind;
    EXPECT_THAT(test::ProgramState::Take().DifferencesFrom(before), IsEmpty()) << listing.kind;
  }
  // Reading another file must not make the open Portfolio count as saved, or its changes could be
  // lost without a question.
  EXPECT_FALSE(Current(fkPortfolio).Saved);
}

TEST_F(CopyNamesTest, CompanyPricesGoToTheirDialogOneNameOrAllAfterTheQuestion) {
  WriteOtherCompanies(In(fkCompanies, "Other" + DottedExtension(fkCompanies)));
  const std::string file = "Other" + DottedExtension(fkCompanies);
  FakePricesTarget target;
  TCopyNamesModel copy(ckCompanyPrices);
  // For this kind Accept hands the file and names to the target and does not copy the prices
  // itself, so the target is set before Accept is called.
  copy.PricesTarget = &target;
  copy.Start();
  copy.ChooseFile(file);
  copy.ChooseName("Crane");
  // A single name goes through without a question; no answer has been queued for it.
  EXPECT_TRUE(copy.Accept());

  copy.SetAllEntries(true);
  ui_.QueueAnswer(mrNo);
  EXPECT_FALSE(copy.Accept()) << "No leaves the dialog open";
  ui_.QueueAnswer(mrYes);
  EXPECT_TRUE(copy.Accept());
  // Two lines for three calls of Accept: after No the target was not called. The question itself
  // was asked both times, as the two headings show.
  EXPECT_THAT(target.log, ElementsAre(file + " Crane", file + " all: Acme Crane"));
  ASSERT_THAT(Headings(), ElementsAre("Copy Company Names", "Copy Company Names"));
  EXPECT_EQ(ui_.messages[0].text,
            "This will:\r      -  Copy all names\r      -  Copy all dates and prices\r\r"
            "This will not:\r      -  Ask before adding a new name\r      -  Ask before adding "
            "a new date\r\rDo you want to continue with the copying?");
}

// A history is offered only if prices are being copied and the current source has a HistsLocation.
// Source 1 has one and source 2 does not, though both use the same method. With CurrentSource at
// 0, or when copying names, nothing is offered.
TEST_F(CopyNamesTest, HistoryIsOfferedOnlyForPricesFromASourceWithHistories) {
  MasterFiles.Clear();
  // Sources are numbered from 1 here, which leaves 0 free as a CurrentSource that is neither of
  // the two.
  MasterFiles.Count = 2;
  MasterFiles.Sources[1].Name = "Feed";
  MasterFiles.Sources[1].Method = dmInternet;
  MasterFiles.Sources[1].HistsLocation = "/hist";
  MasterFiles.Sources[2].Name = "Plain";
  MasterFiles.Sources[2].Method = dmInternet;
  struct Case {
    int kind;
    int source;
    bool shown;
  };
  for (const Case& c : {Case{ckCompanyPrices, 1, true}, Case{ckCompanyPrices, 2, false},
                        Case{ckCompanyPrices, 0, false}, Case{ckCompanyNames, 1, false}}) {
    MasterFiles.CurrentSource = c.source;
    EXPECT_EQ(TCopyNamesModel(c.kind).ShowsHistory(), c.shown) << c.kind << " " << c.source;
  }
  MasterFiles.CurrentSource = 1;
  // The hint ends with the name of the current source, so the source is set back to 1 after the
  // loop.
  EXPECT_EQ(TCopyNamesModel(ckCompanyPrices).HistoryHint(),
            "Download price history of share from Feed");
}

}  // namespace
}  // namespace tw
