// The Security, Type of Security, Associated File Name, Set Currency,
// Stop loss details and add-name dialogs as a user meets them: typing,
// leaving fields and pressing OK, with the messages the UI port records.
// Each dialog is also drawn to a PNG file for a look by eye
// (TW_CONTROLS_PICTURES names the folder).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <map>

#include "base/ScriptedUiPort.h"
#include "base/UiPort.h"
#include "controls/ui/NumberEdit.h"
#include "data/Portfolio.h"
#include "portfolio/ui/AssocFileDlg.h"
#include "portfolio/ui/CurrencyDlg.h"
#include "portfolio/ui/InstrumentDlg.h"
#include "portfolio/ui/SecurityDlg.h"
#include "portfolio/ui/SelectPricesFileDialog.h"
#include "portfolio/ui/StopLossDlg.h"
#include "settings/MasterFiles.h"
#include "tests/controls/ui/PictureFolder.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ui/TypeText.h"

namespace tw {
namespace {

// Runs the item dialogs with real widgets, while small fakes answer for the download list, the
// name picker and the Companies files. This fake looks names and codes up in a map that a test
// fills. A test loads a record in add, edit or delete mode, shows the dialog, types or chooses,
// presses OK, and then reads the dialog's result and the messages kept in ui. Focus matters
// throughout: a field is checked when it is left, so the helpers move the focus as a user would.
class FakeLookup : public TNameCodeLookup {
 public:
  std::map<std::string, std::string> codes;  // upper-case name -> code
  // Ignores case by raising the name to capitals, which works only if the keys are stored in
  // capitals. An unknown name gives an empty code.
  std::string CodeOfName(std::string_view name) override {
    const auto found = codes.find(Upper(name));
    return found == codes.end() ? std::string() : found->second;
  }
  std::string NameOfCode(std::string_view code) override {
    // Searches the whole map, which is keyed by name, and returns the name as the key spells it,
    // in capitals. That is how a typed "Gamma Holdings" turns into "GAMMA HOLDINGS".
    for (const auto& [name, listed] : codes)
      if (listed == Upper(code)) return name;
    return {};
  }

