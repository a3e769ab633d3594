/*
 * Runs the set-up wizard for the price services as one dialog over a model it does not own. The
 * constructor builds the nine pages, the button row and the Enter keys once, then draws the model.
 * A change the user makes goes to the model through Apply, and Draw then copies the model's state
 * back into the widgets, those on hidden pages included. The model decides which page shows and
 * whether Back and Next are enabled. While Draw runs, drawing_ is set, so that a change made by
 * drawing is not taken for one made by the user.
 */
#include "download/ui/WizOrvanite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/DialogHelp.h"
#include "base/ui/EnterKey.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

namespace {

// The label starts without a parent and gets one from the layout it is put in. Word wrap keeps a
// long paragraph from forcing the dialog wide.
QLabel* Wrapped(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

// A page: its groups from the top, the rest of the room below them.
QWidget* Page(std::initializer_list<QWidget*> parts) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  for (QWidget* part : parts) layout->addWidget(part);
  // The stretch takes the spare height, so a short page keeps its groups at the top instead of
  // spreading them out.
  layout->addStretch(1);
  return page;
}

// Draw runs after each keystroke, and setText puts the caret at the end. Writing only when the
// text differs lets the user type in the middle of a box without the caret jumping.
void SetText(QLineEdit* box, const std::string& text) {
  const QString shown = FromCp1252(text);
  if (box->text() != shown) box->setText(shown);
}

}  // namespace

TWizOrvanite::TWizOrvanite(TWizOrvaniteModel& model, QWidget* owner)
    : TPlacedDialog(owner), model_(model) {
  setObjectName("WizOrvanite");
  setWindowTitle("Download from Orvanite Works's Data Service");
  SetDialogFont(this);
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel;
  title_->setObjectName("TitleLabel");
  title_->setFont(FontOf(TitleFont, font()));
  layout->addWidget(title_);
  pages_ = new QStackedWidget;
  // The order of these calls gives each page its index in the stack, and Draw uses model_.Page()
  // as that index, so the order must follow the model's page numbers. A page added in between
  // without a matching number would shift those after it.
  pages_->addWidget(SubscribePage(wpSubscribe));
  pages_->addWidget(SubscribePage(wpSubscribe5));
  pages_->addWidget(DetailsPage());
  pages_->addWidget(AccessPage());
  pages_->addWidget(ConnectionPage());
  pages_->addWidget(InternetPage());
  pages_->addWidget(ProxyPage());
  pages_->addWidget(DownloadPage());
  pages_->addWidget(FinishedPage());
  layout->addWidget(pages_, 1);
  BuildButtons(layout);
  // The boxes must exist by now, as the key handlers are attached to them.
  BindKeys();
  resize(520, 420);
  // Drawing comes last because it touches widgets of the pages and of the button row; Next has no
  // caption before it.
  Draw();
}

// Of the handlers here only NextClicked calls accept, and only when the model reports the end, so
// Cancel gives false. The wizard lives on the stack and is gone on return; the answers stay in the
// model.
bool TWizOrvanite::ShowModal(TWizOrvaniteModel& model, QWidget* owner) {
  TWizOrvanite wizard(model, owner);
  return wizard.exec() == QDialog::Accepted;
}

// Builds either subscription page; the two differ in the service named and in the slot of
// subscribed_ they fill. That array has two slots per dimension, so wpSubscribe and wpSubscribe5
// must be 0 and 1. The flag is the inner index: Yes lies in slot 1, No in slot 0.
QWidget* TWizOrvanite::SubscribePage(int page) {
  auto* group = new QGroupBox(" Have you subscribed to Orvanite Data? ");
  auto* choice = new QHBoxLayout(group);
  for (const bool yes : {true, false}) {
    auto* button = new QRadioButton(yes ? "&Yes" : "N&o");
    subscribed_[page][yes] = button;
    choice->addWidget(button);
    // The clicked signal comes from the user's click, not from setChecked, so drawing the button
    // does not write to the model. The lambdas copy page and yes because they outlive the loop.
    connect(button, &QRadioButton::clicked, this,
            [this, page, yes] { Apply([this, page, yes] { model_.SetSubscribed(page, yes); }); });
  }
  choice->addStretch(1);
  const QString service = page == wpSubscribe ? "Closing prices" : "OCHLV";
  auto* panel = Wrapped(
      "To download prices from Orvanite Data you need a subscription to its " + service +
      " data service.\n\nA subscription costs \u00A349.95 a year. You can subscribe by "
      "telephone on 01632 960 123.\n\nIf you have already subscribed you will need to enter "
      "details.");
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return Page({group, panel});
}

