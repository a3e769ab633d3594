/*
 * Derives a title's font from the widget's own font and the title font options; an empty family
 * name keeps the widget's family.
 */
#include "controls/ui/TitleFont.h"

#include <algorithm>

#include "settings/OptPresentation.h"

namespace tw {

QFont TitleQFont(const QFont& base, TTitleLook look) {
  QFont font = base;
  if (!TitleFont.Name.empty()) font.setFamily(QString::fromStdString(TitleFont.Name));
  if (look == TTitleLook::Heading) {
    font.setPointSize(TitleFont.Size > 0 ? TitleFont.Size : 14);
    font.setBold(TitleFont.Bold);
  } else {
    // Size 0 gives 10 + 2 = 12 points, size 14 gives 16.
    font.setPointSize(std::max(TitleFont.Size, 10) + 2);
    font.setBold(true);
  }
  if (look != TTitleLook::WindowUpright) {
    font.setItalic(TitleFont.Italic);
    font.setUnderline(TitleFont.Underline);
  }
  return font;
}

}  // namespace tw
