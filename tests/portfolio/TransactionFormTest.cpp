// The Transaction dialog's rules without the dialog: what its fields do to
// the record and what OK changes in the Portfolio.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "data/Companies.h"
#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "portfolio/TransactionForm.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "settings/OptOperation.h"
#include "shell/DataDocuments.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

// Gives each test a Portfolio with one security priced at 250, a temporary folder of three Bank
// files, one broker charging a fixed 12.50, and a form bound to that Portfolio. The form's
// callbacks are replaced, so opening or choosing a Companies file needs neither a dialog nor a
// real file. Data paths, dealing costs and Companies are shared by the whole program, so the
// constructor sets up what it needs of them.
class TransactionFormTest : public test::PortfolioTestBase {
 protected:
  TransactionFormTest() {
    p.Clear();
    acme = test::AddSecurity(p, "Acme", "ACME", 250);
    DataPaths[fkBank] = banks_.path().string();
    for (const char* name : {"Current.ba3", "SixteenCharsName.ba3", "Other.ba3"})
      test::WriteBytes(banks_ / name, "BA3\r\n");
    // The flag is read at each call, so a test can switch matching files on or off halfway
    // through.
    form.UseMatchingFiles = [this] { return matching; };
    form.OpenMatchingFile = [] { return LoadCompanies(); };
    // Counting the calls lets a test prove that the user was not asked for a Companies file.
    form.ChooseCompaniesFile = [this] {
      ++companiesChosen;
      return LoadCompanies();
    };
    // The list is emptied first so that this broker is basis 1, the one a test picks with
    // ChooseBasis(1).
    DealCosts.Clear();
    TDealCostRec broker;
    broker.Name = "Cheap";
    broker.Basis = 'F';
    broker.Rate = {12.5};
    DealCosts.AddBroker(broker);
  }
  // Companies outlives the fixture, so names added by one test would otherwise be found by the
  // next.
  ~TransactionFormTest() override { Companies().Clear(); }

  // Stands in for opening a file: it leaves an empty Companies marked as loaded and reports
  // success. Names added earlier are lost, which matters to a test that prepares some.
  static bool LoadCompanies() {
    Companies().Clear();
    test::EditCurrent(fkCompanies, [](TCurrentFile& file) {
      file.Loaded = true;
      file.Name = "Matching";
    });
    return true;
  }

  // Fills the fields of a new transaction as the user would.
  void Enter(char type, const std::string& name, double price, double number,
             const std::string& bank) {
    TTransactionRec blank;
    ClearTransactionRecord(blank);
    // Prepare comes first because it starts the form on a new record. The security goes in before
    // the price and number, since its price unit enters into the net.
    form.Prepare(imAdd, blank);
    form.ChooseType(type);
    form.SecurityTextChanged(name);
    form.SecurityLeft(name);
    form.DateLeft("10Jan13");
    form.Amounts.PriceTyped(price);
    form.Amounts.NumberTyped(number);
    form.BankChoice();
    form.ChooseBank(bank);
  }

  TPortfolio p;
  int acme = 0;
  test::TempDir banks_;
  // Declared after p, to which it is bound, so p is built first and destroyed last.
  TTransactionForm form{p};
  bool matching = false;
  int companiesChosen = 0;
};

TEST_F(TransactionFormTest, APurchaseAndASaleOf1000At250pAreStoredWithTheirSigns) {
  struct Case {
    char type;
    double number, total;
    const char* bank;
  };
  // The same entries are made for all three types, so the differences in the stored record come
  // from the type alone. The scrip issue ends with no Bank file although one was chosen.
  for (const Case c : {Case{'B', 1000, 2500, "Current"}, Case{'S', -1000, -2500, "Current"},
                       Case{'C', 1000, 0, "-"}}) {
    SCOPED_TRACE(c.type);
    Enter(c.type, "Acme", 250, 1000, "Current.ba3");
    // The net on the form is 2,500 even for the scrip issue, whose stored price and total become 0
    // in Accept.
    EXPECT_DOUBLE_EQ(form.Amounts.Net, 2500);
    EXPECT_TRUE(form.Validate().Passed());
    form.Accept();
    EXPECT_EQ(form.Rec.TransType, c.type);
    EXPECT_DOUBLE_EQ(form.Rec.Number, c.number);
    EXPECT_DOUBLE_EQ(form.Rec.Total, c.total);
    EXPECT_EQ(form.Rec.LinkedFile, c.bank);
    EXPECT_EQ(form.Rec.BankDateText, "10Jan13");
    if (c.type == 'C') EXPECT_DOUBLE_EQ(form.Rec.Price, 0);
  }
  // Current is not associated: asked for each type that posts, answered No.
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[0].heading, "Associated Bank Files");
  // The answer No leaves the file unassociated, and that is why the sale asks again after the
  // purchase did.
  EXPECT_EQ(p.BankFiles.Count(), 0);
}