 private:
  static std::string Upper(std::string_view text) {
    // Reads Latin-1 but gives back UTF-8, so the bytes agree with the map only for plain ASCII
    // names, the kind used here.
    return QString::fromLatin1(text.data(), static_cast<int>(text.size())).toUpper().toStdString();
  }
};

// Always picks the same name from source 2 and keeps the source it was handed, so a test can check
// both directions.
class FakePicker : public TNamePicker {
 public:
  // A number no test passes as a source, so it shows whether the picker was called.
  int givenSource = -9;
  bool PickName(int& source, std::string& name, std::string& code) override {
    givenSource = source;
    source = 2;
    name = "Epsilon Energy";
    code = "EPS";
    return true;
  }
};

// Types of a new Portfolio: 1 Share, 2 AIM Share, 3 Unit trust, 4 Gilt, 5 NISA.
constexpr int kShare = 1;
constexpr int kUnitTrust = 3;

// Every test starts with a cleared portfolio whose only security is Acme, code ACM, a Share. The
// duplicate tests collide with this record.
class ItemDialogsTest : public testing::Test {
 protected:
  ItemDialogsTest() {
    portfolio.Clear();
    // Makes unit trusts differ from shares, which are priced in pence, so that a change of type
    // shows in the Buy / sell box.
    portfolio.Instruments.Rec(kUnitTrust).PriceUnit = 1;
    portfolio.Instruments.Rec(kUnitTrust).BuyInPence = 0;
    Add("Acme", "ACM", kShare);
  }
  // Appends, so records are numbered in the order of adding: Acme is 1 and the first one a test
  // adds is 2.
  TSecurityRec& Add(const std::string& name, const std::string& code, int type) {
    TSecurities& securities = portfolio.Securities;
    securities.InsertSecurity(securities.Count() + 1);
    TSecurityRec& security = securities.Rec(securities.Count());
    security.Name = name;
    security.Code = code;
    security.SecurityType = type;
    return security;
  }
  // The dialog works on the fixture's own portfolio, lookup and picker. The record is loaded
  // before the dialog is shown, because the mode decides what is visible and where the focus
  // starts.
  std::unique_ptr<TSecurityDlg> SecurityDlg(int mode, const TSecurityRec& record, int source = 0) {
    auto dialog = std::make_unique<TSecurityDlg>(portfolio.Securities, portfolio.Instruments,
                                                 portfolio.Currencies.Base(), lookup, &picker);
    dialog->LoadRecord(record, mode, source);
    Show(*dialog);
    return dialog;
  }
  // The blank record that Add mode starts from.
  static TSecurityRec Fresh() {
    TSecurityRec record;
    ClearSecurityRecord(record);
    return record;
  }
  static void Show(QDialog& dialog) {
    dialog.show();
    // Without an active window there is no focus widget, and both the typing and the focus checks
    // rely on one.
    dialog.activateWindow();
    QApplication::processEvents();
  }
  // Replaces the edit's text as the user would, leaving it for next.
  static void Type(QLineEdit* edit, const char* text, QWidget* next) {
    edit->setFocus();
    QApplication::processEvents();
    // With everything selected, the first key typed replaces the old text.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
    // With no next widget the edit keeps the focus, so its check on leaving is still to come when
    // the test goes on.
    if (next) {
      next->setFocus();
      QApplication::processEvents();
    }
  }
  static void Choose(QComboBox* box, const QString& text) {
    // Taking the focus first makes the field edited before run its check, as it would for a user.
    // A text not in the list gives index -1, which clears the choice.
    box->setFocus();
    box->setCurrentIndex(box->findText(text));
    QApplication::processEvents();
  }
  // Presses OK; true when the dialog closed with OK.
  static bool PressOk(TOkCancelDialog& dialog) {
    // click() by itself does not move the focus, so a field still being edited has not been left
    // when OK is pressed. The test that needs a real click uses the mouse instead.
    dialog.OkButton()->click();
    QApplication::processEvents();
    return !dialog.isVisible() && dialog.result() == mrOk;
  }
  // Gives the headings in the order shown, so one comparison checks both which messages came and
  // that there were no others.
  std::vector<std::string> Headings() const {
    std::vector<std::string> headings;
    for (const MessageRequest& message : ui.messages) headings.push_back(message.heading);
    return headings;
  }
  void Save(QWidget& dialog, const char* name) {
    // Pending layout and painting are finished first, so the picture shows the dialog's final
    // state.
    QApplication::processEvents();
    pictures.Save(dialog.grab().toImage(), name);
  }

