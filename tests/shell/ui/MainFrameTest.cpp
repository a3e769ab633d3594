// The main window's frame: its bars and where they go, the speed bar, the
// least client height, the drop-down popups, the Window menu and the
// current child window's part in the menus, with the general commands
// bound as the program binds them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include "base/CurrentFile.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/MenuMerger.h"
#include "data/SelectedList.h"
#include "services/ControllerNotices.h"
#include "services/GenSwitch.h"
#include "services/ui/AskPopup.h"
#include "settings/MasterFiles.h"
#include "settings/OptPresentation.h"
#include "shell/CommandFakes.h"
#include "shell/CommandTable.h"
#include "shell/EntryWindowCommands.h"
#include "shell/GenCommander.h"
#include "shell/MainFormGeometry.h"
#include "shell/ui/FileBar.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/SpeedBar.h"
#include "shell/ui/StatusPanels.h"
#include "support/ProgramState.h"
#include "support/ui/Mnemonics.h"

namespace tw {
namespace {

using Id = TCommandId;

// Holds a whole main window with the general commands bound to it. The members are constructed in
// the order they are declared, so the globals are set before the window is made, and commands,
// which refers to the window, goes first at the end.
class MainFrameTest : public testing::Test {
 protected:
  MainFrameTest() {
    window.BindProgramWide();
    window.Commands().Targets.Gen = &commands;
    window.UpdateCommands();
    GenSwitch().SetToolBarStyle(MiscPres.ToolBar);  // as the settings' load does
    window.show();
  }
  // Runs before the members are destroyed. commands goes before the window, so the window's
  // pointer to it is cleared while both still exist.
  ~MainFrameTest() override {
    MiscPres = {};
    window.Commands().Targets.Gen = nullptr;
  }

  // Runs the row as its menu item or button would.
  void Trigger(Id id) {
    // A disabled action ignores trigger(), so without this check a disabled row would pass
    // unnoticed. The assertion leaves this helper, not the test that called it.
    ASSERT_TRUE(window.Action(id)->isEnabled()) << static_cast<int>(id);
    window.Action(id)->trigger();
  }
  // The area wraps the form in a sub-window and owns both from then on. The sub-window is
  // activated explicitly because the tests depend on which one is current.
  QMdiSubWindow* AddChild(QWidget* form, const QString& title) {
    QMdiSubWindow* child = window.mdiArea()->addSubWindow(form);
    child->setWindowTitle(title);
    child->show();
    window.mdiArea()->setActiveSubWindow(child);
    return child;
  }
  // Measured in the main window's coordinates, so that widgets with different parents can be
  // compared.
  int TopOf(QWidget* widget) { return widget->mapTo(&window, QPoint(0, 0)).y(); }

