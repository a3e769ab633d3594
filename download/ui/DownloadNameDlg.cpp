/*
 * Draws the model's view of a download file's names, codes and prices and sends the user's edits
 * back. Most edits pass through Apply, which changes the model and redraws everything from View,
 * including which groups are shown or enabled; prices are stored without a redraw. ShowModal runs
 * the dialog and then tells the model that it has closed. Keyboard focus is kept apart from
 * drawing: FocusView moves it when the dialog is shown and after a refused OK.
 */
#include "download/ui/DownloadNameDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ui/ComboItems.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/DialogHelp.h"
#include "base/ui/EnterKey.h"
#include "base/ui/FocusIfPossible.h"
#include "controls/ui/NumberEdit.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

namespace {

constexpr int kPathWidth = 330;
constexpr int kPriceDecimals = 3;
constexpr int kPriceDigits = 10;

}  // namespace

TDownloadNameDlg::TDownloadNameDlg(TDownloadNameModel& model, QWidget* owner)
    : TPlacedDialog(owner), model_(model) {
  setObjectName("DownloadNameDlg");
  SetDialogFont(this);
  auto* layout = new QVBoxLayout(this);
  // Ties the window to the size its contents need, so it grows and shrinks as Draw shows or hides
  // groups, and the user can't resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(BuildSelect());
  layout->addWidget(BuildNameType());
  layout->addWidget(BuildKinds());
  layout->addWidget(BuildDetails());
  findGroup_ = new QGroupBox(" Find code ");
  find_ = new QLineEdit;
  (new QHBoxLayout(findGroup_))->addWidget(find_);
  // textEdited comes from the user's typing and not from setText, so the text Draw writes does not
  // return as an edit.
  connect(find_, &QLineEdit::textEdited, this,
          [this](const QString& text) { Apply([this, text] { model_.Find(ToCp1252(text)); }); });
  layout->addWidget(findGroup_);
  BuildButtons();
  BindKeys();
  Draw();
}

bool TDownloadNameDlg::ShowModal(TDownloadNameModel& model, QWidget* owner) {
  TDownloadNameDlg dialog(model, owner);
  const bool ok = dialog.exec() == QDialog::Accepted;
  // Called after OK and Cancel alike, once the dialog is no longer on screen.
  model.Closed();
  return ok;
}

QGroupBox* TDownloadNameDlg::BuildSelect() {
  select_ = new QGroupBox(" Select ");
  auto* grid = new QGridLayout(select_);
  path_ = new QLabel;
  path_->setObjectName("PathLabel");
  grid->addWidget(path_, 0, 0, 1, 3);
  fileLabel_ = new QLabel("&File");
  file_ = new QComboBox;
  file_->setMinimumWidth(200);
  fileLabel_->setBuddy(file_);
  grid->addWidget(fileLabel_, 1, 0);
  grid->addWidget(file_, 1, 1);
  browse_ = new QPushButton("&Browse...");
  view_ = new QPushButton("&View...");
  for (QPushButton* button : {browse_, view_}) button->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(browse_);
  buttons->addWidget(view_);
  grid->addLayout(buttons, 1, 2);
  // Has no caption here because the wording comes from the view at each draw.
  allFiles_ = new QCheckBox;
  allNames_ = new QCheckBox("All na&mes");
  grid->addWidget(allFiles_, 2, 1);
  grid->addWidget(allNames_, 3, 1);
  dates_ = {new QRadioButton("Latest date"), new QRadioButton("Next date")};
  // Picking a file unchecks both, so the model alone checks them.
  for (QRadioButton* date : dates_) date->setAutoExclusive(false);
  grid->addWidget(dates_[0], 2, 2);
  grid->addWidget(dates_[1], 3, 2);

  connect(file_, &QComboBox::activated, this,
          [this](int index) { Apply([this, index] { model_.ChooseFile(index); }); });
  connect(allFiles_, &QCheckBox::clicked, this,
          [this](bool on) { Apply([this, on] { model_.SetAllFiles(on); }); });
  connect(allNames_, &QCheckBox::clicked, this,
          [this](bool on) { Apply([this, on] { model_.SetAllNames(on); }); });
  // The flag serves as the index: false is 0, the latest date, and true is 1, the next date.
  // DrawSelect uses the same order.
  for (const bool next : {false, true})
    connect(dates_[next], &QRadioButton::clicked, this,
            [this, next] { Apply([this, next] { model_.ChooseDate(next); }); });
  // Browse is followed by a redraw, as it may change what the view shows; View is called without
  // one.
  connect(browse_, &QPushButton::clicked, this, [this] { Apply([this] { model_.Browse(); }); });
  connect(view_, &QPushButton::clicked, this, [this] { model_.ViewFile(); });
  return select_;
}

