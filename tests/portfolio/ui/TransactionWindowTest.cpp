// The transactions window and the Transaction dialog on the offscreen
// platform: the columns a width shows, the Costs button, the dialog's
// layout per type and its OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "base/UiPort.h"
#include "controls/ui/Calendar.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/DateButtons.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/NumberEdit.h"
#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "portfolio/NamePicker.h"
#include "portfolio/ui/EnterTransactions.h"
#include "portfolio/ui/NamePickButton.h"
#include "portfolio/ui/SecurityDlg.h"
#include "portfolio/ui/TotalDlg.h"
#include "portfolio/ui/TransactionDlg.h"
#include "support/TestFiles.h"
#include "support/ui/NextSourcePicker.h"

namespace tw {
namespace {

// The tests work on a portfolio of their own, p, but bank account, dealing costs and data paths
// are global, so the constructor puts those into a known state first.
class TransactionWindowTest : public test::PortfolioTestBase {
 protected:
  TransactionWindowTest() {
    MiscOper.MatchingFiles = false;
    p.Clear();
    DataPaths[fkBank] = folder.path().string();
    // Holds the record number of the security, the form in which a transaction refers to it.
    // Record numbers start at 1, while the entries of the security box start at 0.
    acme = test::AddSecurity(p, "Acme", "ACME", 250);
    BankAccount().Reset();
    DealCosts.Clear();
    // The only broker. Choosing "Cheap" as the basis puts its rate of 12.5 into the costs field,
    // and the comparison hook is told of it as basis 1.
    TDealCostRec broker;
    broker.Name = "Cheap";
    broker.Basis = 'F';
    broker.Rate = {12.5};
    DealCosts.AddBroker(broker);
  }
  // Opens the dialog modelessly, so the test keeps control. The record is loaded before the dialog
  // is shown, and the window is activated and events processed because widgets take the keyboard
  // focus only in an active window. source is the one the next name picker starts from.
  std::unique_ptr<TTransactionDlg> Dialog(int mode, const TTransactionRec& record, int source = 0) {
    auto dialog = std::make_unique<TTransactionDlg>(p, lists);
    dialog->LoadRecord(record, mode, source);
    dialog->show();
    dialog->activateWindow();
    QApplication::processEvents();
    return dialog;
  }
  static TTransactionRec Blank() {
    TTransactionRec record;
    ClearTransactionRecord(record);
    return record;
  }
  // Focus moves to the box first, so that leaving the previous field is dealt with before the
  // choice changes. The text must match an entry exactly: findText gives -1 otherwise, which
  // deselects the box.
  static void Choose(QComboBox* box, const QString& text) {
    box->setFocus();
    box->setCurrentIndex(box->findText(text));
    QApplication::processEvents();
  }
  // Replaces the amount as a user would. The old text is selected so that the keys overwrite it,
  // and moving the focus to next makes the dialog take the value over. Events are processed after
  // each change of focus because the dialog's reactions depend on it.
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
  // isVisibleTo asks whether the field would show if its window did, so the answer reflects the
  // layout and not whether the dialog is on screen.
  static bool LabelShown(QWidget* edit) { return edit->isVisibleTo(edit->window()); }

