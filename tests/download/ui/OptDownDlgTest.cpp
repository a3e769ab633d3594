// The Download options as a user meets them: sources added, edited and
// deleted through the Data Sources page and the data-source dialog, the
// Internet and Miscell pages changed, then OK saving the Download settings
// with the passwords in the credential store only, or Cancel leaving every
// record and file as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTabWidget>

#include "base/Folders.h"
#include "controls/ui/DataGrid.h"
#include "download/DownloadTestEnv.h"
#include "download/ui/FolderText.h"
#include "download/ui/OptDownDlg.h"
#include "download/ui/OptionsInternet.h"
#include "download/ui/OptionsMiscDown.h"
#include "download/ui/OptionsSources.h"
#include "download/ui/SourceDialogScript.h"
#include "support/GoldenCases.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using C = TSourceControl;
using Script = std::function<int(TExternalSourceDlg&)>;

int TypeFixedSource(TExternalSourceDlg& dialog) {
  test::SourceDialogScript s(dialog);
  s.Type(C::Name, "Fixed Feed");
  s.Enter();  // the prefix follows the name
  s.Type(C::ListFile, "FIXEDFEED1");
  s.Choose(C::Method, 0);
  s.Type(C::Path, "fixed");
  s.Type(C::PriceExtension, "TXT");
  s.Choose(C::PriceLayout, 2);
  s.TypeColumn(false, clPrice, true, "18");
  s.Choose(C::DateStyle, 6);
  s.Type(C::DaysAvailable, "40");
  s.Choose(C::DayReady, 0);
  s.Type(C::Time, "19.45");
  s.Choose(C::SaveFreq, 1);
  s.Type(C::NameFileName, "Codes");
  s.Type(C::NameExtension, "csv");
  s.Choose(C::NameLayout, 1);
  s.Type(C::WebSite, "  data.example.net  ");
  s.Type(C::Location, "/login");
  s.Type(C::User, "hand user");
  s.Type(C::Password, "hand-pass-3");
  s.Type(C::PricesLocation, "[URL]prices");
  s.Type(C::NamesLocation, "[URL]names");
  return s.PressOk();
}

int TypeSpareSource(TExternalSourceDlg& dialog) {
  test::SourceDialogScript s(dialog);
  s.Type(C::Name, "Spare");
  s.Enter();
  s.Type(C::ListFile, "spare");
  s.Type(C::Path, "spare");
  s.Choose(C::PriceLayout, 0);
  return s.PressOk();
}

class OptDownDlgTest : public ::testing::Test {
 protected:
  OptDownDlgTest() {
    down.setup.PhonebookEntries = {"Home", "Work"};
    down.setup.LoadAll();
    down.setup.MarkFirstRun();
  }

  void Show(TOptDownDlg& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    Sources(dialog)->RunDialog = [this](TExternalSourceDlg& d) {
      shownModes.push_back(d.windowTitle().toStdString());
      return script(d);
    };
  }

  static TOptionsSources* Sources(TOptDownDlg& dialog) {
    return dynamic_cast<TOptionsSources*>(dialog.CurrentPage());
  }
  template <class Page>
  static Page* Go(TOptDownDlg& dialog, int tab) {
    dialog.findChild<QTabWidget*>("OptPages")->setCurrentIndex(tab);
    return dynamic_cast<Page*>(dialog.CurrentPage());
  }