TEST_F(TransactionFormTest, EnterWalksTheShownFieldsOfTheTypeInOrder) {
  using F = TTransactionForm::TEnterField;
  // The fields from the type to OK, Enter after Enter.
  const auto walk = [this](bool numberIsZero) {
    std::string fields;
    // Each letter stands at the position of its enumerator, so a change to the enum's order needs
    // the same change in the string. The loop ends when NextOnEnter reaches OK.
    for (F f = F::efType; f != F::efOk; f = form.NextOnEnter(f, numberIsZero))
      fields += "YSEDRBPMNTKF"[f];
    return fields;
  };
  struct Case {
    char type;
    const char* security;
    bool numberIsZero;
    // tYpe, Security, Edit..., Date, Reference, Basis, Price, nuMber, Net,
    // Total, banK, portFolio
    const char* fields;
  };
  // Net (N) is visited just for the purchase whose number is zero; with a number present Enter
  // passes over it. Edit (E) appears for Newco, which the Portfolio does not hold. The rights
  // issue skips the basis, and the scrip dividend has no Bank list.
  const Case cases[] = {
      {'B', "Acme", true, "YSDRBPMNTK"}, {'B', "Acme", false, "YSDRBPMTK"},
      {'S', "Acme", false, "YSDRBPMTK"}, {'C', "Acme", false, "YSDRM"},
      {'R', "Acme", true, "YSDRPMTK"},   {'N', "Acme", false, "YSDRM"},
      {'D', "Acme", false, "YSDRPMT"},   {'B', "Newco", false, "YSEDRBPMTK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.type) + c.security + (c.numberIsZero ? " number 0" : ""));
    Enter(c.type, c.security, 250, 1000, "Current.ba3");
    EXPECT_EQ(walk(c.numberIsZero), c.fields);
  }
  Enter('B', "Acme", 250, 1000, "Current.ba3");
  // The mode is changed without Prepare, so the entered values stay. A delete leaves out the
  // basis.
  form.Mode = imDelete;
  EXPECT_EQ(walk(false), "YSDRPMTK");
  // A record transferred in names its donor Portfolio in the Bank list's place.
  TTransactionRec in = form.Rec;
  // A transfer date is what marks the record as transferred in, so the walk ends at F instead of
  // K.
  in.TransferDate = "05Feb13";
  form.Prepare(imDelete, in);
  EXPECT_EQ(walk(false), "YSDRPMTF");
}

TEST_F(TransactionFormTest, LeavingTheBoxDropsLeadingSpacesAndKeepsWhatWasSaidOfANewName) {
  // The name is found without regard to case, yet the box keeps the text as typed, less its
  // leading space.
  Enter('S', " acme", 250, 1000, "- None -");
  EXPECT_EQ(form.SecurityText, "acme");
  EXPECT_EQ(form.Rec.Security, acme);
  EXPECT_FALSE(form.NewSecurity);
  EXPECT_EQ(form.Type(), 'S');

  Enter('B', "Newco", 250, 1000, "- None -");
  ASSERT_TRUE(form.NewSecurity);
  // The form's own copy is described further and handed back, as the Edit dialog would do. The new
  // unit must reach Amounts as well: 250 x 1,000 / 1 = 250,000.
  TSecurityRec described = form.Security;
  described.Code = "NEW";
  described.PriceUnit = 1;
  form.SecurityEdited(described);
  // Leaving the box again with an unchanged name must not start the description afresh.
  form.SecurityLeft("Newco");
  EXPECT_EQ(form.Security.Code, "NEW");
  EXPECT_EQ(form.Amounts.PriceUnit, 1);
  EXPECT_DOUBLE_EQ(form.Amounts.Net, 250000) << "priced in pounds";
  // A code picked for the name is taken.
  form.NamePicked("Newco", "NWC");
  EXPECT_EQ(form.Security.Code, "NWC");
  // Another name typed is another security.
  form.NameTyped();
  form.SecurityTextChanged("Newco Two");
  form.SecurityLeft("Newco Two");
  EXPECT_EQ(form.Security.Name, "Newco Two");
  EXPECT_EQ(form.Security.Code, "");
  // The unit of 1 belonged to the earlier name, so the new one starts again at 100.
  EXPECT_EQ(form.Amounts.PriceUnit, 100);
}

TEST_F(TransactionFormTest, ATransferredRecordShowsItsDonorPortfolioAndKeepsIt) {
  test::TempDir portfolios;
  DataPaths[fkPortfolio] = portfolios.path().string();
  for (const char* name : {"Donor.ac7", "Other.ac7"}) test::WriteBytes(portfolios / name, "");
  // File lists count from 1. Associating a file other than the donor shows that an association
  // alone does not narrow the list.
  p.PortfolioFiles.InsertFile(1);
  p.PortfolioFiles.Rec(1).FileName = "Other";
  TTransactionRec in;
  ClearTransactionRecord(in);
  in.TransType = 'B';
  in.Security = acme;
  in.DateText = "05Feb13";
  in.DateSerial = DateTextToSerial("05Feb13");
  in.TransferDate = "05Feb13";
  in.LinkedFile = "Donor";
  in.Number = 100;
  in.Price = 250;
  in.Total = 250;
  // A loaded Bank file is one the form could propose, so its absence from LinkedFile below means
  // something.
  form.LoadedBank = "Current";

  form.Prepare(imDelete, in);
  EXPECT_TRUE(form.TransferShown());
  EXPECT_FALSE(form.BankShown());
  EXPECT_EQ(form.Rec.LinkedFile, "Donor") << "no Bank file proposed";
  // The donor is not associated: every Portfolio file is listed.
  const TFileChoice choice = form.PortfolioChoice();
  // Read after PortfolioChoice, which has by then listed the files beyond the associated ones.
  EXPECT_FALSE(form.AssociatedPortfoliosOnly);
  EXPECT_EQ(choice.Items, (std::vector<std::string>{"- None -", "Donor.ac7", "Other.ac7"}));
  // Positions in the choice count from 0, with "- None -" first, so 1 is the donor.
  EXPECT_EQ(choice.Selected, 1);
  form.Accept();
  EXPECT_EQ(form.Rec.LinkedFile, "Donor");
  EXPECT_EQ(form.Rec.TransferDate, "05Feb13");
  EXPECT_DOUBLE_EQ(form.Rec.Total, 250);
  // A delete offers no association, even though the donor is not in the list.
  EXPECT_TRUE(ui_.messages.empty());

  // Taken as an edit, the donor is offered to the associated Portfolio files.
  ui_.QueueAnswer(mrYes);
  form.Prepare(imEdit, in);
  form.Accept();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Associated Portfolio Files");
  EXPECT_NE(ui_.messages[0].text.find("This Portfolio file [Donor.ac7]"), std::string::npos);
  // The answer Yes adds the donor behind the file already there.
  ASSERT_EQ(p.PortfolioFiles.Count(), 2);
  EXPECT_EQ(p.PortfolioFiles.Rec(2).FileName, "Donor");
  EXPECT_EQ(p.BankFiles.Count(), 0);
}

TEST_F(TransactionFormTest, ATypedTotalWorksOutTheLargestNumberItPays) {
  // The number is left at 0 on purpose: with a number present, a typed total would change the
  // dealing costs instead.
  Enter('B', "Acme", 250, 0, "- None -");
  form.ChooseBasis(1);
  EXPECT_EQ(form.Amounts.TotalTyped(2600), TTransactionAmounts::TTotalResult::NumberWorkedOut);
  const double n = form.Amounts.Number;
  EXPECT_EQ(n, 1035);  // 1,035 x 250p + 12.50 = 2,600.00
  // These two lines state the rule itself: the number is the largest whose total stays within the
  // typed one. One share more would cost 2,602.50.
  EXPECT_LE(form.Amounts.TotalOf(n), 2600);
  EXPECT_GT(form.Amounts.TotalOf(n + 1), 2600);
  form.Accept();
  EXPECT_DOUBLE_EQ(form.Rec.Total, 2600);
}

TEST_F(TransactionFormTest, OKNamesTheFirstRequiredFieldLeftEmpty) {
  TTransactionRec foreign;
  ClearTransactionRecord(foreign);
  // The form does not count this letter as a chosen type, so the type is reported as the empty
  // field although the record has one.
  foreign.TransType = 'A';
  foreign.Security = acme;
  foreign.DateText = "01Jan13";
  form.Prepare(imEdit, foreign);
  TItemCheck check = form.Validate();
  EXPECT_EQ(check.Field, TTransactionForm::tfType);
  EXPECT_EQ(check.StandardWarning, kIncompleteInformation);
  form.ChooseType('S');
  EXPECT_TRUE(form.Validate().Passed());
  // The type is valid by now, so the check gets as far as the security.
  form.SecurityTextChanged("");
  EXPECT_EQ(form.Validate().Field, TTransactionForm::tfSecurity);
  form.Prepare(imDelete, foreign);
  EXPECT_TRUE(form.Validate().Passed()) << "a delete asks for nothing";
}

// A new security whose name the Companies file holds already changes
// nothing there, so the file must not count as modified.
TEST_F(TransactionFormTest, ANameTheCompaniesFileHoldsLeavesItUnmodified) {
  matching = true;
  LoadCompanies();
  Companies().AddName("Newco", "NEW", 100);
  // The fixture's callback would empty Companies and lose the name just added, so this one leaves
  // the contents alone.
  form.OpenMatchingFile = [] { return true; };
  for (const char* name : {"NEWCO", "Otherco"}) {
    SCOPED_TRACE(name);
    // Reset on each pass, so that the flag tells what this Accept did and not the one before.
    test::EditCurrent(fkCompanies, [](TCurrentFile& file) { file.Saved = true; });
    Enter('B', "", 100, 10, "- None -");
    form.NameTyped();
    form.SecurityTextChanged(name);
    form.SecurityLeft(name);
    ASSERT_TRUE(form.NewSecurity);
    form.Accept();
    // NEWCO matches the stored Newco despite its case, so one name remains and the file stays
    // saved. Otherco becomes the second name and marks the file as modified.
    const bool held = std::string(name) == "NEWCO";
    EXPECT_EQ(Current(fkCompanies).Saved, held);
    EXPECT_EQ(Companies().Prices->NameCount, held ? 1 : 2);
  }
}

// Follows three ways a new security can arise. A typed name goes into the matching Companies file
// without a question, a picked name goes into the Portfolio alone, and a typed name without
// matching files brings up a question first.
TEST_F(TransactionFormTest, ANewTypedNameGoesToTheMatchingCompaniesFileAndAPickedOneNever) {
  matching = true;
  Enter('B', "", 100, 10, "- None -");
  form.NameTyped();
  form.SecurityTextChanged("Newco");
  form.SecurityLeft("Newco");
  EXPECT_TRUE(form.NewSecurity);
  form.Accept();
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(Companies().IndexOfName("Newco"), 1);
  EXPECT_EQ(p.Securities.Count(), 2);
  EXPECT_EQ(p.Securities.Rec(form.Rec.Security).Name, "Newco");
  // The security had no price of its own, so it takes that of its first transaction.
  EXPECT_DOUBLE_EQ(p.Securities.Rec(form.Rec.Security).Price, 100) << "the first price";

  // Emptied so that the 0 below, which means not found, speaks for the picked name alone.
  Companies().Clear();
  Enter('B', "", 100, 10, "- None -");
  form.NamePicked("Pickedco", "PCK");
  form.Accept();
  EXPECT_EQ(Companies().IndexOfName("Pickedco"), 0);
  EXPECT_EQ(p.Securities.Rec(form.Rec.Security).Code, "PCK");

  // Without matching files a typed name is offered; No adds it to the
  // Portfolio only.
  matching = false;
  ui_.QueueAnswer(mrNo);
  Enter('B', "", 100, 10, "- None -");
  form.NameTyped();
  form.SecurityLeft("Thirdco");
  form.Accept();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "New Security Name");
  EXPECT_NE(ui_.messages[0].text.find("Name: Thirdco"), std::string::npos);
  // The answer No ends the matter before a Companies file is asked for.
  EXPECT_EQ(companiesChosen, 0);
  // Acme, Newco, Pickedco and Thirdco: refusing the Companies file does not keep the name out of
  // the Portfolio.
  EXPECT_EQ(p.Securities.Count(), 4);
}