  // Declared first, so it outlives the window and the other members.
  test::ProgramStateGuard state;
  ScriptedUiPort port;
  // The comma expression runs the set-up as part of member construction, before lists and window
  // are made; the 0 is just something for the member to hold.
  int init = (InitGlobals(), MiscPres = {}, 0);
  TSelectedList lists;
  MainWindow window{lists};
  TGenCommander commands{GenSwitch(), window};
};

TEST_F(MainFrameTest, TheMenuBarAndTheSingleBarShowTheTablesRowsInOrder) {
  // Compares the actions by identity, not by caption: a row in the menu bar or tool bar must be
  // the very action that window.Action returns. The size is asserted first because the loop
  // indexes both lists.
  const auto expectRows = [this](QWidget* shown, const std::vector<TMenuEntry>& entries) {
    const QList<QAction*> actions = shown->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(entries.size()));
    for (int n = 0; n < actions.size(); ++n)
      if (entries[n].Kind == TMenuEntry::Command)
        EXPECT_EQ(actions[n], window.Action(entries[n].Id)) << n;
      else
        EXPECT_TRUE(actions[n]->isSeparator()) << n;
  };
  expectRows(window.menuBar(), MainMenuBar());
  expectRows(window.SingleBar(), GeneralToolbar());
}

TEST_F(MainFrameTest, TheChosenBarsShowAndTheFileBarGoesWhereItIsPlaced) {
  Trigger(Id::ToolbarTabbed);
  EXPECT_TRUE(window.SpeedBar()->isVisible());
  EXPECT_FALSE(window.SingleBar()->isVisible());
  EXPECT_TRUE(window.Action(Id::ToolbarTabbed)->isChecked());
  EXPECT_FALSE(window.Action(Id::ToolbarSingle)->isChecked());
  Trigger(Id::ToolbarSingle);
  EXPECT_FALSE(window.SpeedBar()->isVisible());
  ASSERT_TRUE(window.SingleBar()->isVisible());

  QWidget* fileBar = window.FileBar();
  QWidget* bar = window.SingleBar();
  QWidget* area = window.mdiArea();
  Trigger(Id::FileBarAbove);
  // The layout is redone when events are processed, so the positions are read after that.
  QApplication::processEvents();
  EXPECT_TRUE(fileBar->isVisible());
  EXPECT_LT(TopOf(fileBar), TopOf(bar));
  Trigger(Id::FileBarBelow);
  QApplication::processEvents();
  EXPECT_GT(TopOf(fileBar), TopOf(bar));
  EXPECT_LT(TopOf(fileBar), TopOf(area));
  Trigger(Id::FileBarBottom);
  QApplication::processEvents();
  EXPECT_GT(TopOf(fileBar), TopOf(area));
  // Placed at the bottom, the bar lies between the document area and the status panels.
  EXPECT_LT(TopOf(fileBar), TopOf(window.StatusPanels()));
  Trigger(Id::FileBarNoShow);
  EXPECT_FALSE(fileBar->isVisible());
  EXPECT_EQ(MiscPres.FileBar, 0);

  // Under the tabbed bars the file bar still shows where it was put, with
  // its line towards the bars; hidden stays hidden under either style.
  Trigger(Id::FileBarBelow);
  Trigger(Id::ToolbarTabbed);
  QApplication::processEvents();
  ASSERT_TRUE(fileBar->isVisible());
  EXPECT_GT(TopOf(fileBar), TopOf(window.SpeedBar()));
  EXPECT_LT(TopOf(fileBar), TopOf(area));
  EXPECT_EQ(window.FileBar()->Line(), TFileBarPlacement::LineAtTop);
  Trigger(Id::FileBarAbove);
  QApplication::processEvents();
  EXPECT_LT(TopOf(fileBar), TopOf(window.SpeedBar()));
  EXPECT_EQ(window.FileBar()->Line(), TFileBarPlacement::LineAtBottom);
  Trigger(Id::FileBarNoShow);
  // Changing the style shows and hides the other bars, which must not bring the hidden file bar
  // back.
  for (Id style : {Id::ToolbarSingle, Id::ToolbarTabbed}) {
    Trigger(style);
    EXPECT_FALSE(fileBar->isVisible());
  }
}

// The window keeps no rules of its own: every notification reaches the
// items through the presenter, and the state of the program counts as
// the last notification told it.
TEST_F(MainFrameTest, NotificationsReachTheItemsThroughThePresenter) {
  // These fakes are locals, so the targets are set back to commands alone at the end of the test,
  // before the fakes go.
  test::TCallLog log;
  test::FakePort portfolios(log);
  test::FakeComp companies(log);
  test::FakeDown downloads(log);
  window.Commands().Targets.Port = &portfolios;
  window.Commands().Targets.Comp = &companies;
  window.Commands().Targets.Down = &downloads;
  window.UpdateCommands();

  test::MakeOpen(fkPortfolio, "/home/ann/Portfolios/Smith.ac7");
  // Opening the file and refreshing are not enough: the item stays disabled until UpdateMenus
  // sends the notification that tells the presenter of the new state.
  window.UpdateCommands();
  EXPECT_FALSE(window.Action(Id::EntriesTransactions)->isEnabled());
  GenSwitch().UpdateMenus();
  EXPECT_TRUE(window.Action(Id::EntriesTransactions)->isEnabled());

  // The help context sent along is stored on both actions, the menu's and the bar's.
  GenSwitch().SetSpecifyEnabled(true, 9810);
  for (Id id : {Id::ReportsSpecify, Id::BarSpecify}) {
    EXPECT_TRUE(window.Action(id)->isEnabled());
    EXPECT_EQ(window.Action(id)->property("helpContext").toInt(), 9810);
  }
  GenSwitch().SetSpecifyEnabled(false, 0);
  EXPECT_FALSE(window.Action(Id::BarSpecify)->isEnabled());

  // The sources are counted from 1. With a count of 2 the first two list items are filled and the
  // third is hidden.
  MasterFiles.Count = 2;
  MasterFiles.Sources[1].Name = "Prices & Co";
  MasterFiles.Sources[2].Name = "Evening";
  MasterFiles.Sources[2].Method = dmInternet;
  MasterFiles.CurrentSource = 2;
  DownNotices().DoSourceListChanged();
  // A single ampersand in a caption would mark a shortcut letter, so it is doubled.
  EXPECT_EQ(window.Action(Id::EntriesDownloadList1)->text(), "Prices && Co");
  EXPECT_TRUE(window.Action(Id::EntriesDownloadList2)->isEnabled());
  EXPECT_FALSE(window.Action(Id::EntriesDownloadList3)->isVisible());
  EXPECT_EQ(window.Action(Id::PageDownList2)->toolTip(),
            "Update: Evening to download list to Portfolio/Companies files");
  DownNotices().DoSourcesChanged();
  EXPECT_EQ(window.Action(Id::BarDownload)->toolTip(),
            "Automatically download prices; update Portfolio/Companies files");

  CompNotices().DoPauseChanged(1);
  EXPECT_TRUE(window.Action(Id::ChartPause)->isChecked());
  CompNotices().DoPauseChanged(0);
  EXPECT_FALSE(window.Action(Id::ChartPause)->isChecked());
  // The hints are given in a fixed order; the third one belongs to the next-name button.
  CompNotices().DoNavigationHints(
      {"Previous file", "Previous name", "Next name", "Next file", "Pause", "AutoPlot"});
  EXPECT_EQ(window.Action(Id::ChartNextName)->toolTip(), "Next name");
  ASSERT_FALSE(window.ChartNavBar()->isVisible());
  CompNotices().DoShowChartBar();
  EXPECT_TRUE(window.ChartNavBar()->isVisible());

  QWidget* lamp = window.BusyLamp();
  // The lamp's rectangle is moved into the menu bar's coordinates, since contains() compares plain
  // numbers.
  EXPECT_TRUE(window.menuBar()->rect().contains(
      QRect(lamp->mapTo(window.menuBar(), QPoint(0, 0)), lamp->size())));
  // Renders the lamp afresh for each call, so the colour is the one it would show now.
  const auto lampColour = [lamp] { return lamp->grab().toImage().pixelColor(5, 5); };
  GenSwitch().SetBusy(true);
  EXPECT_EQ(lampColour(), QColor(0, 255, 0));
  GenSwitch().SetBusy(false);
  EXPECT_EQ(lampColour(), QApplication::palette(lamp).color(QPalette::Button));
  window.Commands().Targets = {&commands};
}

// With hints in the status bar, a button's or menu item's hint shows in
// panel 0 while the pointer is over it; then panel 0 has its own back.
TEST_F(MainFrameTest, AnItemsHintShowsInPanel0WhileThePointerIsOverIt) {
  MiscPres.Hint = false;
  TStatusPanels* panels = window.StatusPanels();
  const int x = panels->PanelRect(0).center().x();
  // The pointer is first put over panel 0, so that the panel has a text of its own to give back
  // after the hint.
  QMouseEvent move(QEvent::MouseMove, QPointF(x, 3), panels->mapToGlobal(QPointF(x, 3)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(panels, &move);
  const QString before = panels->PanelText(0);
  ASSERT_EQ(before, "Point at a button or box and a hint will appear here");

  QWidget* save = window.SingleBar()->widgetForAction(window.Action(Id::BarSave));
  // The enter event is sent directly, as no real pointer moves in the test.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), save->mapToGlobal(QPointF(2, 2)));
  QApplication::sendEvent(save, &enter);
  EXPECT_EQ(panels->PanelText(0), "Save the current Portfolio, Bank or Companies file");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(save, &leave);
  EXPECT_EQ(panels->PanelText(0), before);

  // A menu item hovered in the menu bar's File menu, as the menu tells it.
  window.Action(Id::FilePrinterSetup)->setStatusTip(QStringLiteral("Set up the printer"));
  // showStatusText sends the item's status tip to the menu bar as an event, and an empty tip, sent
  // below, takes it back.
  window.Action(Id::FilePrinterSetup)->showStatusText(window.menuBar());
  EXPECT_EQ(panels->PanelText(0), "Set up the printer");
  QStatusTipEvent gone{QString()};
  QApplication::sendEvent(window.menuBar(), &gone);
  EXPECT_EQ(panels->PanelText(0), before);
  // The panels are never covered by a message of the status bar's own.
  EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
  EXPECT_TRUE(panels->isVisible());

  // No pop-up tips meanwhile; they come back with the option.
  const auto tipShown = [save] {
    // Qt asks a widget for its tip with this event after the pointer has rested on it. The tip is
    // hidden again before returning.
    QHelpEvent ask(QEvent::ToolTip, QPoint(2, 2), save->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(save, &ask);
    const bool shown = QToolTip::isVisible();
    QToolTip::hideText();
    return shown;
  };
  EXPECT_FALSE(tipShown());
  MiscPres.Hint = true;
  // The enter event is sent again under the new option: panel 0 now stays empty and the tip pops
  // up instead.
  QApplication::sendEvent(save, &enter);
  EXPECT_EQ(panels->PanelText(0), "");
  EXPECT_TRUE(tipShown());
}

TEST_F(MainFrameTest, ARightClickOnABarOrTheFileBarShowsItsPopup) {
  // Both tool bars share one popup. For the document area the event goes to the viewport, the
  // widget that really receives mouse events in a scroll area.
  const struct {
    QWidget* clicked;
    QMenu* popup;
  } cases[] = {{window.SingleBar(), window.ToolbarPopup()},
               {window.SpeedBar(), window.ToolbarPopup()},
               {window.FileBar(), window.FileBarPopup()},
               {window.mdiArea()->viewport(), window.MainPopup()}};
  for (const auto& c : cases) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            c.clicked->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(c.clicked, &click);
    EXPECT_EQ(QApplication::activePopupWidget(), c.popup) << c.clicked->metaObject()->className();
    // Left open, it would still be a popup on screen when the next case is checked.
    c.popup->close();
  }
  EXPECT_EQ(window.ToolbarPopup()->actions(),
            (QList<QAction*>{window.Action(Id::ToolbarSingle), window.Action(Id::ToolbarTabbed)}));
  EXPECT_EQ(window.FileBarPopup()->actions().size(), 4);
}

TEST_F(MainFrameTest, TheSpeedBarHoldsItsPagesItsLeftButtonsAndTheFileNames) {
  TSpeedBar* speed = window.SpeedBar();
  const std::vector<TSpeedBarPage>& pages = ButtonBarPages();
  ASSERT_EQ(speed->Pages()->count(), static_cast<int>(pages.size()));
  EXPECT_EQ(speed->Pages()->currentIndex(), 0);
  for (int n = 0; n < speed->Pages()->count(); ++n) {
    // The table keeps its captions in Windows-1252, so they are converted before they are
    // compared.
    EXPECT_EQ(speed->Pages()->tabText(n), FromCp1252(std::string(pages[n].Caption)));
    QList<QAction*> shown = speed->Page(n)->actions();
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(pages[n].Items.size()));
    for (int i = 0; i < shown.size(); ++i)
      if (pages[n].Items[i].Kind == TMenuEntry::Command)
        EXPECT_EQ(shown[i], window.Action(pages[n].Items[i].Id)) << n << " " << i;
  }
  EXPECT_EQ(speed->Pages()->tabBar()->tabRect(0).height(), SpeedBarTabHeight(speed->logicalDpiY()));

  const std::vector<QToolButton*>& left = speed->LeftButtons();
  ASSERT_EQ(left.size(), 10u);
  // Blank places in the block of ten: they have no action and must not be clickable.
  for (int blank : {2, 3, 6, 7}) {
    EXPECT_EQ(left[blank]->defaultAction(), nullptr) << blank;
    EXPECT_FALSE(left[blank]->isEnabled()) << blank;
  }
  EXPECT_EQ(left[5]->defaultAction(), window.Action(Id::LeftNew));
  for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
    EXPECT_NE(speed->FileNames(kind), nullptr);
    EXPECT_NE(window.FileBar()->Panel(kind), nullptr);
  }

  // The left Help button helps with the page shown, whoever turned it.
  const auto leftHelp = [this] {
    return window.Action(Id::LeftHelp)->property("helpContext").toInt();
  };
  // The first page is showing at the start; then the page is turned once as a click on a tab would
  // and once through GenSwitch, and the help number must follow both times.
  EXPECT_EQ(leftHelp(), 9380);
  speed->Pages()->setCurrentIndex(spBank);
  EXPECT_EQ(leftHelp(), 9950);
  GenSwitch().ShowKindPage(fkCompanies);
  EXPECT_EQ(speed->Pages()->currentIndex(), spCompanies);
  EXPECT_EQ(leftHelp(), 9760);
}

TEST_F(MainFrameTest, AClientAreaLowerThanTheLeastSnapsBack) {
  window.resize(700, 40);
  EXPECT_EQ(window.height(), kMinClientHeight);
}

TEST_F(MainFrameTest, TheStatusBarHoldsTheChartButtonsAndTheActiveNameMenu) {
  TStatusPanels* panels = window.StatusPanels();
  // The width of 90 is meant for 96 dpi and scales with the screen: at 120 dpi it is 112.5, which
  // qRound makes 113.
  EXPECT_EQ(panels->PanelRect(1).width(), qRound(90 * panels->logicalDpiX() / 96.0));
  EXPECT_EQ(window.ChartNavBar()->parentWidget(), panels);
  EXPECT_EQ(window.ChartNavBar()->actions().size(), 5);
  QMenu* names = window.Action(Id::ActiveNameMenu)->menu();
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->actions().size(), 6);
  EXPECT_FALSE(window.Action(Id::ActiveNameMenu)->isEnabled());  // no active name

