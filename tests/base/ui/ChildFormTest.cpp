/*
 * Checks that a form designed as a window becomes a plain child of a sheet, at the top left and in
 * its own size, whether the sheet is given on construction or later through PlaceIn().
 */
#include <gtest/gtest.h>

#include <QTabWidget>

#include "base/ui/ChildForm.h"

namespace tw {
namespace {

// A page laid out as a window of its own: a caption and a size.
class TDesignedPage : public TChildForm {
 public:
  explicit TDesignedPage(QWidget* sheet = nullptr) : TChildForm(sheet) {
    setWindowTitle("Designed page");
    resize(300, 200);
  }
};

TEST(ChildForm, ShowsInsideItsSheetWithoutFrameAtTheTopLeftKeepingItsSize) {
  QTabWidget host;
  auto* sheet = new QWidget;
  sheet->resize(500, 400);
  host.addTab(sheet, "Page");
  host.show();

  auto* page = new TDesignedPage(sheet);
  // The host is already on screen, yet a child added afterwards stays hidden until show().
  EXPECT_FALSE(page->isVisible());
  EXPECT_FALSE(page->isWindow());
  page->show();
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(page->pos(), QPoint(0, 0));
  EXPECT_EQ(page->size(), QSize(300, 200));
  EXPECT_EQ(page->window(), &host);
}

TEST(ChildForm, PageMadeAloneBecomesAChildOfTheSheetItIsPlacedIn) {
  QWidget sheet;
  sheet.resize(500, 400);
  sheet.show();
  TDesignedPage page;
  // Moved away first, so that the position checked below must come from PlaceIn().
  page.move(120, 80);
  page.PlaceIn(&sheet);
  EXPECT_FALSE(page.isWindow());
  EXPECT_FALSE(page.isVisible());
  EXPECT_EQ(page.geometry(), QRect(0, 0, 300, 200));
  // A Qt parent deletes its children, and this page lives on the stack.
  page.setParent(nullptr);
}

}  // namespace
}  // namespace tw