QWidget* TWizOrvanite::DetailsPage() {
  auto* group = new QGroupBox(" Orvanite Data ");
  auto* form = new QFormLayout(group);
  user_ = new QLineEdit;
  password_ = new QLineEdit;
  // Filled from the credential store; the box never shows what it holds.
  password_->setEchoMode(QLineEdit::Password);
  form->addRow("&User name", user_);
  form->addRow("&Password", password_);
  // The textEdited signal is sent for typing but not for setText, so filling the box in Draw does
  // not come back here as a change.
  connect(user_, &QLineEdit::textEdited, this,
          [this](const QString& text) { Apply([this, text] { model_.SetUser(ToCp1252(text)); }); });
  connect(user_, &QLineEdit::editingFinished, this, [this] { model_.LeaveUser(); });
  connect(password_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Apply([this, text] { model_.SetPassword(ToCp1252(text)); });
  });
  // The explanation is fetched once, while the page is built, which is why the model must be ready
  // before the wizard is made.
  auto* explanation = Wrapped(QString::fromStdString(model_.DetailsExplanation()) +
                              "\n\nIf you have not subscribed yet, the previous page says how to "
                              "subscribe.\n\nYou may leave the password empty. You will be asked "
                              "for the password each time that you log in.");
  return Page({explanation, group});
}

QWidget* TWizOrvanite::AccessPage() {
  auto* group = new QGroupBox(" Do you have access to the internet? ");
  auto* choice = new QHBoxLayout(group);
  for (const bool yes : {true, false}) {
    access_[yes] = new QRadioButton(yes ? "&Yes" : "N&o");
    choice->addWidget(access_[yes]);
    connect(access_[yes], &QRadioButton::clicked, this,
            [this, yes] { Apply([this, yes] { model_.SetInternetAccess(yes); }); });
  }
  choice->addStretch(1);
  return Page({group});
}

QWidget* TWizOrvanite::ConnectionPage() {
  auto* group = new QGroupBox(" Connection ");
  auto* choice = new QVBoxLayout(group);
  // The enum value is the index into connection_, here and in ConnectionButton. The array has
  // three slots, so a fourth kind needs a larger array as well as a row in this table.
  const std::pair<TWizConnection, const char*> kinds[] = {{TWizConnection::Broadband, "Br&oadband"},
                                                          {TWizConnection::Modem, "&Modem"},
                                                          {TWizConnection::Proxy, "&Proxy server"}};
  for (const auto& [kind, caption] : kinds) {
    auto* button = new QRadioButton(caption);
    connection_[static_cast<int>(kind)] = button;
    choice->addWidget(button);
    connect(button, &QRadioButton::clicked, this,
            [this, kind] { Apply([this, kind] { model_.ChooseConnection(kind); }); });
  }
  return Page({group});
}

QWidget* TWizOrvanite::InternetPage() {
  auto* group = new QGroupBox(" Dial-up Internet Connection ");
  auto* form = new QFormLayout(group);
  entry_ = new QComboBox;
  // The list is read once, so a connection created while the wizard is open does not appear in it.
  for (const std::string& entry : model_.PhonebookEntries()) entry_->addItem(FromCp1252(entry));
  form->addRow("&Connect using", entry_);
  noEntries_ = new QLabel("No Dial-up connections found");
  QPalette maroon = noEntries_->palette();
  maroon.setColor(QPalette::WindowText, QColor(128, 0, 0));
  noEntries_->setPalette(maroon);
  form->addRow(noEntries_);
  // The activated signal is sent when the user picks an item, even the one already shown, and not
  // when Draw sets the index.
  connect(entry_, &QComboBox::activated, this,
          [this] { Apply([this] { model_.ChooseDialupEntry(ToCp1252(entry_->currentText())); }); });
  return Page({group});
}

QWidget* TWizOrvanite::ProxyPage() {
  auto* group = new QGroupBox(" Proxy Server ");
  auto* form = new QFormLayout(group);
  proxyAddress_ = new QLineEdit;
  proxyPort_ = new QLineEdit;
  proxyPort_->setMaximumWidth(80);
  form->addRow("&Address", proxyAddress_);
  form->addRow("&Port", proxyPort_);
  connect(proxyAddress_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Apply([this, text] { model_.SetProxyAddress(ToCp1252(text)); });
  });
  connect(proxyPort_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Apply([this, text] { model_.SetProxyPort(ToCp1252(text)); });
  });
  return Page({group});
}

QWidget* TWizOrvanite::DownloadPage() {
  auto* group = new QGroupBox(" How do you want to download? ");
  auto* choice = new QVBoxLayout(group);
  // As on the connection page, the enum value picks the slot of download_, which holds three
  // buttons.
  const std::pair<TWizDownload, const char*> kinds[] = {
      {TWizDownload::Daily, "Download &daily"},
      {TWizDownload::WeeklyAllDays, "Download &weekly (all daily prices for week)"},
      {TWizDownload::WeeklyFridayOnly, "Download weekly (&Friday's prices only)"}};
  for (const auto& [kind, caption] : kinds) {
    auto* button = new QRadioButton(caption);
    download_[static_cast<int>(kind)] = button;
    choice->addWidget(button);
    connect(button, &QRadioButton::clicked, this,
            [this, kind] { Apply([this, kind] { model_.ChooseDownload(kind); }); });
  }
  prompt_ = new QCheckBox("&Prompt on starting program");
  choice->addWidget(prompt_);
  connect(prompt_, &QCheckBox::clicked, this,
          [this](bool on) { Apply([this, on] { model_.SetPromptOnStart(on); }); });
  return Page({group});
}

