#pragma once
// "Set Colour / Line": one of the 16 standard colours and one line style
// of the set the caller chooses. The caller sets the model's fields and,
// when it wants, a place; exec() gives mrOk when the user took a choice.
#include <QPoint>
#include <optional>

#include "base/ui/OkCancelDialog.h"
#include "chartui/SetColours.h"

class QComboBox;
class QLabel;

namespace tw {

class TColorComboBox;

class TSetColoursDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TSetColoursDlg(QWidget* owner);

  TSetColours Model;
  // Puts the dialog's top left at a point of the screen (kept inside the
  // work area) instead of centring it over its owner.
  void PlaceAt(QPoint topLeft) { place_ = topLeft; }

  TColorComboBox* ColourBox() const { return colour_; }
  QComboBox* StyleBox() const { return style_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void OkClicked() override;
  void Place() override;

 private:
  TColorComboBox* colour_;
  QComboBox* style_;
  QLabel* colourLabel_;
  QLabel* styleLabel_;
  std::optional<QPoint> place_;
};

}  // namespace tw
