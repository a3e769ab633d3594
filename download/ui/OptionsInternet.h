#pragma once
// The "Internet" page of the Download options: the dial-up entry, whether
// to dial, the dialling attempts and the proxy server, on the model's copy
// of the connection in use. The copy reaches the settings when the page
// gives way to another tab, or when the dialog's OK asks for it; a Cancel
// of the dialog drops it.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "download/OptionsInternet.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

class TNumberEdit;

class TOptionsInternet : public TOptionsPage {
  Q_OBJECT
 public:
  explicit TOptionsInternet(TOptDownHost& host);
  // Stores the copy unless the dialog has already finished with it.
  ~TOptionsInternet() override;

  TOptionsInternetModel& Model() { return model_; }
  // The dialog closes: keep stores the copy, otherwise it is dropped.
  void Finish(bool keep);

  QComboBox* EntryBox() const { return entry_; }
  QRadioButton* NeverDialButton() const { return neverDial_; }
  QRadioButton* DialButton() const { return dial_; }
  TNumberEdit* AttemptsBox() const { return attempts_; }
  TNumberEdit* DelayBox() const { return delay_; }
  // Checkable: ticked is "Use proxy".
  QGroupBox* ProxyGroup() const { return proxy_; }
  QLineEdit* AddressBox() const { return address_; }
  QLineEdit* PortBox() const { return port_; }

 protected:
  void Fill() override;

 private:
  TNumberEdit* CountBox();
  void Draw();

  TOptionsInternetModel model_;
  bool finished_ = false;
  QComboBox* entry_;
  QRadioButton* neverDial_;
  QRadioButton* dial_;
  QGroupBox* dialling_;
  TNumberEdit* attempts_;
  TNumberEdit* delay_;
  QGroupBox* proxy_;
  QLineEdit* address_;
  QLineEdit* port_;
};

}  // namespace tw
