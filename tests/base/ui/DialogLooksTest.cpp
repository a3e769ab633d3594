/*
 * Checks the desktop font on dialogs, the file name filters and the sort cursor. The filter tests
 * turn a string of description and pattern pairs, parted by bars, into a list of Qt name filters;
 * a filter is then looked up in that list by its extension, and the extension is read back from a
 * filter.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QFontDatabase>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "base/FileFilters.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/DialogNameFilters.h"
#include "base/ui/SortCursor.h"

namespace tw {
namespace {

TEST(DialogLooks, DialogsTakeTheDesktopsFontWhateverTheyWereBuiltWith) {
  QWidget dialog;
  // A font unlike the desktop's is set first, so that the comparison proves it was replaced.
  dialog.setFont(QFont(QStringLiteral("Courier"), 20));
  SetDialogFont(&dialog);
  EXPECT_EQ(dialog.font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

TEST(DialogLooks, FiltersBecomeQtNameFiltersThatAlsoListFilesWithoutExtension) {
  EXPECT_EQ(DialogNameFilters(OpenFileFilter(3)),
            (QStringList{"Bank file (*.ba3)", "Backup file (*.bax)", "Old TW5 file (*.ba2)",
                         "Old TW4 file (*.ba1)", "Old TW3 file (*.ba1)", "Any file (*)"}));
  // Semicolons between patterns become the spaces that Qt expects.
  EXPECT_EQ(DialogNameFilters("Text files|*.txt;*.csv"), QStringList{"Text files (*.txt *.csv)"});
}

TEST(DialogLooks, AFilterOfOneExtensionIsFoundByIt) {
  const QStringList filters = DialogNameFilters(
      "JPEG file  (*.jpg)|*.jpg|Graphics Interchange Format file  (*.gif)|*.gif|"
      "Text files|*.txt;*.csv|Any file  (*.*)|*.*");
  EXPECT_EQ(FilterOfExtension(filters, "gif"), "Graphics Interchange Format file (*.gif)");
  // Case is ignored, and the doubled space of the source description has become one.
  EXPECT_EQ(FilterOfExtension(filters, "JPG"), "JPEG file (*.jpg)");
  EXPECT_EQ(FilterOfExtension(filters, "txt"), "");  // a filter of two extensions
  // An empty extension finds nothing, not even the any-file filter, whose own extension also reads
  // as empty.
  EXPECT_EQ(FilterOfExtension(filters, ""), "");
  EXPECT_EQ(FilterExtension(filters[0]), "jpg");
  EXPECT_EQ(FilterExtension(filters[3]), "");  // any file
}

TEST(DialogLooks, TheSortCursorIsTheProgramsOwnPictureWithItsHotSpotAtTheTip) {
  const QCursor& cursor = SortCursor();
  EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
  const QImage picture = cursor.pixmap().toImage();
  ASSERT_EQ(picture.size(), QSize(32, 32));
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::black));
  // The corner far from the tip must be fully transparent.
  EXPECT_EQ(picture.pixelColor(31, 31).alpha(), 0);
}

}  // namespace
}  // namespace tw