// The program's own files: a Portfolio saved, then changed, and no
// Companies file of its name yet. OK on a new name makes that file with
// the name alone, and leaves the Portfolio on disc for the user to save.
TEST_F(TransactionFormTest, ANewNameStartsTheMatchingCompaniesFileWithoutSavingThePortfolio) {
  test::TempDir data;
  for (int kind : {fkPortfolio, fkCompanies}) {
    DataPaths[kind] = (data / std::to_string(kind)).string();
    std::filesystem::create_directories(DataPaths[kind]);
  }
  TSelectedList lists;
  TDataDocuments documents{lists};
  // The program keeps a plain pointer to this local object, so it has to be cleared before the
  // test ends.
  GenSwitch().Documents = &documents;
  MiscOper.MatchingFiles = true;
  MasterFiles.CurrentSource = 0;
  GenSwitch().Files.SetCurrentFile(fkPortfolio, "Smith", "");
  // The saved bytes are the baseline. The change to the dealing costs that follows exists in
  // memory alone, and any write of the Portfolio would show up as a difference.
  ASSERT_TRUE(GenSwitch().Saver.SaveFile(fkPortfolio));
  const auto portfolioFile = std::filesystem::path(DataPaths[fkPortfolio]) / "Smith.ac7";
  const std::string saved = test::ReadBytes(portfolioFile);
  Portfolio().TotalDealingCosts = 12.5;
  GenSwitch().FileModified(fkPortfolio);

  // A form of its own, because the fixture's form works on another Portfolio and has its callbacks
  // replaced.
  TTransactionForm own(Portfolio());
  TTransactionRec blank;
  ClearTransactionRecord(blank);
  own.Prepare(imAdd, blank);
  own.NameTyped();
  own.SecurityTextChanged("Kestlewick Mining");
  own.SecurityLeft("Kestlewick Mining");
  own.DateLeft("10Jan13");
  own.Amounts.PriceTyped(182.5);
  own.Amounts.NumberTyped(1500);
  own.Accept();

  // Read back from disc into a separate object, which proves that the file was written and not
  // just filled in memory.
  TCompanies written;
  ASSERT_TRUE(
      written.Load(std::filesystem::path(DataPaths[fkCompanies]) / "Smith.pr7", lists).Status.ok());
  ASSERT_EQ(written.Prices->NameCount, 1);
  EXPECT_EQ(written.Prices->Names[1].Name, "Kestlewick Mining");
  EXPECT_EQ(test::ReadBytes(portfolioFile), saved);
  // The Portfolio still counts as modified, so its pending change and the new security have yet to
  // be saved.
  EXPECT_FALSE(Current(fkPortfolio).Saved);
  EXPECT_EQ(Portfolio().Securities.Rec(own.Rec.Security).Name, "Kestlewick Mining");
  // Both documents are cleared while the pointer is still set, as they are shared with later
  // tests.
  for (int kind : {fkPortfolio, fkCompanies}) documents.Clear(kind);
  GenSwitch().Documents = nullptr;
}

