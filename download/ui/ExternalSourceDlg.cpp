/*
 * Builds five tabbed pages, files their boxes in controls_ under TSourceControl keys and wires
 * them to TExternalSourceModel. Data goes round in one direction: a handler passes the text or
 * index to the model, the model updates its view, and Draw copies that view back into the widgets.
 * No rule is decided here, so a refused entry is simply overwritten by what the model kept. The
 * constructor binds everything without a model, and Load must supply one before the dialog is
 * used, since the handlers and Draw go straight through model_.
 */
#include "download/ui/ExternalSourceDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/ui/BrowseForFolder.h"
#include "base/ui/Cp1252.h"
#include "controls/ui/NumberEdit.h"
#include "download/ui/SourceFilePage.h"

namespace tw {

namespace {

using C = TSourceControl;

constexpr int kNumberDigits = 3;

// Decodes as UTF-8, which matches the toStdString that hands a chosen method's text back to the
// model in BindCombos.
QStringList Items(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list << QString::fromStdString(item);
  return list;
}

// The folder is a name on disc; every other box holds the settings' text.
QString Shown(C control, const std::string& text) {
  return control == C::Path ? QString::fromStdString(text) : FromCp1252(text);
}

// The inverse of Shown. Both must choose the same encoding for a control, or text that was drawn
// and left untouched would return to the model altered: "é" is the single byte E9 in Windows-1252
// but C3 A9 in UTF-8.
std::string Typed(C control, const QString& text) {
  return control == C::Path ? text.toStdString() : ToCp1252(text);
}

QLabel* Wrapped(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

QGroupBox* InformationGroup(const QString& caption, const QStringList& paragraphs) {
  auto* group = new QGroupBox(caption);
  auto* layout = new QVBoxLayout(group);
  for (const QString& text : paragraphs) layout->addWidget(Wrapped(text));
  return group;
}

// The label of a row whose field is a layout of several widgets.
QLabel* Buddy(const QString& caption, QWidget* field) {
  auto* label = new QLabel(caption);
  label->setBuddy(field);
  return label;
}

// The frequency boxes offer "Day" (1) and "Week" (7).
int DaysOf(int index) { return index == 0 ? 1 : 7; }
// Undoes DaysOf: 7 gives index 1, "Week". Any other count, such as 0 or 30, is drawn as "Day".
int IndexOf(int days) { return days == 7 ? 1 : 0; }

}  // namespace

TExternalSourceDlg::TExternalSourceDlg(QWidget* parent) : TItemDialog(parent) {
  setObjectName("ExternalSourceDlg");
  pages_ = new QTabWidget;
  pages_->setObjectName("SourcePages");
  priceFile_ = new TSourceFilePage(false);
  nameFile_ = new TSourceFilePage(true);
  // The order of the tabs is the page numbering used by spGeneral and PageOf, so a tab that is
  // moved or inserted here must be matched there.
  pages_->addTab(BuildGeneral(), "General");
  pages_->addTab(priceFile_, "Price file");
  pages_->addTab(nameFile_, "Name file");
  pages_->addTab(BuildDownload(), "Download");
  pages_->addTab(BuildWebsite(), "Website");
  Body()->addWidget(pages_);
  BindFilePage(priceFile_, false);
  BindFilePage(nameFile_, true);
  // Runs after the pages are built, because it finds the combo boxes through controls_.
  BindCombos();
  // The two buttons are filed as well, so that the model can name them as the next control to
  // focus.
  controls_[C::Ok] = OkButton();
  controls_[C::Cancel] = CancelButton();
}

QLineEdit* TExternalSourceDlg::AddEdit(QFormLayout* form, const QString& label, C control) {
  auto* edit = new QLineEdit;
  form->addRow(label, edit);
  Bind(edit, control);
  return edit;
}

QComboBox* TExternalSourceDlg::AddCombo(QFormLayout* form, const QString& label, C control,
                                        const QStringList& items) {
  auto* combo = new QComboBox;
  combo->addItems(items);
  form->addRow(label, combo);
  controls_[control] = combo;
  // A combo box has no typed text to hand over, so Enter passes an empty string; its choice has
  // already reached the model through the activated signal.
  EnterIn(combo, control, [] { return std::string(); });
  return combo;
}

QWidget* TExternalSourceDlg::BuildGeneral() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  AddEdit(form, "&Reference name", C::Name)->setMaxLength(TMasterFile::kNameChars);
  AddEdit(form, "Download &file name", C::ListFile);
  QComboBox* method =
      AddCombo(form, "&Download method", C::Method, Items(TExternalSourceModel::MethodItems()));
  method->setToolTip("Download from internet");
  AddEdit(form, "Prefi&x for each file name", C::Prefix);
  layout->addLayout(form);