  test::TempDir folder;
  TPortfolio p;
  TSelectedList lists;
  TBankPostingJournal journal{BankAccount(), DataPaths[fkPortfolio]};
  int acme = 0;
};

TEST_F(TransactionWindowTest, TheReferenceColumnShowsOnlyInAWideWindow) {
  TEnterTransactions window(p, BankAccount(), journal);
  // The widths go down and up again: 700 drops the seventh column and 900 has to bring it back in
  // the same window.
  for (const auto& [width, columns] : {std::pair{1024, 7}, std::pair{700, 6}, std::pair{900, 7}}) {
    window.resize(width, 600);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.Grid().ColCount(), columns) << width;
  }
}

TEST_F(TransactionWindowTest, TheCostsButtonEditsTheTotalAndItsHintShowsTheNewOne) {
  TEnterTransactions window(p, BankAccount(), journal);
  int modified = 0;
  // Counts the reports of a change. One edit of the total must give exactly one.
  window.Model().Hooks.FileModified = [&](int) { ++modified; };
  window.resize(900, 600);
  window.show();
  window.RefreshFromDocument();
  QToolButton* costs = nullptr;
  for (QToolButton* button : window.findChildren<QToolButton*>())
    if (button->text() == "Costs") costs = button;
  ASSERT_NE(costs, nullptr);
  bool shown = false;
  // Queued before the mouse click, which returns only when the modal dialog has closed. shown
  // proves that the dialog really came up.
  QTimer::singleShot(0, [&shown] {
    auto* dialog = qobject_cast<TTotalDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = dialog->isVisible();
    dialog->AmountEdit()->SetAmount(42.5);
    dialog->OkButton()->click();
  });
  // A mouse click, as a user opens it, rather than a call.
  QTest::mouseClick(costs, Qt::LeftButton);
  EXPECT_TRUE(shown);
  EXPECT_DOUBLE_EQ(p.TotalDealingCosts, 42.5);
  EXPECT_EQ(modified, 1);
  // The hint is renewed after OK and writes 42.5 with two decimals and a pound sign.
  EXPECT_TRUE(costs->toolTip().contains(QString::fromUtf8("[currently \u00a342.50]")));
}

TEST_F(TransactionWindowTest, TheDialogLaysItselfOutForEachType) {
  // One dialog is switched through the types, so each layout has to replace the one before it.
  auto dialog = Dialog(imAdd, Blank());
  struct Case {
    const char* type;
    bool price, net, total, bank;
    const char* numberLabel;
  };
  // Choose looks for these texts exactly, so even the two spaces in "Scrip  issue" have to match
  // the entry in the box.
  for (const Case& c : {Case{"Buy", true, true, true, true, "Nu&mber bought"},
                        Case{"Sell", true, true, true, true, "Nu&mber sold"},
                        Case{"Consolidation", true, false, false, false, "New nu&mber held"},
                        Case{"Scrip  issue", false, false, false, false, "Nu&mber received"}}) {
    SCOPED_TRACE(c.type);
    Choose(dialog->TypeBox(), QString::fromLatin1(c.type));
    EXPECT_EQ(LabelShown(dialog->PriceEdit()), c.price);
    EXPECT_EQ(LabelShown(dialog->NetEdit()), c.net);
    EXPECT_EQ(LabelShown(dialog->TotalEdit()), c.total);
    EXPECT_EQ(dialog->BankGroup()->isVisibleTo(dialog.get()), c.bank);
    EXPECT_TRUE(LabelShown(dialog->NumberEdit()));
    // A consolidation shows its price but does not let it be changed. A scrip issue hides the
    // field without disabling it.
    EXPECT_EQ(dialog->PriceEdit()->isEnabled(), std::string(c.type) != "Consolidation");
  }
}

TEST_F(TransactionWindowTest, OkOnARecordOfAForeignTypeAsksForTheType) {
  ScriptedUiPort& ui = ui_;
  TTransactionRec foreign = Blank();
  // The box has no entry for this type, so nothing is selected in it. OK must then keep the dialog
  // open, give one message and put the focus where the answer is missing.
  foreign.TransType = 'A';
  foreign.Security = acme;
  foreign.DateText = "01Jan13";
  auto dialog = Dialog(imEdit, foreign);
  QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Incomplete Information");
  EXPECT_EQ(QApplication::focusWidget(), dialog->TypeBox());
}

TEST_F(TransactionWindowTest, APurchaseTypedInIsStoredAndCancelledComparisonKeepsTheBroker) {
  auto dialog = Dialog(imAdd, Blank());
  Choose(dialog->TypeBox(), "Buy");
  Choose(dialog->SecurityBox(), "Acme");
  Choose(dialog->BasisBox(), "Cheap");
  // The price is in pence: 1000 at 250 make 250000 pence, a net amount of 2500. The broker's 12.5
  // brings the total to 2512.5.
  Type(dialog->PriceEdit(), "250", dialog->NumberEdit());
  Type(dialog->NumberEdit(), "1000", dialog->TotalEdit());
  EXPECT_DOUBLE_EQ(dialog->CostsEdit()->Amount(), 12.5);
  int compared = 0;
  // Stands in for the comparison dialog. The empty optional means that it was cancelled, so basis
  // and total must stay as they were.
  dialog->RunCompare = [&](int basis, double net) {
    ++compared;
    EXPECT_EQ(basis, 1);
    EXPECT_DOUBLE_EQ(net, 2500);
    return std::optional<int>();
  };
  dialog->CompareButton()->click();
  EXPECT_EQ(compared, 1);
  EXPECT_EQ(dialog->BasisBox()->currentText(), "Cheap");
  EXPECT_DOUBLE_EQ(dialog->TotalEdit()->Amount(), 2512.5);
  // Hands the form a date as if the date field had just been left, without typing it.
  dialog->Form.DateLeft("10Jan13");
  QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_DOUBLE_EQ(dialog->Record().Number, 1000);
  EXPECT_DOUBLE_EQ(dialog->Record().Total, 2512.5);
  EXPECT_EQ(dialog->Record().Security, acme);
}

// Two securities of one name and two types, each picked from the list as
// a user picks it: the record takes the security of the entry.
TEST_F(TransactionWindowTest, EachListEntryOfASharedNameIsItsOwnSecurity) {
  const int shares = test::AddSecurity(p, "Kestrel", "KST", 100);
  const int gilt = test::AddSecurity(p, "Kestrel", "KST2", 100);
  // The two records share a name, so the type and the place in the list are what tell them apart.
  p.Securities.Rec(shares).SecurityType = 1;
  p.Securities.Rec(gilt).SecurityType = 2;
  // gilt comes first because a lookup by name alone could stop at the other Kestrel and still look
  // right for shares.
  for (int security : {gilt, shares}) {
    SCOPED_TRACE(security);
    auto dialog = Dialog(imAdd, Blank());
    Choose(dialog->TypeBox(), "Buy");
    dialog->SecurityBox()->setFocus();
    // Chosen by position, since findText could find only the first of two equal names.
    dialog->SecurityBox()->setCurrentIndex(security - 1);
    QApplication::processEvents();
    Type(dialog->PriceEdit(), "100", dialog->NumberEdit());
    Type(dialog->NumberEdit(), "10", dialog->TotalEdit());
    dialog->Form.DateLeft("10Jan13");
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->Record().Security, security);
  }