QWidget* TWizOrvanite::FinishedPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  // One label per step, made at construction; Draw does not refresh them, so the steps cannot
  // depend on answers given later in the wizard.
  for (const std::string& step : model_.FinishedSteps()) {
    auto* line = new QLabel(QString::fromStdString(step));
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(line);
  }
  layout->addStretch(1);
  return page;
}

void TWizOrvanite::BuildButtons(QVBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  back_ = new QPushButton("<  &Back");
  next_ = new QPushButton;
  cancel_ = new QPushButton("Cancel");
  auto* help = new QPushButton("&Help");
  // In a dialog, push buttons are auto-default unless told otherwise, and Enter would then press
  // whichever has the focus. With that off, Next stays the default button wherever the focus is.
  for (QPushButton* button : {back_, next_, cancel_, help}) button->setAutoDefault(false);
  next_->setDefault(true);
  row->addStretch(1);
  row->addWidget(back_);
  row->addWidget(next_);
  row->addSpacing(12);
  row->addWidget(cancel_);
  row->addWidget(help);
  layout->addLayout(row);
  connect(back_, &QPushButton::clicked, this, [this] { Apply([this] { model_.Back(); }); });
  connect(next_, &QPushButton::clicked, this, &TWizOrvanite::NextClicked);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kHelpContext); });
}

// Enter moves on to the next box, or to Next, once the box holds what the
// page needs.
void TWizOrvanite::BindKeys() {
  // Checked because a disabled button cannot take the focus; the caret then stays in the box. The
  // lambda reads next_ when the key is pressed, not when it is bound.
  const auto toNext = [this] {
    if (model_.NextEnabled()) next_->setFocus();
  };
  OnEnterKey(user_, [this] {
    if (!user_->text().isEmpty()) password_->setFocus();
  });
  OnEnterKey(password_, [this, toNext] {
    if (!password_->text().isEmpty()) toNext();
  });
  OnEnterKey(entry_, toNext);
  OnEnterKey(proxyAddress_, [this] {
    if (!proxyAddress_->text().isEmpty()) proxyPort_->setFocus();
  });
  OnEnterKey(proxyPort_, [this, toNext] {
    if (!proxyPort_->text().isEmpty()) toNext();
  });
}

// Does not go through Apply because the answer of Next matters: true means the wizard is finished
// and closes, false means it stays open and is drawn again, on whichever page the model now holds.
void TWizOrvanite::NextClicked() {
  if (model_.Next()) {
    accept();
    return;
  }
  Draw();
}

// The way from a widget to the model. Choosing the proxy button, for example, runs
// ChooseConnection and then Draw, so a change in what Next allows shows at once. A call arriving
// during Draw is dropped, or it would write half-drawn state back and start another Draw.
void TWizOrvanite::Apply(const std::function<void()>& change) {
  if (drawing_) return;
  change();
  Draw();
}

QRadioButton* TWizOrvanite::ConnectionButton(TWizConnection connection) const {
  return connection_[static_cast<int>(connection)];
}

QRadioButton* TWizOrvanite::DownloadButton(TWizDownload download) const {
  return download_[static_cast<int>(download)];
}

// Copies the whole model each time instead of tracking what changed, so one answer may alter
// others without extra code here.
void TWizOrvanite::Draw() {
  drawing_ = true;
  const TWizControls& c = model_.Controls();
  pages_->setCurrentIndex(model_.Page());
  title_->setText(QString::fromStdString(model_.Title()));
  back_->setEnabled(model_.BackEnabled());
  next_->setEnabled(model_.NextEnabled());
  next_->setText(QString::fromStdString(model_.NextCaption()));
  for (const int page : {wpSubscribe, wpSubscribe5}) {
    // A checked radio button of an exclusive group cannot be unchecked directly; it goes off when
    // its partner is checked. Setting both buttons therefore works in either direction.
    subscribed_[page][true]->setChecked(c.Subscribed[page]);
    subscribed_[page][false]->setChecked(!c.Subscribed[page]);
  }
  SetText(user_, c.User);
  SetText(password_, c.Password);
  access_[true]->setChecked(c.InternetAccess);
  access_[false]->setChecked(!c.InternetAccess);
  // Checking one button clears the others in its group box, so the old choice needs no step of its
  // own.
  ConnectionButton(c.Connection)->setChecked(true);
  {
    // Keeps the combo box from sending index signals while it is set. An entry that is not in the
    // list gives index -1, which leaves the box with nothing selected.
    const QSignalBlocker quiet(entry_);
    entry_->setCurrentIndex(entry_->findText(FromCp1252(c.DialupEntry)));
  }
  noEntries_->setVisible(model_.NoConnectionsFound());
  SetText(proxyAddress_, c.ProxyAddress);
  SetText(proxyPort_, c.ProxyPort);
  DownloadButton(c.Download)->setChecked(true);
  prompt_->setChecked(c.PromptOnStart);
  drawing_ = false;
}

}  // namespace tw