  auto* folder = new QGroupBox(" Folder for downloaded files ");
  auto* folderRow = new QHBoxLayout(folder);
  auto* path = new QLineEdit;
  Bind(path, C::Path);
  auto* browse = new QPushButton("&Browse...");
  browse->setObjectName("BrowseBtn");
  // Push buttons in a dialog are auto-default, so without this Enter could press Browse instead of
  // acting on the box or on OK.
  browse->setAutoDefault(false);
  connect(browse, &QPushButton::clicked, this, &TExternalSourceDlg::Browse);
  folderRow->addWidget(path, 1);
  folderRow->addWidget(browse);
  layout->addWidget(folder);

  sampleGroup_ = new QGroupBox("Button");
  auto* sampleRow = new QHBoxLayout(sampleGroup_);
  sample_ = new QToolButton;
  sample_->setObjectName("SampleBtn");
  sample_->setMinimumWidth(90);
  sampleRow->addWidget(sample_);
  sampleRow->addStretch(1);
  // model_ is read at the moment of the click, so the handler follows whichever model Load bound
  // last.
  connect(sample_, &QToolButton::clicked, this, [this] { model_->ShowSampleNotice(); });
  layout->addWidget(sampleGroup_);
  layout->addStretch(1);
  // textEdited fires for the user's typing but not for setText, so Draw cannot set this off. Only
  // the sample button is refreshed here: a full Draw would rewrite the name box on each keystroke
  // and move the cursor to its end.
  connect(Edit(C::Name), &QLineEdit::textEdited, this, [this](const QString& typed) {
    model_->TypeName(ToCp1252(typed));
    sample_->setText(FromCp1252(model_->View().SampleCaption));
  });
  return page;
}

QWidget* TExternalSourceDlg::BuildDownload() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  // A plain container, so that DrawDownload can enable or disable these rows in one call while the
  // frequency group below stays outside it.
  downloadControls_ = new QWidget;
  auto* form = new QFormLayout(downloadControls_);
  form->setContentsMargins(0, 0, 0, 0);
  auto* ready = new QHBoxLayout;
  auto* day = new QComboBox;
  day->addItems({"Same day", "Next day"});
  // Registered by hand, because AddCombo would give the box a form row of its own and this one
  // shares its row with the time.
  controls_[C::DayReady] = day;
  EnterIn(day, C::DayReady, [] { return std::string(); });
  auto* time = new QLineEdit;
  time->setMaximumWidth(80);
  Bind(time, C::Time);
  auto* at = new QLabel("a&t");
  at->setBuddy(time);
  ready->addWidget(day);
  ready->addWidget(at);
  ready->addWidget(time);
  ready->addStretch(1);
  form->addRow(Buddy("Data &file is available", day), ready);
  auto* days = new QHBoxLayout;
  daysAvailable_ = new TNumberEdit;
  daysAvailable_->SetIntegerOnly(true);
  daysAvailable_->SetMinusOK(false);
  daysAvailable_->SetDigits(kNumberDigits);
  daysAvailable_->setMaximumWidth(70);
  controls_[C::DaysAvailable] = daysAvailable_;
  // The number edit reports through its own OnExit instead of Bind. Its amount is turned into text
  // because Leave takes text for every control: 3 is passed as "3".
  daysAvailable_->OnExit = [this] {
    model_->Leave(C::DaysAvailable, std::to_string(daysAvailable_->IntAmount()));
    Draw();
  };
  days->addWidget(daysAvailable_);
  days->addWidget(new QLabel("day(s)"));
  days->addStretch(1);
  form->addRow(Buddy("Data &available to download", daysAvailable_->InnerEdit()), days);
  layout->addWidget(downloadControls_);