  // The same rule when a record is loaded: the box must show the entry of the record's own
  // security and hand back the same number on OK.
  TTransactionRec held = Blank();
  held.TransType = 'B';
  held.Security = gilt;
  held.DateText = "10Jan13";
  auto editing = Dialog(imEdit, held);
  EXPECT_EQ(editing->SecurityBox()->currentIndex(), gilt - 1) << "the record's own entry";
  QTest::mouseClick(editing->OkButton(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(editing->Record().Security, gilt);
}

TEST_F(TransactionWindowTest, TheCalendarButtonPicksTheDateBesideIt) {
  struct Case {
    bool ok;
    const char* date;
  };
  // 2013 is not a leap year, so the day after 28Feb13 is 01Mar13. Cancel leaves the 28th although
  // the calendar had already moved on.
  for (const Case& c : {Case{true, "01Mar13"}, Case{false, "28Feb13"}}) {
    SCOPED_TRACE(c.ok);
    TTransactionRec record = Blank();
    // Both dates start out equal, and the checks below expect the bank date to follow the
    // transaction date.
    record.DateText = record.BankDateText = "28Feb13";
    auto dialog = Dialog(imAdd, record);
    // Room on the screen above and beside the button.
    dialog->move(100, 150);
    QTest::mouseClick(dialog->DateButtons()->CalendarButton(), Qt::LeftButton);
    TCalendar* calendar = dialog->DateButtons()->Calendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->Page().ShownDate(), "28Feb13");
    // The calendar opens 40 pixels to the right of the button's top left corner and 62 above it.
    // mapToGlobal turns that offset into screen coordinates, the ones in which a top-level window
    // reports its position.
    EXPECT_EQ(calendar->pos(),
              dialog->DateButtons()->CalendarButton()->mapToGlobal(QPoint(40, -62)));

    calendar->NextDay();
    c.ok ? calendar->PressOk() : calendar->PressCancel();
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(dialog->DateEdit()->DateNow(), c.date);
    EXPECT_EQ(dialog->Record().DateText, c.date);
    EXPECT_EQ(dialog->Record().BankDateText, c.date);
  }
}

TEST_F(TransactionWindowTest, TheDayButtonsMoveTheDateAndTheBankDate) {
  TTransactionRec record = Blank();
  // Starting on the first of a month makes one step down cross into February, which ends on the
  // 28th in 2013.
  record.DateText = record.BankDateText = "01Mar13";
  auto dialog = Dialog(imAdd, record);
  QTest::mouseClick(dialog->DateButtons()->Down(), Qt::LeftButton);
  EXPECT_EQ(dialog->DateEdit()->DateNow(), "28Feb13");
  EXPECT_EQ(dialog->Record().DateText, "28Feb13");
  EXPECT_EQ(dialog->Record().BankDateText, "28Feb13");
}

TEST_F(TransactionWindowTest, EnterMovesThroughTheShownFieldsToOk) {
  auto dialog = Dialog(imAdd, Blank());
  Choose(dialog->TypeBox(), "Buy");
  Choose(dialog->SecurityBox(), "Acme");
  // Sends Return to whatever has the focus and tells where the focus went. Each call starts where
  // the last one stopped, so the checks below must stay in the order of the fields.
  const auto enter = [] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    return QApplication::focusWidget();
  };
  dialog->DateEdit()->setFocus();
  QTest::keyClicks(dialog->DateEdit(), "10Jan13");
  EXPECT_EQ(enter(), dialog->ReferenceEdit());
  EXPECT_EQ(enter(), dialog->BasisBox());
  EXPECT_EQ(enter(), dialog->PriceEdit()->InnerEdit());
  // The typed price has to replace the amount already shown. The focus sits in the inner editor of
  // a number field, not in the field itself, so that is where the keys go.
  dialog->PriceEdit()->InnerEdit()->selectAll();
  QTest::keyClicks(dialog->PriceEdit()->InnerEdit(), "250");
  EXPECT_EQ(enter(), dialog->NumberEdit()->InnerEdit());
  dialog->NumberEdit()->InnerEdit()->selectAll();
  QTest::keyClicks(dialog->NumberEdit()->InnerEdit(), "1000");
  // With a number the net amount follows from it, so the total comes next.
  EXPECT_EQ(enter(), dialog->TotalEdit()->InnerEdit());
  EXPECT_EQ(enter(), dialog->BankBox());
  EXPECT_EQ(enter(), dialog->OkButton());
  EXPECT_EQ(dialog->Record().DateText, "10Jan13");
  // Moving on with Return is enough for the form to take over the number.
  EXPECT_DOUBLE_EQ(dialog->Form.Amounts.Number, 1000);
}

