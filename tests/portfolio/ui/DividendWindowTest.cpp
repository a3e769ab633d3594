// The dividends window and the Dividend dialog on the offscreen platform:
// the columns a width shows, the Total button, the dialog's amounts, Bank
// list and modes, and a new dividend reaching an open Bank window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "base/UiPort.h"
#include "controls/DataGridCell.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/NumberEdit.h"
#include "data/BankFile.h"
#include "data/PortfolioTestSupport.h"
#include "portfolio/ui/DividendDlg.h"
#include "portfolio/ui/EnterBankTransactions.h"
#include "portfolio/ui/EnterDividends.h"
#include "portfolio/ui/TotalDlg.h"
#include "services/Controllers.h"
#include "services/GenSwitch.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

// The fixture holds a portfolio with one security, Acme, whose type is taxed at 10 %, and an empty
// bank folder. Tests either drive a shown Dividend dialog directly or open the dividends window on
// the portfolio, the shared BankAccount() and a posting journal between them.
class DividendWindowTest : public test::PortfolioTestBase {
 protected:
  DividendWindowTest() {
    p.Clear();
    DataPaths[fkBank] = folder.path().string();
    ForgetCurrent(fkBank);
    BankAccount().Reset();
    acme = test::AddSecurity(p, "Acme", "ACME", 250);
    // A type stores the number of its rate, counted from 1, while TaxRate is indexed from 0.
    // Number 2 is therefore TaxRate[1], which the dialog calls Rate B.
    p.Instruments.Rec(1).DividendTaxRate = 2;
    TaxRates.TaxRate[1] = 10;
    p.Securities.Rec(acme).Holding = 1000;
  }
  // BankAccount() is shared by the whole program, so postings left in it would show up in the next
  // test.
  ~DividendWindowTest() override { BankAccount().Reset(); }

  // Shows the dialog without exec(), so a test can type into it step by step and read result()
  // after OK. The entry is loaded before the dialog is shown.
  std::unique_ptr<TDividendDlg> Dialog(int mode, const TDividendEntry& entry) {
    auto dialog = std::make_unique<TDividendDlg>(p);
    dialog->LoadEntry(entry, mode);
    dialog->show();
    dialog->activateWindow();
    QApplication::processEvents();
    return dialog;
  }
  // Makes a plain dividend for Acme, with the date as text and as serial number kept in step. The
  // bank name "-" stands for no bank file.
  TDividendEntry Ordinary(const std::string& bank = "-") const {
    TDividendEntry e;
    e.Rec.Security = acme;
    e.Rec.DateText = "15Mar13";
    e.Rec.DateSerial = DateTextToSerial("15Mar13");
    e.Rec.BankFile = bank;
    return e;
  }
  // Types as a user would. The amount is taken when the focus moves to next, and only then do the
  // other amounts follow.
  static void Type(TNumberEdit* edit, const char* text, QWidget* next) {
    edit->window()->activateWindow();
    QApplication::processEvents();
    edit->setFocus();
    QApplication::processEvents();
    edit->InnerEdit()->selectAll();
    QTest::keyClicks(edit->InnerEdit(), QString::fromUtf8(text));
    next->setFocus();
    QApplication::processEvents();
  }
  // Writes an empty account to the bank folder. This does not associate the file with the
  // portfolio; Associate() does that, and it writes no file, so a test can have either without the
  // other.
  void AddBankFile(const std::string& name) {
    TBankAccount account;
    account.Reset();
    test::WriteBytes(folder / (name + ".ba3"), BankFileBytes(account, {}).Bytes);
  }
  void Associate(const std::string& name) {
    p.BankFiles.InsertFile(p.BankFiles.Count() + 1);
    p.BankFiles.Rec(p.BankFiles.Count()).FileName = name;
  }

  test::TempDir folder;
  TPortfolio p;
  TBankPostingJournal journal{BankAccount(), DataPaths[fkPortfolio]};
  int acme = 0;
};

