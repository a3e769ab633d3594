/*
 * Edits the model's copy of the connection. A handler passes the user's change to the model and
 * the widgets are then set from what the model holds, so a corrected value shows at once. The copy
 * is stored either by Finish or by the destructor, and finished_ makes sure that the second does
 * not repeat or undo the decision of the first.
 */
#include "download/ui/OptionsInternet.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include "base/ui/EnterKey.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

namespace {

constexpr int kCountDigits = 2;

}  // namespace

TOptionsInternet::TOptionsInternet(TOptDownHost& host)
    : TOptionsPage("Options Internet", "Internet Connection:"), model_(host) {
  auto* connection = new QVBoxLayout(AddGroup(" Connection "));
  auto* using_ = new QFormLayout;
  entry_ = new QComboBox;
  entry_->setToolTip("Service provider to use to connect to internet (dial-up only)");
  using_->addRow("&Connect using", entry_);
  connection->addLayout(using_);
  neverDial_ = new QRadioButton("Ne&ver dial");
  neverDial_->setToolTip(
      "Never dial if there is a permanent internet connection (eg. Broadband, router, LAN)");
  dial_ = new QRadioButton("D&ial if not connected");
  dial_->setToolTip("Dial if you connect to the internet by a modem");
  connection->addWidget(neverDial_);
  connection->addWidget(dial_);

  dialling_ = AddGroup(" Dialling ");
  auto* counts = new QFormLayout(dialling_);
  attempts_ = CountBox();
  delay_ = CountBox();
  auto* delayRow = new QHBoxLayout;
  delayRow->addWidget(delay_);
  delayRow->addWidget(new QLabel("(secs)"));
  delayRow->addStretch(1);
  counts->addRow("&Number of attempts", attempts_);
  auto* delayLabel = new QLabel("&Delay between attempts");
  // The field of this row is a layout, for which QFormLayout sets no buddy, so the label's
  // shortcut key has to be tied to the edit by hand.
  delayLabel->setBuddy(delay_->InnerEdit());
  counts->addRow(delayLabel, delayRow);

  proxy_ = AddGroup("Use Proxy Server");
  // A checkable group box disables its contents while unticked, so Draw need not enable the
  // address and port itself.
  proxy_->setCheckable(true);
  auto* proxy = new QFormLayout(proxy_);
  address_ = new QLineEdit;
  port_ = new QLineEdit;
  port_->setMaximumWidth(80);
  proxy->addRow("&Address", address_);
  proxy->addRow("P&ort", port_);
  EnterFocuses(entry_, neverDial_);
  EnterFocuses(address_, port_);

  connect(entry_, &QComboBox::activated, this, [this] {
    model_.ChooseEntry(StdText(entry_->currentText()));
    Draw();
  });
  for (QRadioButton* choice : {neverDial_, dial_}) {
    // Both buttons share this handler, and reading neverDial_ is enough: by the time "Dial"
    // reports its click, the other button has been unchecked.
    connect(choice, &QRadioButton::clicked, this, [this] {
      model_.SetNeverDial(neverDial_->isChecked());
      Draw();
    });
  }
  connect(proxy_, &QGroupBox::clicked, this, [this](bool on) {
    model_.SetUseProxy(on);
    Draw();
  });
  // The model decides what the field shows after it is left; a refused address also takes the
  // focus back.
  connect(address_, &QLineEdit::editingFinished, this, [this] {
    if (Filling()) return;
    const TOptionsInternetModel::TLeave leave = model_.LeaveProxyAddress(StdText(address_->text()));
    address_->setText(Text(leave.Shown));
    if (!leave.Accepted) address_->setFocus();
  });
  connect(port_, &QLineEdit::editingFinished, this, [this] {
    // Unlike the address, the port is only rewritten to the model's text; the focus may move on.
    if (!Filling()) port_->setText(Text(model_.LeaveProxyPort(StdText(port_->text())).Shown));
  });
  // The model takes the count as text. Draw follows even while filling, so the box shows the
  // model's value again.
  attempts_->OnExit = [this] {
    if (!Filling()) model_.LeaveAttempts(std::to_string(attempts_->IntAmount()));
    Draw();
  };
  delay_->OnExit = [this] {
    if (!Filling()) model_.LeaveDelay(std::to_string(delay_->IntAmount()));
    Draw();
  };
}

TOptionsInternet::~TOptionsInternet() {
  // Covers the page going away without Finish, as on a change of tab.
  if (!finished_) model_.Store();
}

void TOptionsInternet::Finish(bool keep) {
  if (keep && !finished_) model_.Store();
  // Set for a dropped copy too: after Finish(false) the destructor finds the flag and stores
  // nothing.
  finished_ = true;
}

TNumberEdit* TOptionsInternet::CountBox() {
  auto* edit = new TNumberEdit;
  edit->SetIntegerOnly(true);
  edit->SetMinusOK(false);
  edit->SetDigits(kCountDigits);
  edit->setMaximumWidth(60);
  return edit;
}

void TOptionsInternet::Fill() {
  entry_->clear();
  for (const std::string& entry : model_.Entries()) entry_->addItem(Text(entry));
  Draw();
}

void TOptionsInternet::Draw() {
  const TOptInternet& connection = model_.Connection();
  const QSignalBlocker quiet(entry_);
  // findText gives -1 for an entry that is not in the list, which leaves the box with no
  // selection.
  entry_->setCurrentIndex(entry_->findText(Text(model_.ShownEntry())));
  entry_->setEnabled(model_.DiallingEnabled());
  // Both buttons are set from the one flag, so they cannot disagree.
  neverDial_->setChecked(connection.NeverDial);
  dial_->setChecked(!connection.NeverDial);
  dialling_->setEnabled(model_.DiallingEnabled());
  attempts_->SetIntAmount(connection.Attempts);
  delay_->SetIntAmount(connection.Delay);
  proxy_->setChecked(model_.ProxyEnabled());
  address_->setText(Text(connection.ProxyAddress));
  port_->setText(Text(connection.ProxyPort));
}

}  // namespace tw
