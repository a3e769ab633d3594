/*
 * Lays the shared TitleFont settings over a copy of base; an empty name keeps base's family, and a
 * size of zero or less gives 14 points.
 */
#include "shell/ui/TitleFont.h"

#include "settings/OptPresentation.h"

namespace tw {

QFont TitleQFont(const QFont& base) {
  QFont font = base;
  if (!TitleFont.Name.empty()) font.setFamily(QString::fromStdString(TitleFont.Name));
  font.setPointSize(TitleFont.Size > 0 ? TitleFont.Size : 14);
  font.setBold(TitleFont.Bold);
  font.setItalic(TitleFont.Italic);
  font.setUnderline(TitleFont.Underline);
  return font;
}

}  // namespace tw