  frequencies_ = new QGroupBox;
  auto* frequency = new QFormLayout(frequencies_);
  AddCombo(frequency, "&Save prices for every", C::SaveFreq, {"Day", "Week"});
  AddCombo(frequency, "Automatic &download every", C::DownFreq, {"Day", "Week"});
  layout->addWidget(frequencies_);
  // Stands in for the frequency group: DrawDownload shows one of the two and hides the other.
  downloadInfo_ = InformationGroup(
      " Download information ",
      {"This is only relevant if the Download method (see General) is set to Internet and the "
       "program downloads the data file itself.",
       "If the method of downloading is Independent that means that the data file is "
       "downloaded separately before running this program."});
  layout->addWidget(downloadInfo_);
  layout->addStretch(1);
  return page;
}

QWidget* TExternalSourceDlg::BuildWebsite() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  // Groups the site and log-in boxes for a single enable call; the download locations are shown or
  // hidden separately.
  websiteControls_ = new QWidget;
  auto* top = new QVBoxLayout(websiteControls_);
  top->setContentsMargins(0, 0, 0, 0);
  auto* site = new QGroupBox(" Site name (URL) ");
  AddEdit(new QFormLayout(site), "&Location:", C::WebSite);
  top->addWidget(site);
  auto* login = new QGroupBox(" Log in ");
  auto* loginForm = new QFormLayout(login);
  AddEdit(loginForm, "Lo&cation:", C::Location);
  AddEdit(loginForm, "&User name", C::User);
  // Filled from the credential store; the box never shows what it holds.
  AddEdit(loginForm, "&Password", C::Password)->setEchoMode(QLineEdit::Password);
  top->addWidget(login);
  layout->addWidget(websiteControls_);

  locations_ = new QGroupBox(" Download locations ");
  auto* where = new QFormLayout(locations_);
  AddEdit(where, "P&rices:", C::PricesLocation);
  AddEdit(where, "&Names:", C::NamesLocation);
  layout->addWidget(locations_);
  websiteInfo_ = InformationGroup(
      " Website details ",
      {"This is only relevant if the Download method (see General) is set to Internet. "});
  layout->addWidget(websiteInfo_);
  layout->addStretch(1);
  return page;
}

void TExternalSourceDlg::Bind(QLineEdit* edit, C control) {
  controls_[control] = edit;
  // The text has to be read before Draw, which overwrites the box from the view. The result is
  // false only when Accepted is false and Told is true; a refusal with Told false counts as a
  // normal leave.
  OnLeave(edit, [this, edit, control] {
    const TExternalSourceModel::TLeave leave = model_->Leave(control, Typed(control, edit->text()));
    Draw();
    return leave.Accepted || !leave.Told;
  });
  EnterIn(edit, control, [edit, control] { return Typed(control, edit->text()); });
}

// The text comes as a function so that it is read when Enter is pressed, not when the box is
// bound.
void TExternalSourceDlg::EnterIn(QWidget* field, C control, std::function<std::string()> text) {
  OnEnter(field, [this, control, text = std::move(text)] {
    const std::optional<C> next = model_->Enter(control, text());
    // Drawing comes before the focus moves, because it may enable or show the very control that is
    // to receive it; a disabled widget cannot take focus. With no next control the focus stays
    // put.
    Draw();
    if (next) FocusControl(*next);
  });
}