  // Adds the preset and two sources, edits the preset's log-in, deletes
  // the spare source, dials "Work" nine times and makes the typed source
  // the normal source.
  void ChangeEverything(TOptDownDlg& dialog) {
    TOptionsSources* sources = Sources(dialog);
    ASSERT_NE(sources, nullptr);
    down.env.port.QueueAnswer(mrYes);  // "Enter Data Source"
    sources->Button("PresetBtn")->click();
    script = TypeFixedSource;
    sources->AddBtnClick();
    script = TypeSpareSource;
    sources->AddBtnClick();
    script = [this](TExternalSourceDlg& d) {
      QLineEdit* password = d.Edit(C::Password);
      passwordEcho = password->echoMode();
      passwordShown = password->displayText().toStdString();
      test::SourceDialogScript s(d);
      s.Type(C::User, "close user");
      s.Type(C::Password, "close-pass-2");
      return s.PressOk();
    };
    sources->Model().SelectRow(1);
    sources->EditBtnClick();
    script = [](TExternalSourceDlg& d) { return test::SourceDialogScript(d).PressOk(); };
    sources->Model().SelectRow(3);
    down.env.port.QueueAnswer(mrNo);  // keep the list file
    sources->DeleteBtnClick();
    EXPECT_EQ(sources->MainGrid()->GetStringCell(0, 2), "Fixed Feed");
    EXPECT_EQ(sources->CountPanel()->text(), "3:2[5]");

    QApplication::setActiveWindow(&dialog);
    auto* internet = Go<TOptionsInternet>(dialog, TOptDownDlg::tbInternet);
    ASSERT_NE(internet, nullptr);
    internet->DialButton()->click();
    internet->EntryBox()->setCurrentIndex(2);
    emit internet->EntryBox()->activated(2);
    internet->AttemptsBox()->InnerEdit()->setFocus();
    internet->AttemptsBox()->InnerEdit()->selectAll();
    QTest::keyClicks(internet->AttemptsBox()->InnerEdit(), "9");
    internet->DelayBox()->InnerEdit()->setFocus();

    auto* misc = Go<TOptionsMiscDown>(dialog, TOptDownDlg::tbMiscell);
    ASSERT_NE(misc, nullptr);
    misc->SourceBox()->setCurrentIndex(2);
    emit misc->SourceBox()->activated(2);
    Go<TOptionsInternet>(dialog, TOptDownDlg::tbInternet);
  }

  test::DownloadEnv down;
  test::DownOptionsServices services{down.setup};
  test::ScriptedDownSwitch control{down.setup, down.lists};
  Script script;
  std::vector<std::string> shownModes;
  QLineEdit::EchoMode passwordEcho = QLineEdit::Normal;
  std::string passwordShown;
};

TEST_F(OptDownDlgTest, SourcesMadeThroughThePagesSaveAsTheGoldenFileWithPasswordsInTheStore) {
  TOptDownDlg dialog(services, down.setup, control, nullptr);
  Show(dialog);
  ChangeEverything(dialog);
  dialog.findChild<QPushButton*>("OKBtn")->click();

  EXPECT_EQ(shownModes, (std::vector<std::string>{"Add Data Source ", "Add Data Source ",
                                                  "Edit Data Source [OrvaniteClose]",
                                                  "Delete Data Source [Spare]"}));
  EXPECT_EQ(down.Headings(),
            (std::vector<std::string>{"Enter Data Source", "Delete Download File"}));
  EXPECT_EQ(down.env.port.unanswered, 0);
  EXPECT_EQ(passwordEcho, QLineEdit::Password);
  EXPECT_EQ(passwordShown.find("close"), std::string::npos);

  const std::string saved = test::ReadBytes(down.env.config.path() / "tw6_down.ini");
  test::CompareGolden(test::FixturePath("download/options-dialog/tw6_down.ini"),
                      test::Replaced(saved, MainDataPath(), "{DOCUMENTS}"));
  const std::map<std::string, std::string> passwords = {
      {"Download Source 1", "close-pass-2"},
      {"Download Source 2", "hand-pass-3"},
  };
  EXPECT_EQ(down.store.entries, passwords);
  for (const auto& [key, password] : passwords)
    EXPECT_EQ(saved.find(password), std::string::npos) << key;
  EXPECT_EQ(ActiveConnection.Server, "Work");
  EXPECT_EQ(ActiveConnection.Attempts, 9);
}

TEST_F(OptDownDlgTest, CancelLeavesEveryRecordAndFileAsItWas) {
  const TDownSnapshot before = TDownSnapshot::Take();
  const auto files = test::FilesIn(down.env.config.path());
  const auto stored = down.store.entries;
  TOptDownDlg dialog(services, down.setup, control, nullptr);
  Show(dialog);
  ChangeEverything(dialog);
  ASSERT_NE(TDownSnapshot::Take(), before);
  dialog.findChild<QPushButton*>("CancelBtn")->click();

  EXPECT_EQ(TDownSnapshot::Take(), before);
  EXPECT_EQ(test::FilesIn(down.env.config.path()), files);
  EXPECT_EQ(down.store.entries, stored);
  EXPECT_TRUE(services.calls.empty());
}