TEST_F(DividendWindowTest, TheColumnsFollowTheWidthWithAndWithoutForeignIncome) {
  TEnterDividends window(p, BankAccount(), journal);
  window.show();
  struct Case {
    bool fid;
    int width;
    int columns;
  };
  // The pairs stand on both sides of each step. With foreign income the columns go from 7 to 9
  // above 750 and to 10 above 820; without it they go from 7 to 8 above 700. The last rows switch
  // back and forth, so columns must also be taken away again.
  const Case cases[] = {{true, 750, 7},  {true, 751, 9},  {true, 820, 9},  {true, 821, 10},
                        {false, 700, 7}, {false, 701, 8}, {false, 900, 8}, {true, 1024, 10},
                        {false, 751, 8}, {true, 700, 7}};
  for (const Case& c : cases) {
    MiscPres.ShowFID = c.fid;
    window.resize(c.width, 600);
    // The setting and the width both have to be in place before the refresh.
    window.RefreshFromPortfolio();
    QApplication::processEvents();
    EXPECT_EQ(window.Grid().ColCount(), c.columns) << c.width << (c.fid ? " FID" : "");
  }
}

TEST_F(DividendWindowTest, TheRepaymentMarkStandsInItsOwnColumn) {
  test::AddDividend(p, acme, "01Feb13", 90);
  // Only the first dividend has an equalisation amount, so the mark must show in its row and leave
  // the next row's cell empty.
  p.Dividends.Rec(1).Equalisation = 12.5;
  test::AddDividend(p, acme, "01Mar13", 80);
  MiscPres.ShowFID = false;
  TEnterDividends window(p, BankAccount(), journal);
  window.resize(900, 600);
  window.show();
  window.RefreshFromDocument();
  const int row = window.Grid().HeaderRows();
  EXPECT_EQ(window.Grid().Cell(5, row), "Q");
  EXPECT_EQ(window.Grid().Cell(5, row + 1), "");
}

TEST_F(DividendWindowTest, TheTotalButtonEditsTheTotalAndMarksTheFileModified) {
  TEnterDividends window(p, BankAccount(), journal);
  int modified = 0;
  // Adds 1 only for the portfolio's kind, so the final count of 1 means marked once, and marks for
  // other files do not count.
  window.Model().Hooks.FileModified = [&](int kind) { modified += kind == fkPortfolio; };
  window.resize(900, 600);
  window.show();
  window.RefreshFromDocument();
  QToolButton* total = nullptr;
  for (QToolButton* button : window.findChildren<QToolButton*>())
    if (button->text() == "Total") total = button;
  ASSERT_NE(total, nullptr);
  // Set up before the click because the Total dialog is modal and the click does not return until
  // it closes.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TTotalDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Kind, TTotalDlg::kDividends);
    dialog->AmountEdit()->SetAmount(321.5);
    dialog->OkButton()->click();
  });
  QTest::mouseClick(total, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(p.Dividends.OrdinaryTotal, 321.5);
  EXPECT_EQ(modified, 1);
  EXPECT_TRUE(total->toolTip().contains(QString::fromUtf8("[currently \u00a3321.50]")));
}

TEST_F(DividendWindowTest, NetAndTaxTypedWorkOutTheOtherAmountsAtTheTypesRate) {
  auto dialog = Dialog(imAdd, Ordinary());
  // A net 90 at 10 % is 90 / 0.9 = 100 gross, so the tax is 10.
  Type(dialog->NetEdit(), "90", dialog->ReferenceEdit());
  EXPECT_DOUBLE_EQ(dialog->GrossEdit()->Amount(), 100);
  EXPECT_DOUBLE_EQ(dialog->TaxEdit()->Amount(), 10);
  // A typed tax keeps the gross and moves the net: 100 - 12 = 88. The rate is not applied again.
  Type(dialog->TaxEdit(), "12", dialog->ReferenceEdit());
  EXPECT_DOUBLE_EQ(dialog->GrossEdit()->Amount(), 100);
  EXPECT_DOUBLE_EQ(dialog->NetEdit()->Amount(), 88);
  EXPECT_TRUE(dialog->TaxEdit()->toolTip().contains("Rate B: 10%"));
  dialog->OkButton()->click();
  ASSERT_EQ(dialog->result(), mrOk);
  EXPECT_DOUBLE_EQ(dialog->Entry().Rec.NetDividend, 88);
  EXPECT_DOUBLE_EQ(dialog->Entry().Rec.TaxCredit, 12);
}