// Two securities of one name and two types: each entry of the list is its
// own security, and leaving the box (or the text changing to the same
// name) keeps the one chosen.
TEST_F(TransactionFormTest, EachOfTwoSameNamedSecuritiesTakesItsOwnTransactions) {
  const int shares = test::AddSecurity(p, "Kestrel", "KST", 100);
  const int gilt = test::AddSecurity(p, "Kestrel", "KST2", 100);
  // The type is what sets the two apart beyond their codes, and it is checked again after Accept.
  p.Securities.Rec(shares).SecurityType = 1;
  p.Securities.Rec(gilt).SecurityType = 2;
  for (int security : {shares, gilt}) {
    SCOPED_TRACE(security);
    Enter('B', "", 100, 10, "- None -");
    form.ChooseSecurity(security);  // listed in record order here
    // Looking up this text by name could lead to just one of the two securities, so the one
    // already chosen has to win while its name still matches.
    form.SecurityTextChanged("KESTREL");
    form.SecurityLeft("KESTREL");
    EXPECT_FALSE(form.NewSecurity);
    EXPECT_EQ(form.SecurityPos(), security);
    form.Accept();
    EXPECT_EQ(form.Rec.Security, security);
    EXPECT_EQ(p.Securities.Rec(security).SecurityType, security == shares ? 1 : 2);
  }
  // Acme and the two Kestrels: no pass has created another security.
  EXPECT_EQ(p.Securities.Count(), 3);
}