TEST_F(TransactionWindowTest, ADateTypedAndLeftWithTheMouseIsKept) {
  auto dialog = Dialog(imAdd, Blank());
  dialog->activateWindow();
  dialog->DateEdit()->setFocus();
  QApplication::processEvents();
  QTest::keyClicks(dialog->DateEdit(), "5/4/13");
  // Leaving by mouse takes another path than Return, and the date must be taken over on both. The
  // day comes first, so 5/4/13 becomes 05Apr13, for the bank date as well.
  dialog->ReferenceEdit()->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(dialog->Record().DateText, "05Apr13");
  EXPECT_EQ(dialog->Record().BankDateText, "05Apr13");
}

TEST_F(TransactionWindowTest, ARecordTransferredInShowsItsDonorPortfolioInPlaceOfTheBankFile) {
  test::TempDir portfolios;
  // Set before the dialog is made, so that its list of portfolios is read from this directory. An
  // empty Donor.ac7 will do, because only its name is looked at here.
  DataPaths[fkPortfolio] = portfolios.path().string();
  test::WriteBytes(portfolios / "Donor.ac7", "");
  for (const bool transferred : {true, false}) {
    SCOPED_TRACE(transferred);
    TTransactionRec record = Blank();
    record.TransType = 'B';
    record.Security = acme;
    record.DateText = record.BankDateText = "05Feb13";
    record.Number = 100;
    record.Price = 250;
    record.Total = 250;
    // The name alone stands in the record, while the box shows it as "Donor.ac7". The last check
    // makes sure that OK does not write the extension back into the record.
    record.LinkedFile = transferred ? "Donor" : "-";
    // Only the transferred record gets a transfer date. The other one must show the bank group in
    // place of the transfer group.
    if (transferred) record.TransferDate = "05Feb13";
    auto dialog = Dialog(imDelete, record);
    EXPECT_EQ(dialog->TransferGroup()->isVisibleTo(dialog.get()), transferred);
    EXPECT_EQ(dialog->BankGroup()->isVisibleTo(dialog.get()), !transferred);
    // Neither file is associated: the list holds every file of its kind.
    const QString kind = transferred ? "Portfolio" : "Bank";
    QToolButton* listSwitch = nullptr;
    // The switch is found by its text, which names the kind of file it lists.
    for (QToolButton* button : dialog->findChildren<QToolButton*>())
      if (button->text() == kind) listSwitch = button;
    ASSERT_NE(listSwitch, nullptr);
    EXPECT_EQ(
        listSwitch->toolTip().toStdString(),
        ("Show just associated " + kind + " files or all " + kind + " files (currently all files)")
            .toStdString());
    if (transferred) {
      EXPECT_EQ(dialog->TransferGroup()->title(), "Transfer from");
      EXPECT_EQ(dialog->PortfolioBox()->currentText(), "Donor.ac7");
      // Nothing but the deletion itself can be chosen.
      EXPECT_FALSE(dialog->PortfolioBox()->isEnabled());
    }
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->Record().LinkedFile, record.LinkedFile);
  }
}