QGroupBox* TDownloadNameDlg::BuildNameType() {
  nameType_ = new QGroupBox(" File type ");
  auto* row = new QHBoxLayout(nameType_);
  // Indexed by the view's NameFile flag: 0 for code and price, 1 for code and name.
  layouts_ = {new QRadioButton(" Code/&price"), new QRadioButton(" Code/&name")};
  layouts_[0]->setToolTip("Normal data file of codes and prices (eg. UNIV,123.5 )");
  layouts_[1]->setToolTip("Names file of Code and Name (eg. UNIV,Universal plc )");
  for (const bool names : {false, true}) {
    row->addWidget(layouts_[names]);
    connect(layouts_[names], &QRadioButton::clicked, this,
            [this, names] { Apply([this, names] { model_.ChooseNameFile(names); }); });
  }
  return nameType_;
}

QGroupBox* TDownloadNameDlg::BuildKinds() {
  kindsGroup_ = new QGroupBox(" File type ");
  auto* grid = new QGridLayout(kindsGroup_);
  const char* captions[] = {"&Portfolio files", "&Companies files", "B&oth sets of files"};
  // The captions follow the order of the kinds counted from nkPortfolio, so button 2 chooses
  // nkPortfolio + 2. DrawSelect checks the buttons by the same sum, and a new kind has to keep to
  // that order.
  for (int k = 0; k < 3; ++k) {
    kinds_[k] = new QRadioButton(captions[k]);
    kindLabels_[k] = new QLabel;
    grid->addWidget(kinds_[k], k, 0);
    grid->addWidget(kindLabels_[k], k, 1);
    connect(kinds_[k], &QRadioButton::clicked, this,
            [this, k] { Apply([this, k] { model_.ChooseKind(nkPortfolio + k); }); });
  }
  return kindsGroup_;
}

QGroupBox* TDownloadNameDlg::BuildDetails() {
  details_ = new QGroupBox(" Details ");
  auto* form = new QFormLayout(details_);
  codeLabel_ = new QLabel("&Code");
  code_ = new QComboBox;
  codeEdit_ = new QLineEdit;
  // The limit holds for text set by Draw as well as for typing: QLineEdit cuts what is too long.
  codeEdit_->setMaxLength(DownloadCodeLength);
  auto* codes = new QHBoxLayout;
  codes->addWidget(code_);
  codes->addWidget(codeEdit_);
  form->addRow(codeLabel_, codes);
  name_ = new QLineEdit;
  name_->setMaxLength(DownloadNameLength);
  form->addRow("Name", name_);
  // One caption for each TNamePrice value, in that order. The blank one belongs to the close
  // price, whose label DrawDetails takes from the view.
  const char* captions[] = {"&Open", "", "&High", "&Low", "&Volume"};
  for (int p = 0; p < kNamePrices; ++p) {
    auto* edit = new TNumberEdit;
    edit->SetDecimals(kPriceDecimals);
    edit->SetDigits(kPriceDigits);
    edit->SetMinusOK(false);
    prices_[p] = edit;
    priceLabels_[p] = new QLabel(captions[p]);
    priceLabels_[p]->setBuddy(edit->InnerEdit());
    form->addRow(priceLabels_[p], edit);
    // A price is stored when its field is left, with no redraw. Hiding or disabling a field in
    // Draw can take the focus from it, and the drawing_ test keeps such a leave from storing the
    // amount that is about to be replaced.
    edit->OnExit = [this, p, edit] {
      if (!drawing_) model_.SetPrice(static_cast<TNamePrice>(p), edit->Amount());
    };
  }
  connect(code_, &QComboBox::activated, this,
          [this](int index) { Apply([this, index] { model_.ChooseCode(index); }); });
  connect(codeEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Apply([this, text] { model_.TypeCode(ToCp1252(text)); });
  });
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Apply([this, text] { model_.TypeName(ToCp1252(text)); });
  });
  return details_;
}

