/*
 * Renews the font before the text is measured, so adjustSize fits the label to the current title
 * font.
 */
#include "controls/ui/TitleLabel.h"

namespace tw {

TTitleLabel::TTitleLabel(QWidget& form, TTitleLook look) : QLabel(&form), look_(look) {
  move(8, 2);
}

void TTitleLabel::SetTitle(const QString& text) {
  RenewFont();
  setText(text);
  adjustSize();
}

void TTitleLabel::RenewFont() { setFont(TitleQFont(parentWidget()->font(), look_)); }

}  // namespace tw
