#pragma once
// A line button of the chart dialogs: a push button that opens "Set
// Colour / Line" beside itself, and a sample of the line in its colour and
// style. The owner loads the line with Show and learns of a choice the
// user took through OnPicked.
#include <QWidget>
#include <functional>

#include "charting/OptionConversions.h"

class QPushButton;

namespace tw {

class TLineLabel;

class TLineChoice : public QWidget {
  Q_OBJECT
 public:
  // styleSet: the styles offered (chartui/SetColours.h); a line whose
  // style is kNoLineStyle is offered the colour only.
  TLineChoice(const QString& caption, int styleSet, QWidget* parent = nullptr);

  void Show(int32_t colour, TPenStyle style);
  int32_t Colour() const { return colour_; }
  TPenStyle Style() const { return style_; }
  QPushButton* Button() const { return button_; }
  TLineLabel* Sample() const { return sample_; }

  // Runs the colour dialog as a click on the button does.
  void Ask();

  std::function<void(int32_t colour, TPenStyle style)> OnPicked;
  // Whether the style row is offered (the colour row always is).
  bool ShowStyle = true;

 private:
  QPushButton* button_;
  TLineLabel* sample_;
  int styleSet_;
  int32_t colour_ = 0;
  TPenStyle style_ = psSolid;
};

}  // namespace tw