void TDownloadNameDlg::BuildButtons() {
  auto* buttons = new QDialogButtonBox;
  ok_ = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  cancel_ = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  // Takes the address of helpContext_, which Draw refills from the view, so the help topic can
  // change while the dialog is open.
  AddHelpButton(buttons, &helpContext_);
  layout()->addWidget(buttons);
  // The button does not go to accept directly, because the model may refuse and the dialog must
  // then stay open.
  connect(ok_, &QPushButton::clicked, this, &TDownloadNameDlg::OkClicked);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// Enter walks the fields in the dialog's order instead of pressing OK.
void TDownloadNameDlg::BindKeys() {
  // When the code box can't take the focus, Enter goes on to OK instead of staying on the file.
  OnEnterKey(file_, [this] {
    if (!FocusIfPossible(code_)) ok_->setFocus();
  });
  // Only one of the two code fields is shown at a time, and both lead to the name.
  EnterFocuses(code_, name_);
  EnterFocuses(codeEdit_, name_);
  // Open is tried first. Close is the fallback because DrawDetails shows it whatever the view
  // says.
  OnEnterKey(name_, [this] {
    if (!FocusIfPossible(prices_[npOpen]->InnerEdit())) prices_[npClose]->InnerEdit()->setFocus();
  });
  // With all prices shown, Enter walks Open, Close, High, Low, Volume and OK. The step after Close
  // is missing here because it depends on which fields are shown, so DrawDetails sets it at each
  // draw.
  prices_[npOpen]->SetFocusNext(prices_[npClose]->InnerEdit());
  prices_[npHigh]->SetFocusNext(prices_[npLow]->InnerEdit());
  prices_[npLow]->SetFocusNext(prices_[npVolume]->InnerEdit());
  prices_[npVolume]->SetFocusNext(ok_);
}

void TDownloadNameDlg::OkClicked() {
  // A price typed but not yet left is taken first.
  if (QWidget* focus = focusWidget()) focus->clearFocus();
  if (model_.Ok()) {
    accept();
    return;
  }
  // After a refusal the view is drawn again before the focus moves, since a field must be shown
  // and enabled to receive it.
  Draw();
  FocusView();
}

void TDownloadNameDlg::Apply(const std::function<void()>& change) {
  // Keeps signals raised by the drawing itself out of the model, where they would store half-drawn
  // values and start another Draw.
  if (drawing_) return;
  change();
  Draw();
}

void TDownloadNameDlg::Draw() {
  // Stays set through both parts of the drawing, because Apply and the price fields test it.
  drawing_ = true;
  const TDownloadNameView& v = model_.View();
  setWindowTitle(FromCp1252(v.Caption));
  helpContext_ = v.HelpContext;
  ok_->setText(QString::fromStdString(v.OkCaption));
  DrawSelect();
  DrawDetails();
  drawing_ = false;
}

void TDownloadNameDlg::DrawSelect() {
  const TDownloadNameView& v = model_.View();
  select_->setEnabled(v.SelectEnabled);
  path_->setVisible(v.PathShown);
  path_->setText(ShortFolder(v.Folder, path_, kPathWidth));
  path_->setToolTip(QString::fromStdString(v.PathHint));
  SetComboItems(file_, v.Files, v.FileIndex, FromCp1252);
  file_->setEnabled(v.FileEnabled);
  fileLabel_->setEnabled(v.FileEnabled);
  // The casts give both pointers one type, which a braced list in a range-based for needs.
  for (QWidget* w : {static_cast<QWidget*>(file_), static_cast<QWidget*>(fileLabel_)})
    w->setToolTip(FromCp1252(v.FileHint));
  browse_->setVisible(v.BrowseShown);
  browse_->setEnabled(v.BrowseEnabled);
  view_->setVisible(v.ViewShown);
  view_->setEnabled(v.ViewEnabled);
  allFiles_->setText(QString::fromStdString(v.AllFilesCaption));
  allFiles_->setChecked(v.AllFiles);
  allFiles_->setEnabled(v.AllFilesEnabled);
  allFiles_->setToolTip(QString::fromStdString(v.AllFilesHint));
  allNames_->setVisible(v.AllNamesShown);
  allNames_->setChecked(v.AllNames);
  allNames_->setEnabled(v.AllNamesEnabled);
  allNames_->setToolTip(QString::fromStdString(v.AllNamesHint));
  // Each button is set on its own, as automatic exclusion is off for this pair; if both flags are
  // false, neither is checked.
  for (const bool next : {false, true}) {
    dates_[next]->setVisible(v.DatesShown);
    dates_[next]->setChecked(next ? v.NextDate : v.LatestDate);
  }
  dates_[0]->setToolTip(FromCp1252(v.LatestHint));
  dates_[1]->setToolTip(FromCp1252(v.NextHint));
  nameType_->setVisible(v.NameTypeShown);
  // This pair is exclusive, so checking the chosen button is enough to clear the other.
  layouts_[v.NameFile]->setChecked(true);
  kindsGroup_->setVisible(v.KindShown);
  for (int k = 0; k < 3; ++k) {
    kinds_[k]->setChecked(v.Kind == nkPortfolio + k);
    kindLabels_[k]->setText(QString::fromStdString(v.KindCaptions[k]));
    kinds_[k]->setToolTip(QString::fromStdString(v.KindHints[k]));
  }
}

void TDownloadNameDlg::DrawDetails() {
  const TDownloadNameView& v = model_.View();
  details_->setVisible(v.DetailsShown);
  details_->setEnabled(v.DetailsEnabled);
  SetComboItems(code_, v.Codes, v.CodeIndex, FromCp1252);
  code_->setVisible(v.CodeBoxShown);
  code_->setEnabled(v.CodeEnabled);
  codeLabel_->setEnabled(v.CodeEnabled);
  code_->setToolTip(FromCp1252(v.CodeHint));
  // The drop-down box and the plain field stand in for each other. The label's shortcut key
  // follows whichever is shown, which is why its buddy is set again at each draw.
  codeEdit_->setVisible(!v.CodeBoxShown);
  codeLabel_->setBuddy(v.CodeBoxShown ? static_cast<QWidget*>(code_) : codeEdit_);
  // setText puts the cursor at the end, so it is skipped when nothing differs. Typing B between A
  // and C stores ABC in the model, the texts match, and the cursor stays after the B. Only a text
  // the model has changed is written back. The name and find fields follow the same rule.
  if (codeEdit_->text() != FromCp1252(v.CodeEdit)) codeEdit_->setText(FromCp1252(v.CodeEdit));
  if (name_->text() != FromCp1252(v.Name)) name_->setText(FromCp1252(v.Name));
  name_->setEnabled(v.NameEnabled);
  priceLabels_[npClose]->setText(QString::fromStdString(v.CloseLabel));
  for (int p = 0; p < kNamePrices; ++p) {
    // Close is shown whatever the flags are, Volume has its own flag, and the other three share
    // OchlvShown. With only VolumeShown set, Close and Volume appear and Open, High and Low are
    // hidden.
    const bool shown = p == npClose || (p == npVolume ? v.VolumeShown : v.OchlvShown);
    prices_[p]->setVisible(shown);
    priceLabels_[p]->setVisible(shown);
    prices_[p]->SetAmount(v.Prices[p]);
  }
  // Enter on Close goes to the next field on show: High if the full set is shown, otherwise Volume
  // if that is shown, otherwise OK.
  prices_[npClose]->SetFocusNext(v.OchlvShown    ? prices_[npHigh]->InnerEdit()
                                 : v.VolumeShown ? prices_[npVolume]->InnerEdit()
                                                 : static_cast<QWidget*>(ok_));
  findGroup_->setVisible(v.FindShown);
  if (find_->text() != FromCp1252(v.Find)) find_->setText(FromCp1252(v.Find));
}

// The base class handles the event first, then the focus goes to the field the view names,
// replacing Qt's own choice of the first one.
void TDownloadNameDlg::showEvent(QShowEvent* event) {
  TPlacedDialog::showEvent(event);
  FocusView();
}

// Draw does not call this, so a redraw after each typed letter leaves the focus with the field
// being typed in.
void TDownloadNameDlg::FocusView() {
  switch (model_.View().Focus) {
    case TDownloadNameFocus::File:
      file_->setFocus();
      break;
    case TDownloadNameFocus::Code:
      code_->setFocus();
      break;
    case TDownloadNameFocus::Name:
      name_->setFocus();
      break;
    case TDownloadNameFocus::Ok:
      ok_->setFocus();
      break;
    case TDownloadNameFocus::Cancel:
      cancel_->setFocus();
      break;
  }
}

}  // namespace tw
