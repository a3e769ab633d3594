#pragma once
// "Start a Practice Portfolio": five pages in turn (introduction, the new
// Portfolio, the new Bank file, its opening balance and the summary) with
// Back, Next (Finish on the last page), Cancel and Help. The rules are
// TWizVirtualModel's.
#include <array>
#include <string>

#include "base/ui/PlacedDialog.h"
#include "portfolio/WizVirtualModel.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace tw {

class TNumberEdit;

class TWizVirtual : public TPlacedDialog {
  Q_OBJECT
 public:
  explicit TWizVirtual(QWidget* parent = nullptr);

  TWizVirtualModel& Model() { return model_; }

  QStackedWidget* WizPages() const { return pages_; }
  QLineEdit* PortFileNameEdit() const { return portName_; }
  QLineEdit* PortFileDescEdit() const { return portDesc_; }
  QLineEdit* BankFileNameEdit() const { return bankName_; }
  QLineEdit* BankFileDescEdit() const { return bankDesc_; }
  TNumberEdit* BalanceEdit() const { return balance_; }
  QLabel* FinishLine(int n) const { return summary_[n]; }
  QPushButton* BackBtn() const { return back_; }
  QPushButton* NextBtn() const { return next_; }
  QPushButton* CancelBtn() const { return cancel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* IntroPage();
  QWidget* FilePage(const char* title, const char* box, QLineEdit*& name, QLineEdit*& description,
                    int kind, const std::array<std::string, 3>& guidance);
  QWidget* BalancePage();
  QWidget* FinishPage();
  void ShowPage();
  void UpdateButtons();
  void NextClicked();
  void LeaveName(QLineEdit* edit);

  TWizVirtualModel model_;
  QStackedWidget* pages_;
  QLineEdit* portName_ = nullptr;
  QLineEdit* portDesc_ = nullptr;
  QLineEdit* bankName_ = nullptr;
  QLineEdit* bankDesc_ = nullptr;
  TNumberEdit* balance_ = nullptr;
  std::array<QLabel*, 3> summary_{};
  QPushButton* back_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace tw