TEST_F(TransactionWindowTest, EnterInTheSecurityBoxDescribesANewNameBeforeTheDate) {
  const auto enter = [] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    return QApplication::focusWidget();
  };
  struct Case {
    bool ok;  // the Security dialog closes with OK
    bool toDate;
  };
  // OK in the Security dialog sends the user on to the date; Cancel leaves the focus in the
  // security box so that the name can be changed.
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.ok);
    auto dialog = Dialog(imAdd, Blank());
    ASSERT_EQ(QApplication::focusWidget(), dialog->TypeBox());
    // Sell is chosen so that the change to Buy further down can be noticed. That change is
    // expected after Cancel too.
    QTest::keyClick(dialog->TypeBox(), Qt::Key_Down);
    QTest::keyClick(dialog->TypeBox(), Qt::Key_Down);
    EXPECT_EQ(dialog->TypeBox()->currentText(), "Sell");
    EXPECT_EQ(enter(), dialog->SecurityBox());
    QTest::keyClicks(dialog->SecurityBox(), "Acme");
    EXPECT_EQ(enter(), dialog->DateEdit()) << "a security of the Portfolio";

    dialog->SecurityBox()->setFocus();
    dialog->SecurityBox()->lineEdit()->selectAll();
    // No security of the portfolio has this name, so Return opens the Security dialog where "Acme"
    // went straight on to the date.
    QTest::keyClicks(dialog->SecurityBox(), "Newco");
    QString described;
    QTimer::singleShot(0, [&] {
      auto* security = qobject_cast<TSecurityDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(security, nullptr);
      described = security->windowTitle() + ": " + security->NameEdit()->text();
      // Entry 0 of this box stands for a price unit of 1. After OK the form has 1, and after
      // Cancel it still has 100, so a cancelled edit does not reach it.
      security->BuySellBox()->setCurrentIndex(0);
      c.ok ? security->OkButton()->click() : security->CancelButton()->click();
    });
    enter();
    // The focus the dialog keeps while the Security dialog hands the
    // activation back.
    QWidget* const next = dialog->focusWidget();
    EXPECT_EQ(described, "Add security: Newco");
    EXPECT_EQ(dialog->TypeBox()->currentText(), "Buy") << "a new security is bought";
    EXPECT_EQ(next, c.toDate ? static_cast<QWidget*>(dialog->DateEdit()) : dialog->SecurityBox());
    EXPECT_EQ(dialog->Form.Security.PriceUnit, c.ok ? 1 : 100);
  }
}