  TPortfolio portfolio;
  FakeLookup lookup;
  FakePicker picker;
  ScriptedUiPort ui;
  test::PictureFolder pictures;
};

TEST_F(ItemDialogsTest, ASecurityIsItsNameWithItsType) {
  struct Case {
    const char* what;
    int mode;
    int editing;        // record loaded for Edit, 0 a new one
    const char* typed;  // nullptr: the name is left alone
    const char* type;
    bool accepted;
  };
  // With the two records added below, the file holds Acme and acme as Shares and Acme as a Unit
  // trust. Record 2 may keep its clash as long as nothing is changed; record 3 becomes a clash
  // once its type turns to Share.
  const Case cases[] = {
      {"ACME beside Acme of the same type", imAdd, 0, "ACME", "Share", false},
      {"ACME of another type", imAdd, 0, "ACME", "AIM Share", true},
      {"an unchanged edit beside its duplicate", imEdit, 2, nullptr, "Share", true},
      {"a type-only change into a duplicate", imEdit, 3, nullptr, "Share", false},
  };
  Add("acme", "", kShare);      // 2: a duplicate the file already held
  Add("Acme", "", kUnitTrust);  // 3
  for (const Case& c : cases) {
    // Each case is judged by its own messages only.
    ui.messages.clear();
    auto dialog = SecurityDlg(c.mode, c.editing ? portfolio.Securities.Rec(c.editing) : Fresh());
    if (c.typed) Type(dialog->NameEdit(), c.typed, dialog->CodeEdit());
    Choose(dialog->TypeBox(), QString::fromLatin1(c.type));
    EXPECT_EQ(PressOk(*dialog), c.accepted) << c.what;
    if (c.accepted) {
      EXPECT_TRUE(ui.messages.empty()) << c.what;
      // The box carries the type's number as item data, so this does not depend on the order of
      // its items.
      EXPECT_EQ(dialog->Record().SecurityType, dialog->TypeBox()->currentData().toInt()) << c.what;
    } else {
      EXPECT_EQ(Headings(), std::vector<std::string>{"Duplicate Name"}) << c.what;
      EXPECT_EQ(QApplication::focusWidget(), dialog->NameEdit()) << c.what;
    }
  }
}

// A name the files cannot spell is never shown as if it were kept: the
// letters they lack are refused as they are typed or pasted.
TEST_F(ItemDialogsTest, ASecurityNameKeepsOnlyWhatTheFileCanHold) {
  auto dialog = SecurityDlg(imAdd, Fresh());
  dialog->NameEdit()->setFocus();
  // The first and the last letter of the first word are refused, one beep each, and the rest is
  // kept.
  test::TypeText(dialog->NameEdit(), QString::fromUtf8("Łódź Holdings"));
  QApplication::clipboard()->setText(QString::fromUtf8(" Kraków ₹"));
  // A paste is taken whole or not at all: the rupee sign makes the entire text fail, with the
  // third beep, though most of its letters would fit. The next paste fits and is added.
  dialog->NameEdit()->paste();
  QApplication::clipboard()->setText(QString::fromUtf8(" Café"));
  dialog->NameEdit()->paste();
  EXPECT_EQ(dialog->NameEdit()->text(), QString::fromUtf8("ód Holdings Café"));
  EXPECT_EQ(ui.beeps, 3);
  Choose(dialog->TypeBox(), QStringLiteral("Share"));
  ASSERT_TRUE(PressOk(*dialog));
  // The record holds one byte per letter, F3 and E9 for the accented ones. The literal is split
  // after the first, because the d that follows would be read as another hex digit.
  EXPECT_EQ(dialog->Record().Name,
            "\xF3"
            "d Holdings Caf\xE9");
}

// Add mode hides the deletion warning as the dialog opens: the dialog is
// centred by the size it opens with, not the size it was built with.
TEST_F(ItemDialogsTest, TheSecurityDialogOpensCentredOverItsOwnerInEveryMode) {
  QWidget main;
  main.setGeometry(100, 100, 800, 600);
  main.show();
  for (const int mode : {imAdd, imEdit, imDelete}) {
    // Built here and not through the helper, which gives its dialogs no owner to be centred over.
    TSecurityDlg dialog(portfolio.Securities, portfolio.Instruments, portfolio.Currencies.Base(),
                        lookup, &picker, &main);
    dialog.LoadRecord(mode == imAdd ? Fresh() : portfolio.Securities.Rec(1), mode, 0);
    Show(dialog);
    const QPoint offset = dialog.frameGeometry().center() - main.frameGeometry().center();
    // Allows a pixel each way for halves lost in the two centres.
    EXPECT_LE(offset.manhattanLength(), 2) << "mode " << mode;
  }
}

TEST_F(ItemDialogsTest, AddModeFillsTheCodeAndTheTypeBringsItsBuySell) {
  lookup.codes = {{"GAMMA HOLDINGS", "GAM"}};
  auto dialog = SecurityDlg(imAdd, Fresh());
  EXPECT_EQ(dialog->windowTitle(), "Add security");
  EXPECT_EQ(dialog->OkButton()->text(), "&OK");
  EXPECT_FALSE(dialog->WarningBox()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), dialog->NameEdit());
  EXPECT_EQ(dialog->TypeBox()->currentText(), "Share");
  // Pence is what the type Share brings; no one has chosen it yet.
  EXPECT_EQ(dialog->BuySellBox()->currentText(), "p");

