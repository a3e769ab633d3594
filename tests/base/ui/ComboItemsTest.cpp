// A drop-down list shown again from the model: refilled only when its
// items changed, and never signalling a choice of the user's.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSignalSpy>

#include "base/ui/ComboItems.h"
#include "base/ui/Cp1252.h"

namespace tw {
namespace {

TEST(ComboItems, TheSameItemsLeaveTheListAsItStandsAndOthersReplaceIt) {
  QComboBox box;
  SetComboItems(&box, {"alpha", "beta", "gamma"}, 1, FromCp1252);
  box.setItemData(0, 42);  // gone only if the list is filled again
  QSignalSpy chosen(&box, &QComboBox::currentIndexChanged);

  SetComboItems(&box, {"alpha", "beta", "gamma"}, 2, FromCp1252);
  EXPECT_EQ(box.itemData(0).toInt(), 42);
  EXPECT_EQ(box.currentIndex(), 2);

  SetComboItems(&box, {"alpha", "\xA3 beta"}, 1, FromCp1252);
  ASSERT_EQ(box.count(), 2);
  EXPECT_FALSE(box.itemData(0).isValid());
  EXPECT_EQ(box.itemText(1), QString::fromUtf8("\u00A3 beta"));
  EXPECT_EQ(box.currentIndex(), 1);
  EXPECT_EQ(chosen.count(), 0);
}

}  // namespace
}  // namespace tw