// The arrow keys walk the security list of a sale: the number shown is
// the holding of the security reached, until the user types one.
TEST_F(TransactionWindowTest, ASaleShowsTheHoldingOfEachSecurityTheArrowKeysReach) {
  p.Securities.Rec(acme).Holding = 1500;
  p.Securities.Rec(test::AddSecurity(p, "Delmont", "DLM", 100)).Holding = 300;
  auto dialog = Dialog(imAdd, Blank());
  Choose(dialog->TypeBox(), "Sell");
  QComboBox* security = dialog->SecurityBox();
  security->setFocus();
  // Presses one arrow key in the security box and returns the name reached together with the
  // number then shown.
  const auto arrow = [&](Qt::Key key) {
    QTest::keyClick(security, key);
    QApplication::processEvents();
    return std::pair(security->currentText().toStdString(), dialog->NumberEdit()->Amount());
  };
  EXPECT_EQ(arrow(Qt::Key_Down), std::pair(std::string("Acme"), 1500.0));
  EXPECT_EQ(arrow(Qt::Key_Down), std::pair(std::string("Delmont"), 300.0));
  EXPECT_EQ(arrow(Qt::Key_Up), std::pair(std::string("Acme"), 1500.0));
  // The focus goes back to the security box, which commits the 40 and lets the arrows carry on.
  // The next step reaches Delmont, where the typed 40 has to stand against its holding of 300.
  Type(dialog->NumberEdit(), "40", security);
  EXPECT_EQ(arrow(Qt::Key_Down), std::pair(std::string("Delmont"), 40.0));
}

// The source is 1 when the dialog opens. Select in the Security dialog is given 1 and moves it to
// 2, which Cancel does not undo. Select in the transaction dialog is then given 2 and leaves 3.
TEST_F(TransactionWindowTest, TheSecurityDialogOpenedFromHereHandsBackTheSourcePickedFrom) {
  test::NextSourcePicker picker("Newco", "NEW");
  SetSharedNamePicker(&picker);
  auto dialog = Dialog(imAdd, Blank(), 1);
  dialog->SecurityBox()->setFocus();
  QTest::keyClicks(dialog->SecurityBox(), "Newco");
  bool described = false;
  QTimer::singleShot(0, [&described] {
    auto* security = qobject_cast<TSecurityDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(security, nullptr);
    security->SelectButton()->click();
    described = true;
    security->CancelButton()->click();
  });
  // Return on the unknown name opens the Security dialog and comes back only after the lambda
  // above has cancelled it.
  QTest::keyClick(dialog->SecurityBox(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(described);
  EXPECT_EQ(dialog->PickSource(), 2) << "a name picked before Cancel still moves the source";

  // The Security dialog is closed by now, so this is the transaction dialog's own Select button.
  dialog->findChild<TNamePickButton*>()->click();
  SetSharedNamePicker(nullptr);
  EXPECT_EQ(picker.Given, (std::vector<int>{1, 2}));
  EXPECT_EQ(dialog->PickSource(), 3);
  EXPECT_EQ(dialog->SecurityBox()->currentText(), "Newco");
}

// The security's details can be edited once the box names one, whether it
// was typed or picked with Select.
TEST_F(TransactionWindowTest, ANamePickedWithSelectCanBeEditedAtOnce) {
  // Newco is not a security of p, so the edit button has to go by the name in the box and not by a
  // stored record.
  test::NextSourcePicker picker("Newco", "NEW");
  SetSharedNamePicker(&picker);
  auto dialog = Dialog(imAdd, Blank(), 1);
  EXPECT_FALSE(dialog->EditSecurityButton()->isEnabled()) << "no name yet";
  dialog->findChild<TNamePickButton*>()->click();
  SetSharedNamePicker(nullptr);
  EXPECT_EQ(dialog->SecurityBox()->currentText(), "Newco");
  // Checked straight after the click, with no change of focus and no events processed in between:
  // the pick itself must enable the button.
  EXPECT_TRUE(dialog->EditSecurityButton()->isEnabled());
}

}  // namespace
}  // namespace tw
