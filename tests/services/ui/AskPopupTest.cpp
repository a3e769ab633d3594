/*
 * Opens the popups that ask for a new file, an open, a save, a report or a chart, and checks the
 * code they hand over, their enabled items and their place on the screen. A popup made with new
 * deletes itself after closing and reports through OnChosen, so a test sets that callback before
 * PopupAt and calls Settle before looking at the result. Enabled items depend on the global file
 * state, which is set before the popup is built.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "services/ui/AskFilePopups.h"
#include "services/ui/AskPlotChart.h"
#include "services/ui/AskReport.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

// Records each callback; the popup hands its choice over once it is gone.
struct Chosen {
  std::vector<int> codes;
  // The callback keeps a pointer to this object, so a Chosen has to outlive the popup it is given
  // to.
  TAskPopup::TChosen Slot() {
    return [this](int code) { codes.push_back(code); };
  }
};

// Deferred deletes are sent explicitly because processEvents alone does not deliver them here.
// Several rounds are run since handling one event can post another.
void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

class AskPopupTest : public testing::Test {
 protected:
  void TearDown() override { Settle(); }
  test::ProgramStateGuard state_;
};

TEST_F(AskPopupTest, ClickingAnItemHandsOverItsCodeOnceAndFreesThePopup) {
  Chosen chosen;
  // The QPointer turns null when the popup is deleted, which is how the test sees that it was
  // freed.
  QPointer<TAskPopup> popup = new TAskNewFile(nullptr);
  popup->OnChosen = chosen.Slot();
  popup->PopupAt({100, 100});
  QTest::mouseClick(popup->ItemButton(fkBank), Qt::LeftButton);
  Settle();
  EXPECT_EQ(chosen.codes, std::vector<int>{fkBank});
  EXPECT_TRUE(popup.isNull());
}

TEST_F(AskPopupTest, EscOrClosingWithoutAChoiceHandsOverZero) {
  for (bool useEsc : {true, false}) {
    Chosen chosen;
    QPointer<TAskPopup> popup = new TAskOpenFile(nullptr);
    popup->OnChosen = chosen.Slot();
    popup->PopupAt({100, 100});
    if (useEsc)
      QTest::keyClick(popup.data(), Qt::Key_Escape);
    else
      popup->close();  // what a click elsewhere does to a popup
    Settle();
    // One zero and no more: closing must not report a second time.
    EXPECT_EQ(chosen.codes, std::vector<int>{0}) << useEsc;
    EXPECT_TRUE(popup.isNull());
  }
}

TEST_F(AskPopupTest, SaveWithOnlyCompaniesLoadedOffersOnlyCompanies) {
  test::EditCurrent(fkCompanies, [&](TCurrentFile& f) { f.Loaded = true; });
  TAskSaveFile popup(nullptr);
  EXPECT_TRUE(popup.ItemButton(fkCompanies)->isEnabled());
  EXPECT_FALSE(popup.ItemButton(fkPortfolio)->isEnabled());
  EXPECT_FALSE(popup.ItemButton(fkBank)->isEnabled());
  EXPECT_EQ(popup.ItemButton(fkCompanies)->text(), "Save Companies file...");
}

TEST_F(AskPopupTest, ReportAndChartPopupsStayTwoPixelsInsideTheScreensRightEdge) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  for (int which = 0; which < 2; ++which) {
    QPointer<TAskPopup> popup;
    if (which == 0)
      popup = new TAskReport(nullptr);
    else
      popup = new TAskPlotChart(nullptr);
    // Opening 10 pixels from the right edge leaves no room for the popup, so it is shifted left
    // until its right side is at the edge less 2. The vertical position is kept.
    popup->PopupAt({screen.right() - 10, 40});
    EXPECT_EQ(popup->geometry().right(), screen.right() - 2) << which;
    EXPECT_EQ(popup->y(), 40);
    popup->close();
  }
}

TEST_F(AskPopupTest, ReportItemsOfAKindWaitForItsFileUnlessFileCommandsAreOffered) {
  PortfolioItemsEnabled = false;
  // Bank is the one kind loaded here, so items 105 and 301 are enabled while 101 and 201 are not.
  test::EditCurrent(fkBank, [&](TCurrentFile& f) { f.Loaded = true; });
  TAskReport popup(nullptr);
  EXPECT_FALSE(popup.ItemButton(101)->isEnabled());
  EXPECT_TRUE(popup.ItemButton(105)->isEnabled());
  EXPECT_TRUE(popup.ItemButton(301)->isEnabled());
  EXPECT_FALSE(popup.ItemButton(201)->isEnabled());
  EXPECT_EQ(popup.ItemButton(111), nullptr);  // the CGT items are not in this edition
}

}  // namespace
}  // namespace tw