void TExternalSourceDlg::BindCombos() {
  // activated is emitted for a choice by the user and not for setCurrentIndex, so drawing does not
  // call the model again. The connection keeps its own copy of apply, as chosen itself is gone
  // once this method returns.
  const auto chosen = [this](C control, auto apply) {
    connect(Combo(control), &QComboBox::activated, this, [this, apply](int index) {
      apply(index);
      Draw();
    });
  };
  chosen(C::Method, [this](int index) {
    // The method is passed on as the item's text, unlike the other combo boxes, which pass an
    // index or a number of days.
    model_->ChooseMethod(Combo(C::Method)->itemText(index).toStdString());
  });
  chosen(C::DayReady, [this](int index) { model_->ChooseDayReady(index); });
  chosen(C::SaveFreq, [this](int index) { model_->ChooseSaveFreq(DaysOf(index)); });
  chosen(C::DownFreq, [this](int index) { model_->ChooseDownFreq(DaysOf(index)); });
}

// Ties one file page to the price keys or the name keys. The same handlers serve both pages, with
// nameFile telling the model which file's layout was chosen.
void TExternalSourceDlg::BindFilePage(TSourceFilePage* page, bool nameFile) {
  const C fileName = nameFile ? C::NameFileName : C::PriceFileName;
  const C extension = nameFile ? C::NameExtension : C::PriceExtension;
  const C layout = nameFile ? C::NameLayout : C::PriceLayout;
  Bind(page->FileNameBox(), fileName);
  Bind(page->ExtensionBox(), extension);
  controls_[layout] = page->LayoutBox();
  EnterIn(page->LayoutBox(), layout, [] { return std::string(); });
  controls_[nameFile ? C::NameCode : C::PriceCode] = page->ColumnBox(clCode, false);
  connect(page->LayoutBox(), &QComboBox::activated, this, [this, nameFile](int index) {
    model_->ChooseLayout(nameFile, index);
    Draw();
  });
  // A page may have no date style box and then returns null. There is a single DateStyle key for
  // both pages, and Draw gives both the same index.
  if (QComboBox* dates = page->DateStyleBox()) {
    controls_[C::DateStyle] = dates;
    connect(dates, &QComboBox::activated, this, [this](int index) {
      model_->ChooseDateStyle(index);
      Draw();
    });
  }
  // The column boxes report here with a number, passed on as text (4 becomes "4"). Draw then shows
  // what the model made of it.
  page->OnColumnLeft = [this](TColumnBox box, int typed) {
    model_->LeaveColumn(box, std::to_string(typed));
    Draw();
  };
}

void TExternalSourceDlg::Browse() {
  std::string folder = model_->Source().Path;
  // folder goes in as the starting point and comes back as the choice; backing out leaves the
  // model untouched.
  if (!BrowseForFolder(folder, "Folder for downloaded files", HelpContext, this)) return;
  // Takes the same route as a typed path, so the model treats both alike.
  model_->Leave(C::Path, folder);
  Draw();
}

// May be called again with another model, since the handlers reach it through model_ and hold no
// reference of their own.
void TExternalSourceDlg::Load(TExternalSourceModel& model) {
  model_ = &model;
  const TExternalSourceView& view = model.View();
  setWindowTitle(FromCp1252(view.Caption));
  HelpContext = view.HelpContext;
  OkButton()->setText(QString::fromStdString(view.OkCaption));
  // The pages are disabled one by one and not the tab widget itself, so the user can still turn
  // the tabs to read a record that cannot be edited.
  for (int page = 0; page < pages_->count(); ++page)
    pages_->widget(page)->setEnabled(view.PagesEnabled);
  pages_->setCurrentIndex(spGeneral);
  Draw();
  // Comes after Draw, which settles what is enabled. Unlike FocusControl it does not turn the
  // page, so General stays in front.
  FocusField(Control(view.Focus));
}

void TExternalSourceDlg::Draw() {
  const TExternalSourceView& view = model_->View();
  using V = TExternalSourceView;
  // Pairs each line edit with its view field. A control listed here must have been registered as a
  // QLineEdit, because Edit returns null for anything else and the loop uses the result directly.
  static const std::pair<C, std::string V::*> kTexts[] = {{C::Name, &V::Name},
                                                          {C::ListFile, &V::ListFile},
                                                          {C::Prefix, &V::Prefix},
                                                          {C::Path, &V::Path},
                                                          {C::Time, &V::Time},
                                                          {C::WebSite, &V::WebSite},
                                                          {C::Location, &V::Location},
                                                          {C::User, &V::User},
                                                          {C::Password, &V::Password},
                                                          {C::PricesLocation, &V::PricesLocation},
                                                          {C::NamesLocation, &V::NamesLocation}};
  for (const auto& [control, field] : kTexts) Edit(control)->setText(Shown(control, view.*field));
  priceFile_->Show(view.PriceFile, view.DateStyleIndex);
  nameFile_->Show(view.NameFile, view.DateStyleIndex);
  DrawGeneral();
  DrawDownload();
  DrawWebsite();
}