  // Moving on to the code is what starts the lookup, which fills the code and rewrites the name.
  Type(dialog->NameEdit(), "Gamma Holdings", dialog->CodeEdit());
  EXPECT_EQ(dialog->CodeEdit()->text(), "GAM");
  EXPECT_EQ(dialog->NameEdit()->text(), "GAMMA HOLDINGS") << "as the download list writes it";

  Choose(dialog->TypeBox(), "Unit trust");
  EXPECT_EQ(dialog->BuySellBox()->currentText(), QStringLiteral("\u00A3"));
  // Chosen after the type, so it must win over the pounds the type has just brought: the record
  // gets 100, not the 1 of a unit trust.
  Choose(dialog->BuySellBox(), "p");
  Save(*dialog, "security-add.png");
  ASSERT_TRUE(PressOk(*dialog));
  EXPECT_EQ(dialog->Record().Name, "GAMMA HOLDINGS");
  EXPECT_EQ(dialog->Record().Code, "GAM");
  EXPECT_EQ(dialog->Record().SecurityType, kUnitTrust);
  EXPECT_EQ(dialog->Record().PriceUnit, 100) << "Buy / sell chosen after the type overrides it";
}

TEST_F(ItemDialogsTest, ACodeOfTheSameTypeIsEmptiedAndOkWaits) {
  auto dialog = SecurityDlg(imAdd, Fresh());
  Type(dialog->NameEdit(), "Acme Two", nullptr);
  // The code is not left here, so it is first checked when OK is pressed. That press reports the
  // clash with Acme and empties the field; the second press finds nothing wrong.
  Type(dialog->CodeEdit(), "acm", nullptr);
  EXPECT_EQ(dialog->CodeEdit()->text(), "ACM") << "codes are typed in capitals";
  EXPECT_FALSE(PressOk(*dialog)) << "the refused code holds OK back once";
  EXPECT_EQ(Headings(), std::vector<std::string>{"Duplicate Name"});
  EXPECT_EQ(dialog->CodeEdit()->text(), "");
  ASSERT_TRUE(PressOk(*dialog));
  EXPECT_EQ(dialog->Record().Code, "");

  // With the mouse: the click on OK leaves the code, which holds that
  // click back; a code refused earlier holds nothing back.
  const auto click = [](TOkCancelDialog& d) {
    // A real mouse click, because it takes the focus from the code on its way to OK, and that is
    // the case being tested.
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    QApplication::processEvents();
    return !d.isVisible();
  };
  auto clicked = SecurityDlg(imAdd, Fresh());
  Type(clicked->NameEdit(), "Acme Two", nullptr);
  Type(clicked->CodeEdit(), "ACM", nullptr);
  EXPECT_FALSE(click(*clicked));
  EXPECT_TRUE(click(*clicked));
  auto tabbed = SecurityDlg(imAdd, Fresh());
  Type(tabbed->NameEdit(), "Acme Two", nullptr);
  // Here the code is left for the type box and refused at once, so the refusal is over before the
  // first click on OK.
  Type(tabbed->CodeEdit(), "ACM", tabbed->TypeBox());
  EXPECT_TRUE(click(*tabbed));
  // One message for each of the three dialogs, so no refusal is reported twice.
  EXPECT_EQ(ui.messages.size(), 3u);

  ui.messages.clear();
  auto empty = SecurityDlg(imAdd, Fresh());
  EXPECT_FALSE(PressOk(*empty));
  EXPECT_EQ(Headings(), std::vector<std::string>{"Incomplete Information"});
  EXPECT_EQ(QApplication::focusWidget(), empty->NameEdit());
}

TEST_F(ItemDialogsTest, EnterMovesOnOnlyFromAnAcceptedFieldAndCancelChecksNothing) {
  lookup.codes = {{"GAMMA HOLDINGS", "GAM"}};
  auto dialog = SecurityDlg(imAdd, Fresh());
  QTest::keyClick(dialog->NameEdit(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), dialog->NameEdit()) << "an empty name stays";
  QTest::keyClicks(dialog->NameEdit(), "gamma holdings");
  QTest::keyClick(dialog->NameEdit(), Qt::Key_Return);
  EXPECT_EQ(dialog->CodeEdit()->text(), "GAM");
  // The lookup has already filled the code, so Enter skips that field and goes on to the type.
  EXPECT_EQ(QApplication::focusWidget(), dialog->TypeBox());
  EXPECT_TRUE(dialog->isVisible()) << "Enter in a field does not press OK";

  // ACM would be refused for a Share on leaving for any other field. The mouse is used so that the
  // focus really goes from the code to Cancel.
  Type(dialog->CodeEdit(), "ACM", nullptr);
  QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(dialog->result(), mrCancel);
  EXPECT_TRUE(ui.messages.empty()) << "leaving for Cancel tests no code";
}

TEST_F(ItemDialogsTest, SelectTakesThePickedNameAndGivesBackItsSource) {
  // Differs from the source passed in, 1, and the one picked, 2, so a dialog that wrote to the
  // global would be noticed.
  MasterFiles.ChosenSource = 4;
  auto dialog = SecurityDlg(imAdd, Fresh(), 1);
  EXPECT_EQ(dialog->PickSource(), 1) << "nothing picked yet";
  dialog->SelectButton()->click();
  QApplication::processEvents();
  EXPECT_EQ(picker.givenSource, 1);
  EXPECT_EQ(dialog->PickSource(), 2);
  EXPECT_EQ(MasterFiles.ChosenSource, 4) << "the caller keeps the program's choice";
  EXPECT_EQ(dialog->NameEdit()->text(), "Epsilon Energy");
  EXPECT_EQ(dialog->CodeEdit()->text(), "EPS");
  EXPECT_EQ(QApplication::focusWidget(), dialog->TypeBox());
  // MasterFiles is shared by all tests, so the choice is put back to 0.
  MasterFiles.ChosenSource = 0;
}

TEST_F(ItemDialogsTest, DeleteModeEditsNothingAndTestsNoDuplicate) {
  // The same name and type as record 1, which OK would refuse when adding; a deletion must pass
  // it.
  Add("ACME", "", kShare);
  auto dialog = SecurityDlg(imDelete, portfolio.Securities.Rec(2));
  EXPECT_EQ(dialog->windowTitle(), "Delete security");
  EXPECT_EQ(dialog->OkButton()->text(), "Delete");
  EXPECT_TRUE(dialog->WarningBox()->isVisible());
  EXPECT_FALSE(dialog->NameEdit()->isEnabled());
  EXPECT_FALSE(dialog->TypeBox()->isEnabled());
  // A deletion starts on Cancel, whereas editing a type starts on OK.
  EXPECT_EQ(QApplication::focusWidget(), dialog->CancelButton());
  Save(*dialog, "security-delete.png");
  EXPECT_TRUE(PressOk(*dialog));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ItemDialogsTest, ATypeCannotTakeAnotherTypesName) {
  // The first argument is the list that names are compared with, the second the five tax rates;
  // the second rate appears as item 1.
  TInstrumentDlg dialog(portfolio.Instruments, {20, 7.5, 40, 0, 0});
  dialog.LoadRecord(portfolio.Instruments.Rec(kShare), imEdit);
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Edit type of security");
  EXPECT_EQ(QApplication::focusWidget(), dialog.OkButton());
  EXPECT_EQ(dialog.TaxRateBox()->count(), 5);
  EXPECT_EQ(dialog.TaxRateBox()->itemText(1), "Rate B:    7.5");

  // The comparison ignores case, so "gilt" meets the type Gilt. The check runs as the focus moves
  // to the next box.
  Type(dialog.NameEdit(), "gilt", dialog.ShowNumberBox());
  EXPECT_EQ(Headings(), std::vector<std::string>{"Duplicate Name"});
  EXPECT_EQ(dialog.NameEdit()->text(), "Share") << "the refused name gives way to the old one";

  // The type's own name in other capitals is no duplicate, because the type being edited is not
  // compared with itself.
  Type(dialog.NameEdit(), "SHARE", dialog.ShowNumberBox());
  dialog.BuyInPenceBox()->setChecked(false);
  Save(dialog, "type-edit.png");
  ASSERT_TRUE(PressOk(dialog));
  EXPECT_EQ(dialog.Record().Name, "SHARE");
  // Clearing the pence box turns the price unit from hundredths to whole units.
  EXPECT_EQ(dialog.Record().PriceUnit, 1);
}

TEST_F(ItemDialogsTest, AssociatedFilesNeverOfferTheLoadedPortfolio) {
  test::TempDir folder;
  // All three are copies of one portfolio, so they carry the same description and differ only in
  // name.
  for (const char* name : {"Smith.ac7", "Jones.ac7", "Family.ac7"})
    std::filesystem::copy_file(test::FixturePath("portfolio/roundtrip-v7/input.ac7"),
                               folder / name);
  portfolio.PortfolioFiles.SetCount(1);
  // Listed in capitals and without an extension, so the duplicate check has to match it with
  // Jones.ac7 regardless of case.
  portfolio.PortfolioFiles.Rec(1).FileName = "JONES";
  TAssocFile fresh;
  ClearAssocFile(fresh);
  TAssocFileDlg dialog(portfolio.PortfolioFiles, false);
  // The last argument is the portfolio that is loaded. Its file lies in the folder but is left out
  // of the offered names, which come in alphabetical order.
  dialog.LoadRecord(fresh, imAdd, folder.path(), "Smith");
  Show(dialog);
  QStringList offered;
  for (int i = 0; i < dialog.NameBox()->count(); ++i) offered << dialog.NameBox()->itemText(i);
  EXPECT_EQ(offered, (QStringList{"Family.ac7", "Jones.ac7"}));
  EXPECT_EQ(dialog.windowTitle(), "Add associated file");
  EXPECT_EQ(dialog.FileBox()->title(), "Portfolio file");
  EXPECT_EQ(dialog.NameBox()->currentIndex(), -1);

  // Nothing has been chosen yet, and OK must refuse that.
  EXPECT_FALSE(PressOk(dialog));
  EXPECT_EQ(Headings(), std::vector<std::string>{"Incomplete Information"});

  Choose(dialog.NameBox(), "Family.ac7");
  EXPECT_EQ(dialog.DescriptionEdit()->text(), "Test portfolio");
  Save(dialog, "associated-file-add.png");
  // Already in the list, so the choice is reported and undone; the OK that follows saves Family.
  Choose(dialog.NameBox(), "Jones.ac7");
  EXPECT_EQ(ui.messages.back().heading, "Duplicate Name");
  EXPECT_EQ(dialog.NameBox()->currentText(), "Family.ac7") << "the previous choice comes back";
  ASSERT_TRUE(PressOk(dialog));
  // The record keeps the name without its extension.
  EXPECT_EQ(dialog.Record().FileName, "Family");
  EXPECT_EQ(dialog.Record().Factor, 1.0);

  TAssocFileDlg deleting(portfolio.PortfolioFiles, false);
  deleting.LoadRecord(portfolio.PortfolioFiles.Rec(1), imDelete, folder.path(), "Smith");
  Show(deleting);
  EXPECT_EQ(deleting.windowTitle(), "Delete associated file");
  EXPECT_EQ(deleting.OkButton()->text(), "Delete");
  // A listed file is shown as the record spells it, with the extension added, not as the folder
  // spells it.
  EXPECT_EQ(deleting.NameBox()->currentText(), "JONES.ac7");
  EXPECT_FALSE(deleting.FileBox()->isEnabled());
  EXPECT_TRUE(PressOk(deleting));
}

TEST_F(ItemDialogsTest, CurrencyFieldsCutSymbolsAndKeepTheirValues) {
  TCurrencyDlg dialog;
  // The values are the name, the symbol and the symbol for hundredths. The pound sign is given as
  // its single Latin-1 byte and is shown as the same character.
  dialog.Load(TCurrencyForm::cmPortfolio, {"Sterling", "\xA3", "p"});
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Set Portfolio Currency");
  EXPECT_EQ(QApplication::focusWidget(), dialog.OkButton());
  EXPECT_EQ(dialog.CurrencySymbol()->text(), QStringLiteral("\u00A3"));
  Save(dialog, "currency-portfolio.png");

  Type(dialog.CurrencySymbol(), "GBP", dialog.CurrencyName());
  // The symbol takes two characters, so the third one typed is dropped.
  EXPECT_EQ(dialog.CurrencySymbol()->text(), "GB");
  Type(dialog.CurrencyName(), "", dialog.CurrencySymbol2());
  EXPECT_EQ(dialog.CurrencyName()->text(), "Sterling") << "an emptied name comes back";
  ASSERT_TRUE(PressOk(dialog));
  EXPECT_EQ(dialog.Values(), (TCurrencyValues{"Sterling", "GB", "p"}));
  EXPECT_TRUE(ui.messages.empty());

  TCurrencyDlg bank;
  // A bank currency has no symbol for hundredths. Its main symbol is missing here, so the first OK
  // is refused and the focus goes to that field.
  bank.Load(TCurrencyForm::cmBank, {"Euro", "", ""});
  Show(bank);
  EXPECT_EQ(bank.windowTitle(), "Set Bank Currency");
  EXPECT_FALSE(bank.CurrencySymbol2()->isVisible());
  EXPECT_FALSE(PressOk(bank));
  EXPECT_EQ(Headings(), std::vector<std::string>{"Incomplete Information"});
  EXPECT_EQ(QApplication::focusWidget(), bank.CurrencySymbol());
  Type(bank.CurrencySymbol(), "E", nullptr);
  EXPECT_TRUE(PressOk(bank)) << "the hidden symbol of hundredths is not asked for";
}

// The edits of the method chosen show, with its values; Enter in the method
// list leads to them, and OK refuses an incomplete setting until it is
// completed.
TEST_F(ItemDialogsTest, StopLossDetailsShowTheMethodsEditsAndAskForWhatItLacks) {
  TStopLossDlg dialog;
  TStopLossSetting setting;
  setting.SecurityName = "Alpha Mining and Exploration plc";  // cut to 24
  setting.Method = TStopLossSetting::smFixed;
  setting.FixedValue = 90;
  setting.ReferencePrice = 250;
  dialog.Load(setting);
  Show(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Stop loss details");
  EXPECT_EQ(dialog.SecurityName()->text(), "Alpha Mining and Explora");
  EXPECT_EQ(dialog.MethodBox()->currentText(), "Fixed value");
  EXPECT_EQ(QApplication::focusWidget(), dialog.OkButton());
  // The flags read, in order: details enabled, fixed value visible, percent visible, maximum
  // visible.
  const auto shown = [&dialog] {
    return std::vector<bool>{dialog.DetailsBox()->isEnabled(), dialog.FixedEdit()->isVisible(),
                             dialog.PercentEdit()->isVisible(), dialog.MaxEdit()->isVisible()};
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
  Save(dialog, "stop-loss-fixed.png");

  // Changing the method swaps the edits and fills the maximum from the reference price of 250, as
  // none was set.
  Choose(dialog.MethodBox(), "% below max");
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(dialog.MaxEdit()->Amount(), 250) << "the reference price";
  QTest::keyClick(dialog.MethodBox(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), dialog.PercentEdit()->InnerEdit());
  EXPECT_FALSE(PressOk(dialog));
  EXPECT_EQ(Headings(), std::vector<std::string>{"Incomplete Information"});
  EXPECT_EQ(QApplication::focusWidget(), dialog.PercentEdit()->InnerEdit());
  // The percent is typed but not left, so OK itself has to take the value over.
  QTest::keyClicks(dialog.PercentEdit()->InnerEdit(), "15");
  EXPECT_TRUE(PressOk(dialog)) << "OK leaves the percent and takes it";
  EXPECT_EQ(dialog.Setting().Method, TStopLossSetting::smPercent);
  EXPECT_EQ(dialog.Setting().Percent, 15);
  EXPECT_EQ(dialog.Setting().CurrentMaximum, 250);
  // The 90 loaded at the start belonged to the other method and is dropped with it.
  EXPECT_EQ(dialog.Setting().FixedValue, 0);

  // Kept for the run: shown again, it shows the setting loaded then.
  setting.Method = TStopLossSetting::smNone;
  dialog.Load(setting);
  Show(dialog);
  EXPECT_EQ(dialog.MethodBox()->currentText(), "None");
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
  QTest::keyClick(dialog.MethodBox(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), dialog.OkButton());
  EXPECT_TRUE(PressOk(dialog));
  EXPECT_EQ(dialog.Setting().FixedValue, 0) << "None keeps no fixed value";
}

// Answers for the Companies files with a folder and a loaded path set by the test. Loading always
// succeeds and is counted, so a test can tell whether the dialog asked for it.
class FakeCompaniesHost : public TCompaniesFileHost {
 public:
  std::filesystem::path folder, loaded;
  int loads = 0;
  std::filesystem::path Folder() override { return folder; }
  std::filesystem::path LoadedPath() override { return loaded; }
  bool MakeLoaded(const std::filesystem::path& path) override {
    ++loads;
    loaded = path;
    return true;
  }
  void AnnounceLoaded() override {}
  int NameCount() override { return 3; }
};

TEST_F(ItemDialogsTest, TheAddNameDialogListsTheIndexFilesButRefusesThem) {
  test::TempDir folder;
  for (const char* name : {"ftse.pr7", "rpi.pr7", "cpi.pr7", "aim.pr7"})
    test::WriteBytes(folder / name, "");
  FakeCompaniesHost host;
  host.folder = folder.path();
  // The loaded file is the one highlighted when the dialog opens.
  host.loaded = folder / "ftse.pr7";
  TSelectPricesFileDialog dialog(nullptr, host);
  Show(dialog);
  EXPECT_EQ(dialog.FileList()->count(), 4);
  EXPECT_EQ(dialog.FileList()->currentItem()->text(), "ftse.pr7");
  EXPECT_EQ(QApplication::focusWidget(), dialog.FileList());
  Save(dialog, "add-name.png");

  // An index file is listed and can be highlighted; it is refused only when OK is pressed, and the
  // dialog stays open for another choice.
  dialog.FileList()->setCurrentItem(dialog.FileList()->findItems("rpi.pr7", Qt::MatchExactly)[0]);
  EXPECT_FALSE(PressOk(dialog));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Cannot Add Security");
  EXPECT_EQ(ui.messages[0].text, "Cannot add security to RPI file [rpi.pr7]");

  dialog.FileList()->setCurrentItem(dialog.FileList()->findItems("ftse.pr7", Qt::MatchExactly)[0]);
  EXPECT_TRUE(PressOk(dialog));
  // MakeLoaded is not called for the file that is already loaded.
  EXPECT_EQ(host.loads, 0) << "the loaded file closes the dialog without a save question";
  EXPECT_EQ(dialog.Chosen(), "ftse.pr7");
}

}  // namespace
}  // namespace tw
