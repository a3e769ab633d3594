// The common dialogs offer each mnemonic letter once.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/FileKinds.h"
#include "base/ScriptedUiPort.h"
#include "controls/ui/CheckGauge.h"
#include "controls/ui/NewOpenFileDlg.h"
#include "controls/ui/NextPrevFileDlg.h"
#include "controls/ui/PrintingDlg.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"
#include "support/ui/Mnemonics.h"

namespace tw {
namespace {

// Each dialog is put in the state to check and handed to ExpectEachMnemonicOnce without being
// opened here; the text passed along tells the cases apart, such as "Open file of ac7" and "Open
// file of pr7".
TEST(CommonDialogMnemonics, EachLetterLeadsToOneControl) {
  test::ProgramStateGuard state;
  ScriptedUiPort port;
  test::TempDir folder;
  // Caption and filter stay those of Portfolio files in both passes, so a difference in controls
  // can come only from KindExtension.
  for (const char* extension : {"ac7", "pr7"}) {  // Companies files add "Select name..."
    TNewOpenFileDlg open;
    open.KindCaption = "Portfolio File";
    open.Filter = "Portfolio file  (*.ac7)|*.ac7|Any file (*.*)|*.*";
    open.Folder = folder.path().string();
    open.KindExtension = extension;
    test::ExpectEachMnemonicOnce(open, std::string("Open file of ") + extension);
  }
  // A new dialog for each direction, so nothing set for one carries over.
  for (const bool next : {true, false}) {
    TNextPrevFileDlg nextPrev;
    nextPrev.SetFileKind(fkPortfolio);
    nextPrev.SetNext(next);
    test::ExpectEachMnemonicOnce(nextPrev, next ? "Next file" : "Previous file");
  }
  TPrintingDlg printing;
  printing.SetShowPage(true);
  test::ExpectEachMnemonicOnce(printing, "Printing");
  TCheckGauge gauge(nullptr, "Checking", "Checking files");
  test::ExpectEachMnemonicOnce(gauge, "Check gauge");
}

}  // namespace
}  // namespace tw