  for (int width : {640, 1200}) {  // panel 0 takes what the others leave
    window.resize(width, 500);
    QApplication::processEvents();
    // The six widths must add up to the whole at both window sizes.
    int used = 0;
    for (int panel = 0; panel <= 5; ++panel) used += panels->PanelRect(panel).width();
    EXPECT_EQ(used, panels->width()) << width;
  }
}

TEST_F(MainFrameTest, TheNewButtonsDropTheirPopupBelowThemselves) {
  // The popup is placed by screen coordinates, so the window has to be on screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget* button = window.SingleBar()->widgetForAction(window.Action(Id::BarNew));
  QTest::mouseClick(button, Qt::LeftButton);
  auto* popup = qobject_cast<TAskPopup*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->pos(), button->mapToGlobal(QPoint(0, button->height())));
  // Escape gives up the choice: no portfolio is loaded and no file name is asked for.
  QTest::keyClick(popup, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_FALSE(Current(fkPortfolio).Loaded);
  EXPECT_TRUE(port.fileRequests.empty());

  Trigger(Id::ToolbarTabbed);
  QToolButton* leftNew = window.SpeedBar()->LeftButtons()[5];
  QTest::mouseClick(leftNew, Qt::LeftButton);
  popup = qobject_cast<TAskPopup*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  // Here the popup is set 6 pixels to the right of the button's left edge, unlike the tool bar's.
  EXPECT_EQ(popup->pos(), leftNew->mapToGlobal(QPoint(6, leftNew->height())));
  popup->close();
}

