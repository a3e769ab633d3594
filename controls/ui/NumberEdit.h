#pragma once
// TNumberEdit: the numeric entry of every dialog and option page. It keeps
// a number as a double and an int, takes only characters that can make up
// a number (and share prices as fractions, 5.3/8), keeps it within limits,
// may show spin buttons, and shows it with fixed decimals aligned on the
// decimal point at a fixed pixel position, so that a column of them lines
// up. Invalid input is never reported: a text that does not read is
// replaced by the previous value when the control is left or Enter pressed.
#include <QWidget>
#include <functional>

#include "controls/ui/NumberEditParts.h"

namespace tw {

class TNumberEdit : public QWidget {
  Q_OBJECT

 public:
  explicit TNumberEdit(QWidget* parent = nullptr);
  ~TNumberEdit() override;

  double Amount() const { return inner_->State.Amount(); }
  void SetAmount(double value);
  int IntAmount() const { return inner_->State.IntAmount(); }
  void SetIntAmount(int value);
  int Decimals() const { return inner_->State.Decimals(); }
  void SetDecimals(int decimals);
  int Digits() const { return inner_->State.Digits; }
  void SetDigits(int digits);
  int MinValue() const { return inner_->State.MinValue; }
  void SetMinValue(int value) { inner_->State.MinValue = value; }
  int MaxValue() const { return inner_->State.MaxValue; }
  void SetMaxValue(int value) { inner_->State.MaxValue = value; }
  bool MinusOK() const { return inner_->State.MinusOK(); }
  void SetMinusOK(bool value);
  bool TrailMinus() const { return inner_->State.TrailMinus(); }
  void SetTrailMinus(bool value);
  bool IntegerOnly() const { return inner_->State.IntegerOnly(); }
  void SetIntegerOnly(bool value);
  bool FractOK() const { return inner_->State.FractOK; }
  void SetFractOK(bool value) { inner_->State.FractOK = value; }
  bool ShowDecmlZero() const { return inner_->State.ShowDecmlZero(); }
  void SetShowDecmlZero(bool value);
  bool ShowZeroValue() const { return inner_->State.ShowZeroValue(); }
  void SetShowZeroValue(bool value);
  double SpinIncrement() const { return inner_->State.SpinIncrement(); }
  void SetSpinIncrement(double step) { inner_->State.SetSpinIncrement(step); }
  double Increment() const { return SpinIncrement(); }
  void SetIncrement(double step) { SetSpinIncrement(step); }
  bool SpinVisible() const { return spinVisible_; }
  void SetSpinVisible(bool value);
  int SpinWidth() const { return spinWidth_; }
  void SetSpinWidth(int width);
  QWidget* FocusNext() const { return inner_->FocusNext; }
  void SetFocusNext(QWidget* control) { inner_->FocusNext = control; }
  bool DesignAmt() const { return inner_->State.DesignAmt; }
  void SetDesignAmt(bool value) { inner_->State.DesignAmt = value; }
  bool ReadOnly() const { return inner_->isReadOnly(); }
  void SetReadOnly(bool value) { inner_->setReadOnly(value); }

  // True when the user left the field empty (as opposed to zero).
  bool IsBlank() const { return inner_->text().trimmed().isEmpty(); }

  // After every change of the inner edit's text, redisplays included.
  std::function<void(TNumEdit2* sender)> OnChange;
  // After every key-down in the inner edit (virtual-key code).
  std::function<void(TNumEdit2* sender, char key)> OnKeyPress;
  std::function<void(TUpDownEdit2* sender)> OnSpinClick;
  // After the focus left the control and the text was read.
  std::function<void()> OnExit;

  TNumEdit2* InnerEdit() const { return inner_; }
  TEditFrame2* Frame() const { return frame_; }
  TUpDownEdit2* Spin() const { return spin_; }
  // One spin step, as a click on the spin.
  void SpinStep(bool up);

  QSize sizeHint() const override { return {88, 22}; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void LayOut();

  TEditFrame2* frame_;
  TNumEdit2* inner_;
  TUpDownEdit2* spin_;
  bool spinVisible_ = false;
  int spinWidth_ = 15;
};

}  // namespace tw
