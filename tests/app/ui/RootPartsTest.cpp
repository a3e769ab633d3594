// The controllers' parts as the composition root binds them, over a main
// window of the test's.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QPushButton>

#include "RootParts.h"
#include "base/ScriptedUiPort.h"
#include "controls/ui/CheckGauge.h"
#include "data/SelectedList.h"
#include "portfolio/UpdatePortPrices.h"
#include "shell/ui/MainWindow.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

TEST(PortfolioParts, ARunOverFilesShowsItsFilesAndSecuritiesInAProgressBoxThatTakesCancel) {
  // Declared first so that it is destroyed last, after the parts and the window that use the
  // program-wide state.
  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  TSelectedList lists;
  MainWindow window{lists};
  // The parts hold references to the window and the lists, so they come after both and go before
  // them.
  test::RootParts parts{window, lists};
  window.show();
  TUpdatePortPrices& updater = parts.Portfolio.PriceUpdater;
  ASSERT_TRUE(updater.Hooks.MakeProgress);
  // This call marks the long run and also disables the MDI area, which is checked further down;
  // the call with true at the end ends the run.
  updater.Hooks.EnableWindows(false);
  EXPECT_TRUE(window.LongRunGoesOn()) << "idle work and the close leave the windows alone";
  std::unique_ptr<TCheckProgress> progress = updater.Hooks.MakeProgress("Copy Portfolio Totals");
  // The progress pointer owns the box; gauge is only a view of the same object and must not
  // outlive it.
  auto* gauge = dynamic_cast<TCheckGauge*>(progress.get());
  ASSERT_NE(gauge, nullptr);
  gauge->SetMaximum(4);
  // One file of four is finished while the second is being worked on, hence "2 of 4" in the text
  // but 1 / 4 = 25% on the gauge.
  gauge->SetProgress(1);
  gauge->SetFileName("2 of 4: b-income.ac7");
  EXPECT_TRUE(gauge->isVisible());
  EXPECT_EQ(gauge->windowTitle(), "Copy Portfolio Totals");
  EXPECT_EQ(gauge->FileNameText(), "2 of 4: b-income.ac7");
  EXPECT_EQ(gauge->PercentText(), "25%");
  EXPECT_EQ(gauge->ItemText(), "") << "no securities counted before the file's update";
  gauge->SetItemText("7 of 12");
  EXPECT_EQ(gauge->ItemText(), "7 of 12");
  gauge->SetItemText("");
  EXPECT_EQ(gauge->ItemText(), "");
  EXPECT_FALSE(window.mdiArea()->isEnabled());
  ASSERT_TRUE(gauge->CancelButton()->isEnabled()) << "the only way to stop the run";
  gauge->CancelButton()->click();
  // The click is read back through the TCheckProgress interface, the type that the hook hands out.
  EXPECT_TRUE(progress->Cancelled());
  updater.Hooks.EnableWindows(true);
  EXPECT_FALSE(window.LongRunGoesOn());
}

}  // namespace
}  // namespace tw