TEST_F(MainFrameTest, TheWindowMenuListsTheChildWindowsAndTilesThem) {
  QMdiSubWindow* first = AddChild(new QWidget, "First");
  QMdiSubWindow* second = AddChild(new QWidget, "Second");
  window.UpdateCommands();
  QMenu* menu = window.Action(Id::MenuWindow)->menu();
  // The window entries are added as the menu is about to show; emitting the signal does that
  // without opening it.
  emit menu->aboutToShow();
  const qsizetype items = menu->actions().size();
  // The window entries come last, one for each of the two children.
  QList<QAction*> entries = menu->actions().mid(items - 2);
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0]->text(), QStringLiteral("&1 First"));
  EXPECT_EQ(entries[1]->text(), QStringLiteral("&2 Second"));
  EXPECT_TRUE(entries[1]->isChecked());
  entries[0]->trigger();
  EXPECT_EQ(window.mdiArea()->currentSubWindow(), first);
  emit menu->aboutToShow();  // rebuilt, not doubled
  EXPECT_EQ(menu->actions().size(), items);

  Trigger(Id::WindowTileVert);
  EXPECT_EQ(first->geometry().top(), second->geometry().top());
  // right() is the last column inside the window, so the two stand side by side without
  // overlapping.
  EXPECT_LT(first->geometry().right(), second->geometry().left());
  Trigger(Id::WindowTileHorz);
  EXPECT_EQ(first->geometry().left(), second->geometry().left());
  EXPECT_LT(first->geometry().bottom(), second->geometry().top());
  Trigger(Id::WindowCloseAll);
  QApplication::processEvents();
  EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
  EXPECT_FALSE(window.Action(Id::WindowCascade)->isEnabled());
}