void TExternalSourceDlg::DrawGeneral() {
  const TExternalSourceView& view = model_->View();
  Edit(C::Path)->setToolTip(QString::fromStdString(view.PathHint));
  // Keeps the combo box from emitting signals while its index is set; the blocker lasts to the end
  // of the method but affects this box alone.
  const QSignalBlocker quiet(Combo(C::Method));
  Combo(C::Method)->setCurrentIndex(view.MethodIndex);
  sample_->setText(FromCp1252(view.SampleCaption));
  sampleGroup_->setVisible(view.SampleVisible);
}

void TExternalSourceDlg::DrawDownload() {
  const TExternalSourceView& view = model_->View();
  downloadControls_->setEnabled(view.DownloadEnabled);
  frequencies_->setVisible(view.FrequenciesShown);
  downloadInfo_->setVisible(!view.FrequenciesShown);
  // Rebuilt on each call because it holds current values, where the table in Draw holds only
  // member pointers. A SaveFreq of 7 becomes index 1, "Week".
  const std::pair<C, int> choices[] = {{C::DayReady, view.DayReady},
                                       {C::SaveFreq, IndexOf(view.SaveFreq)},
                                       {C::DownFreq, IndexOf(view.DownFreq)}};
  for (const auto& [control, index] : choices) {
    const QSignalBlocker quiet(Combo(control));
    Combo(control)->setCurrentIndex(index);
  }
  daysAvailable_->SetIntAmount(view.DaysAvailable);
  daysAvailable_->setEnabled(view.DaysAvailableEnabled);
  daysAvailable_->setToolTip(QString::fromStdString(view.DaysAvailableHint));
}

void TExternalSourceDlg::DrawWebsite() {
  const TExternalSourceView& view = model_->View();
  websiteControls_->setEnabled(view.WebsiteEnabled);
  locations_->setVisible(view.LocationsShown);
  // The explanation is shown exactly when the locations are hidden, as on the Download page.
  websiteInfo_->setVisible(!view.LocationsShown);
}

// An unregistered key gives null, and the casts in Edit and Combo also give null when the widget
// is of another type.
QWidget* TExternalSourceDlg::Control(C control) const { return controls_.value(control); }

QLineEdit* TExternalSourceDlg::Edit(C control) const {
  return qobject_cast<QLineEdit*>(Control(control));
}

QComboBox* TExternalSourceDlg::Combo(C control) const {
  return qobject_cast<QComboBox*>(Control(control));
}

void TExternalSourceDlg::FocusControl(C control) {
  // OK and Cancel lie outside the tabs and have no page. For the rest the page must come forward
  // first, or the focus would go to a box the user cannot see.
  if (control != C::Ok && control != C::Cancel)
    pages_->setCurrentIndex(TExternalSourceModel::PageOf(control));
  FocusField(Control(control));
}

// The model has told the user what is missing; its page comes to the front.
TItemCheck TExternalSourceDlg::Check() {
  if (model_->Ok()) return {};
  // A control travels as its enum value plus one, and FieldWidget takes the one off again: value 4
  // goes out as field 5 and returns as 4.
  return TItemCheck::Silent(static_cast<int>(model_->View().Focus) + 1);
}

// Although const, this turns to the field's page as a side effect, so the widget it returns is
// ready to be focused.
QWidget* TExternalSourceDlg::FieldWidget(int field) const {
  const auto control = static_cast<C>(field - 1);
  if (control != C::Ok && control != C::Cancel)
    pages_->setCurrentIndex(TExternalSourceModel::PageOf(control));
  return Control(control);
}

}  // namespace tw