// A sale proposes the holding of each security the user passes in the
// list, until the user gives a number of their own.
TEST_F(TransactionFormTest, ASaleProposesTheHoldingOfEachSecurityChosenUntilANumberIsTyped) {
  p.Securities.Rec(acme).Holding = 1500;
  const int delmont = test::AddSecurity(p, "Delmont", "DLM", 100);
  p.Securities.Rec(delmont).Holding = 300;
  const int gone = test::AddSecurity(p, "Sold Out", "SLD", 100);
  // A holding below zero must not be proposed as a number to sell; the step for it expects 0.
  p.Securities.Rec(gone).Holding = -5;
  // Listed in record order here.
  const auto choose = [this](int security) {
    // The security is captured by value because the step runs long after this call has returned.
    return [this, security] { form.ChooseSecurity(security); };
  };
  // Typing differs from choosing from the list: the form is first told that the name is typed and
  // then given the text.
  const auto typeName = [this](const char* name) {
    return [this, name] {
      form.NameTyped();
      form.SecurityTextChanged(name);
    };
  };
  // One user action and the number expected straight after it.
  struct Step {
    const char* what;
    std::function<void()> act;
    double number;
  };
  // The steps share one form, so their order matters. Until a number is typed, the proposal
  // follows the security and drops to 0 when the text matches none or the type is a purchase. A
  // part payment proposes the holding as a sale does. Once 250 is typed, neither another security
  // nor a new name replaces it.
  const Step steps[] = {
      {"Sell", [this] { form.ChooseType('S'); }, 0},
      {"Acme", choose(acme), 1500},
      {"Delmont", choose(delmont), 300},
      {"a holding below 0", choose(gone), 0},
      {"Acme again", choose(acme), 1500},
      {"Delmont typed", typeName("Delmont"), 300},
      {"a name part typed", typeName("Delm"), 0},
      {"a new name", [this] { form.SecurityLeft("Delm"); }, 0},
      {"Sell again", [this] { form.ChooseType('S'); }, 0},
      {"Acme once more", choose(acme), 1500},
      {"Buy", [this] { form.ChooseType('B'); }, 0},
      {"Part payment", [this] { form.ChooseType('P'); }, 1500},
      {"Sell", [this] { form.ChooseType('S'); }, 1500},
      {"a number typed", [this] { form.Amounts.NumberTyped(250); }, 250},
      {"Delmont keeps it", choose(delmont), 250},
      {"a new name keeps it", [this] { form.SecurityLeft("Newco"); }, 250},
  };
  TTransactionRec blank;
  ClearTransactionRecord(blank);
  form.Prepare(imAdd, blank);
  // At 200p each share is worth 2.00, which is why the net is expected to be twice the number in
  // every step.
  form.Amounts.PriceTyped(200);
  for (const Step& step : steps) {
    step.act();
    EXPECT_DOUBLE_EQ(form.Amounts.Number, step.number) << step.what;
    EXPECT_DOUBLE_EQ(form.Amounts.Net, step.number * 2) << step.what;
  }

  // A number worked out from a typed total is the user's too, and so is
  // the number of a stored sale.
  form.Prepare(imAdd, blank);
  form.ChooseType('S');
  form.Amounts.PriceTyped(200);
  // 1,000 at 2.00 a share makes 500, and choosing Acme afterwards does not put its holding of
  // 1,500 in that place.
  form.Amounts.TotalTyped(1000);
  form.ChooseSecurity(acme);
  EXPECT_DOUBLE_EQ(form.Amounts.Number, 500);
  TTransactionRec sale = blank;
  sale.TransType = 'S';
  sale.Security = acme;
  sale.Number = -200;
  form.Prepare(imEdit, sale);
  form.ChooseSecurity(delmont);
  // The stored -200 is shown as 200, and Delmont's holding of 300 does not replace it.
  EXPECT_DOUBLE_EQ(form.Amounts.Number, 200);
}

