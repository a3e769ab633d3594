// The program's title font in each look: grid windows' titles are bold and
// two points above the chosen size (never below 12), the Portfolio Update
// window's never slanted or underlined, a box's heading as chosen (14 when
// no size is).
#include <gtest/gtest.h>

#include <QFont>
#include <QString>

#include "controls/ui/TitleFont.h"
#include "settings/OptPresentation.h"

namespace tw {
namespace {

TEST(TitleFontTest, EachLookOverTheChosenFont) {
  const TFontSpec saved = TitleFont;
  QFont base(QStringLiteral("Sans"), 9);
  const struct {
    TFontSpec chosen;
    TTitleLook look;
    QString family;
    int size;
    bool bold, italic, underline;
  } cases[] = {
      {{"Serif", 0, 16, false, true, true}, TTitleLook::Window, "Serif", 18, true, true, true},
      {{"Serif", 0, 16, false, true, true},
       TTitleLook::WindowUpright,
       "Serif",
       18,
       true,
       false,
       false},
      {{"Serif", 0, 16, false, true, true}, TTitleLook::Heading, "Serif", 16, false, true, true},
      {{"", 0, 8, true, false, false}, TTitleLook::Window, "Sans", 12, true, false, false},
      {{"", 0, 0, true, false, false}, TTitleLook::Heading, "Sans", 14, true, false, false},
  };
  for (const auto& c : cases) {
    TitleFont = c.chosen;
    const QFont font = TitleQFont(base, c.look);
    const std::string at =
        std::to_string(static_cast<int>(c.look)) + " over size " + std::to_string(c.chosen.Size);
    EXPECT_EQ(font.family(), c.family) << at;
    EXPECT_EQ(font.pointSize(), c.size) << at;
    EXPECT_EQ(font.bold(), c.bold) << at;
    EXPECT_EQ(font.italic(), c.italic) << at;
    EXPECT_EQ(font.underline(), c.underline) << at;
  }
  TitleFont = saved;
}

}  // namespace
}  // namespace tw