TEST_F(OptDownDlgTest, TheSourceOfAnOpenListWindowIsNotDeleted) {
  test::DefineSources({"Open", "Closed"});
  control.openWindows = {1};
  TOptDownDlg dialog(services, down.setup, control, nullptr);
  Show(dialog);
  script = [](TExternalSourceDlg& d) { return test::SourceDialogScript(d).PressOk(); };
  Sources(dialog)->DeleteBtnClick();
  EXPECT_EQ(down.Headings(), std::vector<std::string>{"Download List Open"});
  EXPECT_EQ(MasterFiles.Count, 2);
  EXPECT_EQ(Sources(dialog)->MainGrid()->GetStringCell(0, 1), "Open");
  dialog.reject();
}

TEST_F(OptDownDlgTest, AnIncompleteSourceKeepsTheDialogOpenAtTheMissingBox) {
  TOptDownDlg dialog(services, down.setup, control, nullptr);
  Show(dialog);
  QWidget* focused = nullptr;
  script = [&focused](TExternalSourceDlg& d) {
    test::SourceDialogScript s(d);
    s.Type(C::Name, "Half");
    s.Type(C::ListFile, "half");
    const int result = s.PressOk();
    focused = QApplication::focusWidget();
    EXPECT_EQ(d.Pages()->currentIndex(), spGeneral);
    d.reject();
    return result;
  };
  Sources(dialog)->AddBtnClick();
  EXPECT_EQ(down.Headings(), std::vector<std::string>{"Incomplete Information"});
  EXPECT_EQ(focused, Sources(dialog)->SourceDialog()->Control(C::Path));
  EXPECT_EQ(MasterFiles.Count, 0);
  dialog.reject();
}

// The web site is refused with the password in it, OK waits, and the saved
// settings never hold the password.
TEST_F(OptDownDlgTest, AWebSiteWithAPasswordIsRefusedWhereItIsTypedAndNeverSaved) {
  TOptDownDlg dialog(services, down.setup, control, nullptr);
  Show(dialog);
  int firstOk = -1;
  QString shownAfter;
  script = [&](TExternalSourceDlg& d) {
    test::SourceDialogScript s(d);
    s.Type(C::Name, "Spare");
    s.Enter();
    s.Type(C::ListFile, "spare");
    s.Choose(C::Method, 0);
    s.Type(C::Path, "spare");
    s.Choose(C::PriceLayout, 0);
    s.Type(C::WebSite, "https://jo:S3cret@data.example.net");
    firstOk = s.PressOk();
    shownAfter = d.Edit(C::WebSite)->text();
    s.Type(C::WebSite, "https://data.example.net");
    return s.PressOk();
  };
  Sources(dialog)->AddBtnClick();
  EXPECT_EQ(firstOk, mrNone);
  EXPECT_EQ(shownAfter, "https://data.example.net");
  ASSERT_FALSE(down.Headings().empty());
  EXPECT_EQ(down.Headings().front(), "Password in Address");
  ASSERT_EQ(MasterFiles.Count, 1);
  EXPECT_EQ(MasterFiles.Sources[1].WebSite, "https://data.example.net");
  dialog.findChild<QPushButton*>("OKBtn")->click();
  for (const char* file : {"tw6_down.ini", "tw6_down.inx"})
    EXPECT_EQ(test::ReadBytes(down.env.config.path() / file).find("S3cret"), std::string::npos);
}

