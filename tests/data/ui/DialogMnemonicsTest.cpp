// The Bank file question of an old Portfolio's conversion offers each
// mnemonic letter once.
#include <gtest/gtest.h>

#include "data/ui/TW2AssocFileDlg.h"
#include "support/ui/Mnemonics.h"

namespace tw {
namespace {

TEST(DataDialogMnemonics, EachLetterLeadsToOneControl) {
  TTW2AssocFileDlg dialog;
  test::ExpectEachMnemonicOnce(dialog, "Create separate Bank file");
}

}  // namespace
}  // namespace tw
