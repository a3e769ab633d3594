#pragma once
// The title label at the top left of a grid window ("Company Prices:"), in
// the program's title font, which it takes again when asked: the user may
// change the font in the options while the window is open.
#include <QLabel>

#include "controls/ui/TitleFont.h"

namespace tw {

class TTitleLabel : public QLabel {
  Q_OBJECT
 public:
  // A child of the window at (8, 2); empty until SetTitle.
  explicit TTitleLabel(QWidget& form, TTitleLook look = TTitleLook::Window);

  // The text in the title font as it is now, the label sized to fit.
  void SetTitle(const QString& text);
  // The title font as it is now, over the window's own font.
  void RenewFont();

 private:
  const TTitleLook look_;
};

}  // namespace tw