TEST_F(TransactionFormTest, TheBankListProposesAndKeepsASixteenCharacterNameWhole) {
  p.BankFiles.InsertFile(1);
  p.BankFiles.Rec(1).FileName = "SixteenCharsName";
  TTransactionRec record;
  ClearTransactionRecord(record);
  record.TransType = 'B';
  record.Security = acme;
  // Written in lower case, to show that the file is found regardless of case.
  record.LinkedFile = "sixteencharsname";
  form.Prepare(imEdit, record);
  const TFileChoice choice = form.BankChoice();
  EXPECT_TRUE(form.AssociatedBanksOnly);
  EXPECT_EQ(choice.Items, (std::vector<std::string>{"- None -", "SixteenCharsName.ba3"}));
  EXPECT_EQ(choice.Selected, 1);
  form.ChooseBank(choice.Items[1]);
  // The stored name takes the spelling of the list entry, without its extension and with all
  // sixteen characters.
  EXPECT_EQ(form.Rec.LinkedFile, "SixteenCharsName");
  // Adding proposes the first associated file.
  ClearTransactionRecord(record);
  form.Prepare(imAdd, record);
  // Prepare makes this proposal by itself; the list has not been asked for again.
  EXPECT_EQ(form.Rec.LinkedFile, "SixteenCharsName");
}

