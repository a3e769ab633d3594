#pragma once
// "Download from Orvanite Works's Data Service": the set-up wizard of the
// maker's price services as pages in a stack, following TWizOrvaniteModel,
// which decides the page order, what Next and Back allow and what Finish
// writes. The wizard draws the model's page after every change.
#include <array>

#include "base/ui/PlacedDialog.h"
#include "download/WizOrvaniteModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;

namespace tw {

class TWizOrvanite : public TPlacedDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpContext = 8201;

  // The model has been shown (TWizOrvaniteModel::Show) and outlives the
  // wizard.
  TWizOrvanite(TWizOrvaniteModel& model, QWidget* owner);

  // The controller's entry: modal, centred over the owner; true when the
  // wizard closed by Finish. Any other close leaves the model to Cancel.
  static bool ShowModal(TWizOrvaniteModel& model, QWidget* owner);

  QStackedWidget* Pages() const { return pages_; }
  QPushButton* BackButton() const { return back_; }
  QPushButton* NextButton() const { return next_; }
  QPushButton* CancelButton() const { return cancel_; }
  QRadioButton* SubscribedButton(int page, bool yes) const { return subscribed_[page][yes]; }
  QLineEdit* UserBox() const { return user_; }
  QLineEdit* PasswordBox() const { return password_; }
  QRadioButton* AccessButton(bool yes) const { return access_[yes]; }
  QRadioButton* ConnectionButton(TWizConnection connection) const;
  QComboBox* EntryBox() const { return entry_; }
  QLineEdit* ProxyAddressBox() const { return proxyAddress_; }
  QLineEdit* ProxyPortBox() const { return proxyPort_; }
  QRadioButton* DownloadButton(TWizDownload download) const;
  QCheckBox* PromptBox() const { return prompt_; }

 private:
  QWidget* SubscribePage(int page);
  QWidget* DetailsPage();
  QWidget* AccessPage();
  QWidget* ConnectionPage();
  QWidget* InternetPage();
  QWidget* ProxyPage();
  QWidget* DownloadPage();
  QWidget* FinishedPage();
  void BuildButtons(QVBoxLayout* layout);
  void BindKeys();
  void NextClicked();
  // Runs the change, then draws the model again.
  void Apply(const std::function<void()>& change);
  void Draw();

  TWizOrvaniteModel& model_;
  QLabel* title_;
  QStackedWidget* pages_;
  QPushButton* back_;
  QPushButton* next_;
  QPushButton* cancel_;
  std::array<std::array<QRadioButton*, 2>, 2> subscribed_{};
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
  std::array<QRadioButton*, 2> access_{};
  std::array<QRadioButton*, 3> connection_{};
  QComboBox* entry_ = nullptr;
  QLabel* noEntries_ = nullptr;
  QLineEdit* proxyAddress_ = nullptr;
  QLineEdit* proxyPort_ = nullptr;
  std::array<QRadioButton*, 3> download_{};
  QCheckBox* prompt_ = nullptr;
  bool drawing_ = false;
};

}  // namespace tw
