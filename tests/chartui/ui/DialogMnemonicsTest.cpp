// The chart dialogs and the chart default dialogs, on each of their
// pages, offer each mnemonic letter once.
#include <gtest/gtest.h>

#include "charting/ScreenFakes.h"
#include "chartui/ui/AskDefaultBasicDlg.h"
#include "chartui/ui/AskDefaultDiagsDlg.h"
#include "chartui/ui/AskDefaultIndicDlg.h"
#include "chartui/ui/AskDefaultScaleDlg.h"
#include "chartui/ui/AskPlotBasicDlg.h"
#include "chartui/ui/AskPlotDiagsDlg.h"
#include "chartui/ui/AskPlotIndicDlg.h"
#include "chartui/ui/AskPlotLinesDlg.h"
#include "chartui/ui/LayoutDlg.h"
#include "chartui/ui/SetColoursDlg.h"
#include "chartui/ui/SetScalesDlg.h"
#include "support/ui/Mnemonics.h"

namespace tw {
namespace {

// A plot dialog with its settings pages open.
template <class Dialog>
void ExpectEachLetterOnceWithItsPages(const std::string& name) {
  Dialog dialog(nullptr);
  dialog.Model.SpecExpanded = true;
  test::ExpectEachMnemonicOnce(dialog, name);
}

TEST(ChartDialogMnemonics, EachLetterLeadsToOneControl) {
  test::TScopedChartPresets presets;
  ExpectEachLetterOnceWithItsPages<TAskPlotBasicDlg>("Basic plot");
  ExpectEachLetterOnceWithItsPages<TAskPlotIndicDlg>("Indicators");
  ExpectEachLetterOnceWithItsPages<TAskPlotDiagsDlg>("Diagrams");
  ExpectEachLetterOnceWithItsPages<TAskPlotLinesDlg>("Lines and texts");

  test::ExpectEachMnemonicOnceIn<TLayoutDlg>("Layout");
  test::ExpectEachMnemonicOnceIn<TSetScalesDlg>("Scales");
  test::ExpectEachMnemonicOnceIn<TSetColoursDlg>("Colours");
  test::ExpectEachMnemonicOnceIn<TAskDefaultBasicDlg>("Basic plot defaults");
  test::ExpectEachMnemonicOnceIn<TAskDefaultIndicDlg>("Indicator defaults");
  test::ExpectEachMnemonicOnceIn<TAskDefaultDiagsDlg>("Diagram defaults");
  test::ExpectEachMnemonicOnceIn<TAskDefaultScaleDlg>("Scale defaults");
}

}  // namespace
}  // namespace tw