// Every Bank file a transaction can name: one whose name the Portfolio
// cannot spell is not offered.
TEST_F(TransactionFormTest, WithoutAssociatedFilesTheListShowsEveryBankFile) {
  test::WriteBytes(banks_ / "Łódź.ba3", "BA3\r\n");
  TTransactionRec record;
  ClearTransactionRecord(record);
  form.Prepare(imAdd, record);
  TFileChoice choice = form.BankChoice();
  EXPECT_FALSE(form.AssociatedBanksOnly);
  EXPECT_FALSE(choice.AssociatedOnly);
  EXPECT_EQ(choice.Items, (std::vector<std::string>{"- None -", "Current.ba3", "Other.ba3",
                                                    "SixteenCharsName.ba3"}));
  EXPECT_EQ(choice.Folder, banks_.path().string());
  // With no associated file there is nothing to narrow the list to, so the user gets a message.
  form.ToggleBankList();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Show only Associated Bank Files");
  // The associated files stay listed when the folder is missing.
  p.BankFiles.InsertFile(1);
  p.BankFiles.Rec(1).FileName = "Current";
  DataPaths[fkBank] = (banks_ / "gone").string();
  form.Prepare(imAdd, record);
  choice = form.BankChoice();
  // The entry comes from the Portfolio's own list and gets its extension there, as the folder
  // cannot be read.
  EXPECT_EQ(choice.Items, (std::vector<std::string>{"- None -", "Current.ba3"}));
  // The mark in front of the path tells the user that the folder was not found.
  EXPECT_EQ(choice.Folder, "(?) " + (banks_ / "gone").string());
}

TEST_F(TransactionFormTest, EditingAPurchaseDateTakesItsEqualisationAlong) {
  TTransactionRec purchase;
  ClearTransactionRecord(purchase);
  purchase.Security = acme;
  purchase.TransType = 'B';
  purchase.DateText = "01Mar12";
  purchase.DateSerial = DateTextToSerial("01Mar12");
  purchase.Time = 930;
  purchase.Number = 10;
  purchase.Price = 100;
  purchase.Total = 10;
  TTransactionRec q;
  ClearTransactionRecord(q);
  q.Security = acme;
  q.TransType = 'Q';
  q.PurchaseDate = "01Mar12";
  // An equalisation refers to its purchase by date and time. This one has both in common with the
  // purchase above, while otherQ differs in the time alone.
  q.PurchaseSerial = purchase.DateSerial;
  q.PurchaseTime = 930;
  TTransactionRec otherQ = q;
  otherQ.PurchaseTime = 1000;
  for (const TTransactionRec& t : {purchase, q, otherQ}) {
    // Inserting at Count() + 1 appends, and Count() then points at the new record. The purchase is
    // record 1, its equalisation 2 and the other one 3.
    p.Transactions.InsertTransaction(p.Transactions.Count() + 1);
    p.Transactions.Rec(p.Transactions.Count()) = t;
  }
  form.Prepare(imEdit, purchase);
  form.DateLeft("02Mar12");
  form.Accept();
  // Accept changes the linked record inside the Portfolio. Text and serial have to move together,
  // or the equalisation would no longer agree with its purchase.
  EXPECT_EQ(p.Transactions.Rec(2).PurchaseDate, "02Mar12");
  EXPECT_EQ(p.Transactions.Rec(2).PurchaseSerial, DateTextToSerial("02Mar12"));
  EXPECT_EQ(p.Transactions.Rec(3).PurchaseDate, "01Mar12") << "another purchase's";
}

}  // namespace
}  // namespace tw