TEST_F(DividendWindowTest, AScripDividendsNewSharesGiveItsCashEquivalent) {
  // Starts with a bank file on purpose: a scrip dividend brings shares and no cash, so the file
  // must be "-" once OK is pressed.
  TDividendEntry scrip = Ordinary("A");
  scrip.Rec.Kind = 'C';
  // The date is emptied so that the one checked below can only come from the typing.
  scrip.Rec.DateText.clear();
  scrip.Rec.DateSerial = 0;
  auto dialog = Dialog(imAdd, scrip);
  // A date typed and left is taken, as the edit reads it.
  dialog->DateEdit()->setFocus();
  QApplication::processEvents();
  QTest::keyClicks(dialog->DateEdit(), "15/3/13");
  dialog->ReferenceEdit()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(dialog->Form.Entry.Rec.DateText, "15Mar13");
  EXPECT_TRUE(dialog->NewSharesGroup()->isVisibleTo(dialog.get()));
  EXPECT_FALSE(dialog->BankGroup()->isVisibleTo(dialog.get()));
  // The price is in pence: 200 shares at 150 are worth 300.00. That is the net amount, so the
  // gross is 300 / 0.9 = 333.33 and the tax 33.33.
  Type(dialog->NumberReceivedEdit(), "200", dialog->ReferenceEdit());
  Type(dialog->PriceEachEdit(), "150", dialog->ReferenceEdit());
  EXPECT_DOUBLE_EQ(dialog->NetEdit()->Amount(), 300);
  EXPECT_DOUBLE_EQ(dialog->TaxEdit()->Amount(), 33.33);
  EXPECT_DOUBLE_EQ(dialog->GrossEdit()->Amount(), 333.33);
  dialog->OkButton()->click();
  ASSERT_EQ(dialog->result(), mrOk);
  EXPECT_EQ(dialog->Entry().Rec.BankFile, "-");
  EXPECT_EQ(dialog->Entry().NumberReceived, 200);
  EXPECT_EQ(dialog->Entry().PriceEach, 150);
}

TEST_F(DividendWindowTest, ABankFileNotAssociatedIsOfferedUntilTwentyAre) {
  AddBankFile("Extra");
  // Runs once with room in the list of associated files and once with the list full. With one
  // file, OK asks whether to associate Extra, and the queued Yes adds it as the last record. With
  // twenty there is no room, so no question is asked and the dividend is still accepted.
  for (int associated : {1, 20}) {
    SCOPED_TRACE(associated);
    p.BankFiles.Clear();
    for (int n = 1; n <= associated; ++n) Associate("Bank" + std::to_string(n));
    // Messages from the first round must go, or the check for no message in the second would see
    // them.
    ui_.messages.clear();
    ui_.QueueAnswer(mrYes);
    auto dialog = Dialog(imEdit, Ordinary("Extra"));
    // Not among the associated files: the list shows the folder's.
    EXPECT_EQ(dialog->BankBox()->currentText(), "Extra.ba3");
    dialog->OkButton()->click();
    ASSERT_EQ(dialog->result(), mrOk);
    if (associated < TAssocFiles::kCapacity) {
      ASSERT_EQ(ui_.messages.size(), 1u);
      EXPECT_EQ(ui_.messages[0].heading, "Associate Bank File");
      EXPECT_EQ(p.BankFiles.Rec(p.BankFiles.Count()).FileName, "Extra");
    } else {
      EXPECT_TRUE(ui_.messages.empty());
      EXPECT_EQ(p.BankFiles.Count(), TAssocFiles::kCapacity);
    }
  }
}

TEST_F(DividendWindowTest, DeleteModeDisablesEveryFieldAndOkReadsDelete) {
  TDividendEntry repaid = Ordinary();
  repaid.Rec.Equalisation = 5;
  repaid.Rec.PurchaseDate = "10Jan13";
  auto dialog = Dialog(imDelete, repaid);
  EXPECT_EQ(dialog->OkButton()->text(), "&Delete");
  EXPECT_EQ(dialog->windowTitle(), "Delete dividend");
  // Disabled groups keep the user from changing a dividend that is about to be deleted; the button
  // only confirms it.
  for (QGroupBox* group : {dialog->DividendGroup(), dialog->HoldingGroup(), dialog->DetailsGroup(),
                           dialog->BankGroup()})
    EXPECT_FALSE(group->isEnabled()) << group->title().toStdString();
  EXPECT_FALSE(dialog->EqualisationBox()->isEnabled());
}

