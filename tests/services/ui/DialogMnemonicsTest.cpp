// The file dialogs of the service object and the download question offer
// each mnemonic letter once.
#include <gtest/gtest.h>

#include "base/FileKinds.h"
#include "base/ScriptedUiPort.h"
#include "services/ui/ConfirmDownloadDlg.h"
#include "services/ui/FileDescriptionDlg.h"
#include "services/ui/NewFileDlg.h"
#include "services/ui/RenameFileDlg.h"
#include "support/ProgramState.h"
#include "support/ui/Mnemonics.h"

namespace tw {
namespace {

TEST(ServiceDialogMnemonics, EachLetterLeadsToOneControl) {
  test::ProgramStateGuard state;
  ScriptedUiPort port;
  // Each kind is checked in turn because the dialogs' texts follow the kind, and a changed word
  // can bring in a mnemonic that clashes with another. The kind is set before the check for the
  // same reason, and the dialogs are made afresh on each pass.
  for (const int kind : {fkPortfolio, fkCompanies, fkBank}) {
    const std::string name = " of kind " + std::to_string(kind);
    TNewFileDlg newFile;
    newFile.FileKind = kind;
    test::ExpectEachMnemonicOnce(newFile, "New file" + name);
    TRenameFileDlg rename;
    rename.Setup(kind);
    test::ExpectEachMnemonicOnce(rename, "Rename file" + name);
    TFileDescriptionDlg description;
    description.Setup(kind);
    test::ExpectEachMnemonicOnce(description, "File description" + name);
  }
  // This question has no file kind, so one check outside the loop is enough.
  TConfirmDownloadDlg download;
  test::ExpectEachMnemonicOnce(download, "Download question");
}

}  // namespace
}  // namespace tw