// The proxy box refuses an address with a login where it is typed: it
// keeps the address without it, takes the focus back, and OK saves no
// password.
TEST_F(OptDownDlgTest, AProxyAddressWithAPasswordIsRefusedWhereItIsTypedAndNeverSaved) {
  TOptDownDlg dialog(services, down.setup, control, nullptr);
  Show(dialog);
  QApplication::setActiveWindow(&dialog);
  auto* internet = Go<TOptionsInternet>(dialog, TOptDownDlg::tbInternet);
  ASSERT_NE(internet, nullptr);
  internet->ProxyGroup()->setChecked(true);
  emit internet->ProxyGroup()->clicked(true);
  internet->AddressBox()->setFocus();
  internet->AddressBox()->selectAll();
  QTest::keyClicks(internet->AddressBox(), "http:/px:S3cret@127.0.0.1");
  internet->PortBox()->setFocus();
  EXPECT_EQ(down.Headings(), std::vector<std::string>{"Password in Address"});
  EXPECT_EQ(internet->AddressBox()->text(), "http:/127.0.0.1");
  EXPECT_TRUE(internet->AddressBox()->hasFocus());
  dialog.findChild<QPushButton*>("OKBtn")->click();
  EXPECT_EQ(ActiveConnection.ProxyAddress, "http:/127.0.0.1");
  for (const char* file : {"tw6_down.ini", "tw6_down.inx"})
    EXPECT_EQ(test::ReadBytes(down.env.config.path() / file).find("S3cret"), std::string::npos);
}

TEST_F(OptDownDlgTest, AnInternetSourceWithoutAConnectionBringsTheInternetPageForward) {
  ActiveConnection.NeverDial = false;
  ActiveConnection.Server = "Elsewhere";
  TOptDownDlg dialog(services, down.setup, control, nullptr);
  Show(dialog);
  down.env.port.QueueAnswer(mrYes);  // "Enter Data Source"
  down.env.port.QueueAnswer(mrYes);  // "Internet Connection"
  Sources(dialog)->Button("PresetBtn")->click();
  QApplication::processEvents();
  EXPECT_EQ(down.Headings(),
            (std::vector<std::string>{"Enter Data Source", "Internet Connection"}));
  EXPECT_EQ(dialog.ActiveTab(), TOptDownDlg::tbInternet);
  EXPECT_NE(dynamic_cast<TOptionsInternet*>(dialog.CurrentPage()), nullptr);
  dialog.reject();
}

// The Internet page works on a copy: whatever ends the dialog while it is
// open, the copy is saved with the rest or dropped with the rest.
TEST_F(OptDownDlgTest, TheOpenInternetPageIsSavedByOkAndSaveAndDroppedOtherwise) {
  struct Case {
    const char* end;
    int answer;  // to "Options File Modified"
    bool kept;
  } cases[] = {
      {"OK", 0, true},        {"Cancel", 0, false},   {"Esc", 0, false},
      {"close", mrYes, true}, {"close", mrNo, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.end) + " " + std::to_string(c.answer));
    const int before = ActiveConnection.Attempts;
    const std::string typed = std::to_string(before + 1);
    TOptDownDlg dialog(services, down.setup, control, nullptr);
    Show(dialog);
    QApplication::setActiveWindow(&dialog);
    auto* internet = Go<TOptionsInternet>(dialog, TOptDownDlg::tbInternet);
    ASSERT_NE(internet, nullptr);
    internet->DialButton()->click();  // the counts are offered for dialling only
    internet->AttemptsBox()->InnerEdit()->setFocus();
    internet->AttemptsBox()->InnerEdit()->selectAll();
    QTest::keyClicks(internet->AttemptsBox()->InnerEdit(), QString::fromStdString(typed));
    internet->DelayBox()->InnerEdit()->setFocus();
    if (c.answer) down.env.port.QueueAnswer(c.answer);

    const std::string end = c.end;
    if (end == "OK") dialog.findChild<QPushButton*>("OKBtn")->click();
    if (end == "Cancel") dialog.findChild<QPushButton*>("CancelBtn")->click();
    if (end == "Esc") dialog.reject();
    if (end == "close") dialog.close();

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(down.env.port.unanswered, 0);
    EXPECT_EQ(ActiveConnection.Attempts, c.kept ? before + 1 : before);
    const std::string saved = test::ReadBytes(down.env.config.path() / "tw6_down.ini");
    EXPECT_EQ(saved.find("Attempts=" + typed) != std::string::npos, c.kept);
  }
}

}  // namespace
}  // namespace tw