// The caption as the window system shows it: Qt adds the application's
// display name to a caption that does not end with it.
QString ShownCaption(const QWidget& window) {
  // Without a name, or with one the caption already ends in, the caption stays; otherwise "Report"
  // under the name "App" becomes "Report — App".
  const QString name = QGuiApplication::applicationDisplayName();
  const QString caption = window.windowTitle();
  return name.isEmpty() || caption.endsWith(name) ? caption : caption + " \u2014 " + name;
}

TEST_F(MainFrameTest, TheCaptionNamesTheProgramOnceAfterATitleProgress) {
  QMdiSubWindow* child = AddChild(new QWidget, "Portfolio Update: Smith");
  // Qt puts a maximised child's caption in brackets after the main window's own title.
  child->showMaximized();
  GenSwitch().ShowTitleProgress(3, 7);
  EXPECT_TRUE(ShownCaption(window).endsWith("[3:7]")) << ShownCaption(window).toStdString();
  // Passing -1 for both numbers ends the progress and brings the plain caption back.
  GenSwitch().ShowTitleProgress(-1, -1);
  EXPECT_EQ(ShownCaption(window).toStdString(), "Tradewarden 6 - [Portfolio Update: Smith]");
}

TEST_F(MainFrameTest, EachLetterOfAMenuLeadsToOneItem) {
  window.UpdateCommands();
  // Reopen and Restore have always shared their letter.
  const std::set<std::string> known = {"Menu bar > File > Open: r: &Reopen... | &Restore files..."};
  // The whole set is compared, so the test fails on a new clash and also when the known one
  // disappears.
  EXPECT_EQ(test::MenuMnemonicClashes(window.menuBar()->actions(), "Menu bar"), known);
}

