#include <gtest/gtest.h>

#include <QCursor>
#include <QFontDatabase>
#include <QWidget>

#include "core/FileFilters.h"
#include "core/ui/DialogFonts.h"
#include "core/ui/DialogNameFilters.h"
#include "core/ui/SortCursor.h"

namespace tw {
namespace {

TEST(DialogLooks, DialogsTakeTheDesktopsFontWhateverTheyWereBuiltWith) {
  QWidget dialog;
  dialog.setFont(QFont(QStringLiteral("Courier"), 20));
  SetDialogFont(&dialog);
  EXPECT_EQ(dialog.font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

TEST(DialogLooks, FiltersBecomeQtNameFiltersThatAlsoListFilesWithoutExtension) {
  EXPECT_EQ(DialogNameFilters(OpenFileFilter(3)),
            (QStringList{"Bank file (*.ba3)", "Backup file (*.bax)", "Old TW5 file (*.ba2)",
                         "Old TW4 file (*.ba1)", "Old TW3 file (*.ba1)", "Any file (*)"}));
  EXPECT_EQ(DialogNameFilters("Text files|*.txt;*.csv"), QStringList{"Text files (*.txt *.csv)"});
}

TEST(DialogLooks, WithoutItsCursorFileTheSortCursorIsTheArrow) {
  EXPECT_EQ(SortCursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace tw