TEST_F(DividendWindowTest, ASixteenCharacterBankFileNameStaysWhole) {
  // The name goes through the file list, where it has its extension, and back into the record
  // without it. Losing a character on the way would point the dividend at another file.
  const std::string name = "SixteenCharsBank";
  ASSERT_EQ(name.size(), 16u);
  AddBankFile(name);
  Associate(name);
  auto dialog = Dialog(imEdit, Ordinary(name));
  EXPECT_EQ(dialog->BankBox()->currentText().toStdString(), name + ".ba3");
  dialog->OkButton()->click();
  ASSERT_EQ(dialog->result(), mrOk);
  EXPECT_EQ(dialog->Entry().Rec.BankFile, name);
}

TEST_F(DividendWindowTest, WithoutForeignIncomeShownTheForeignAmountsPassThrough) {
  MiscPres.ShowFID = false;
  TDividendEntry e = Ordinary();
  // These amounts have no visible edits in this layout, so they must be carried from the loaded
  // entry to the result. Changing the net amount first makes OK return an edited record and not
  // just the one loaded.
  e.Rec.ForeignNet = 4.5;
  e.Rec.ForeignTax = 0.5;
  auto dialog = Dialog(imEdit, e);
  EXPECT_FALSE(dialog->ForeignGroup()->isVisibleTo(dialog.get()));
  Type(dialog->NetEdit(), "90", dialog->ReferenceEdit());
  dialog->OkButton()->click();
  ASSERT_EQ(dialog->result(), mrOk);
  EXPECT_EQ(dialog->Entry().Rec.ForeignNet, 4.5);
  EXPECT_EQ(dialog->Entry().Rec.ForeignTax, 0.5);
}

// The Bank controller as the program's refreshes the open Bank window.
class BankWindowRefresher : public TBankController {
 public:
  // Keeps a reference, so the window must outlive this object.
  explicit BankWindowRefresher(TEnterBankTransactions& window) : window_(window) {}
  void Refresh() override { window_.RefreshFromBankFile(); }
  void RefreshCaptions() override {}
  void OpenTransactions() override {}
  void OpenTransactionsReport() override {}

 private:
  TEnterBankTransactions& window_;
};

TEST_F(DividendWindowTest, ANewDividendShowsInTheOpenBankWindow) {
  AddBankFile("A");
  Associate("A");
  ASSERT_TRUE(LoadBankFile(BankAccount(), folder / "A.ba3").Status.ok());
  // The account in memory must count as the open file A, so that a dividend paid into A is posted
  // to this account and the window on it can show it.
  test::MakeOpen(fkBank, folder / "A.ba3");
  TEnterBankTransactions bankWindow(BankAccount());
  bankWindow.resize(900, 400);
  bankWindow.show();
  bankWindow.RefreshFromDocument();
  BankWindowRefresher refresher(bankWindow);
  // Puts the test's controller in the program-wide switch, through which the new posting reaches
  // the Bank window.
  GenSwitch().BankSwitch = &refresher;

  TEnterDividends window(p, BankAccount(), journal);
  window.resize(900, 600);
  window.show();
  window.RefreshFromDocument();
  // Replaces the modal dialog with a ready answer: a dividend of 90 paid into bank file A, as if
  // the user had pressed OK.
  window.Dividends().Dialog = [this](TItemMode, const TDividendEntry&) {
    TDividendEntry e = Ordinary("A");
    e.Rec.NetDividend = 90;
    return std::optional<TDividendEntry>(e);
  };
  window.Model().Add();
  // The switch outlives this test while refresher is a local, so the pointer is taken out before
  // it could dangle.
  GenSwitch().BankSwitch = nullptr;

  const int row = bankWindow.Grid().HeaderRows();
  std::vector<std::string> shown;
  // Gathers the first record's visible text from each column, so the check does not depend on
  // which column holds the name.
  for (int col = 0; col < bankWindow.Grid().ColCount(); ++col)
    shown.push_back(VisibleCellText(bankWindow.Grid().Cell(col, row)));
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Acme"), shown.end());
  // The row on screen could come from a refresh alone; this confirms that the account holds
  // exactly one transaction.
  EXPECT_EQ(BankAccount().Transactions.Count(), 1);
}

}  // namespace
}  // namespace tw