// A child window that carries the Edit menu and lends the menu bar a menu.
class EntryForm : public QWidget, public TEntryWindowCommands, public TMergingForm {
 public:
  std::vector<TEntryCall> runs;
  // A child of the form, so it is deleted along with it.
  QMenu* own = new QMenu(QStringLiteral("Own"), this);

  // Offers everything except manual sorting, so that the test sees one item enabled and one
  // disabled in the same window.
  bool Offers(TEntryCall call) const override { return call != TEntryCall::SortManually; }
  void Run(TEntryCall call) override { runs.push_back(call); }
  bool Ticks(TEntryCall call) const override { return call == TEntryCall::ConfirmDelete; }
  QList<QAction*> MergedMenuItems() const override { return {own->menuAction()}; }
};

TEST_F(MainFrameTest, TheCurrentEntryWindowCarriesTheEditMenuAndLendsTheMenuBarItsMenus) {
  EXPECT_FALSE(window.Action(Id::EditAdd)->isEnabled());
  auto* form = new EntryForm;
  QMdiSubWindow* entry = AddChild(form, "Enter Transactions");
  EXPECT_TRUE(window.Action(Id::EditAdd)->isEnabled());
  EXPECT_FALSE(window.Action(Id::EditSortManual)->isEnabled());
  EXPECT_TRUE(window.Action(Id::EditConfirmDelete)->isChecked());
  Trigger(Id::EditAdd);
  EXPECT_EQ(form->runs, std::vector<TEntryCall>{TEntryCall::Add});
  const QList<QAction*> bar = window.menuBar()->actions();
  // The lent menu stands directly in front of the Window menu.
  EXPECT_EQ(bar.indexOf(form->own->menuAction()) + 1, bar.indexOf(window.Action(Id::MenuWindow)));

  // A plain widget offers no entry commands, so making it current disables the Edit items and
  // takes the lent menu away.
  AddChild(new QWidget, "Report");
  EXPECT_FALSE(window.Action(Id::EditAdd)->isEnabled());
  EXPECT_FALSE(window.menuBar()->actions().contains(form->own->menuAction()));
  window.mdiArea()->setActiveSubWindow(entry);
  EXPECT_TRUE(window.Action(Id::EditAdd)->isEnabled());
  delete entry;  // freed while current: nothing is left pointing at it
  window.UpdateCommands();
  EXPECT_FALSE(window.Action(Id::EditAdd)->isEnabled());
}

}  // namespace
}  // namespace tw
