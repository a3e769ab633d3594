/*
 * Builds all the wizard's pages once, in the constructor, and afterwards only switches between
 * them. The edits store what is typed in model_ as it changes, and the model decides the current
 * page, the state of Back and Next, the Next caption and the summary texts. ShowPage brings the
 * window into line with the model after a page change, and UpdateButtons does so after an edit.
 * The order in which pages are added must match the model's page numbers, since ShowPage uses that
 * number both as the stack index and to pick the focus.
 */
#include "portfolio/ui/WizVirtual.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "base/FileKinds.h"
#include "base/MenuPaths.h"
#include "base/NewFileRules.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/DialogHelp.h"
#include "base/ui/EnterKey.h"
#include "base/ui/FileNameValidator.h"
#include "base/ui/FileTextValidator.h"
#include "controls/ui/NumberEdit.h"
#include "controls/ui/NumberEditParts.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

// Taken from the model, so that the dialog and the model agree on which page finishes.
constexpr int kFinishPage = TWizVirtualModel::kLastPage;
constexpr int kHelpContext = 0;

QLabel* Title(const char* text) {
  auto* title = new QLabel(QString::fromUtf8(text));
  QFont font = title->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.4);
  title->setFont(font);
  return title;
}

QLabel* Paragraph(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

// The layout makes the title and body widgets children of the page, and the stack takes the page
// over when it is added. The closing stretch takes the spare height, which keeps the body at the
// top.
QWidget* Page(QLabel* title, const std::initializer_list<QWidget*>& body) {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->addWidget(title);
  column->addSpacing(8);
  for (QWidget* widget : body) column->addWidget(widget);
  column->addStretch();
  return page;
}

}  // namespace

TWizVirtual::TWizVirtual(QWidget* parent) : TPlacedDialog(parent) {
  setWindowTitle(QStringLiteral("Start a Practice Portfolio"));
  SetDialogFont(this);
  pages_ = new QStackedWidget;
  pages_->addWidget(IntroPage());
  pages_->addWidget(
      FilePage("New Portfolio:", " Portfolio ", portName_, portDesc_, fkPortfolio,
               {"You need to give your portfolio a short file name (eg. virt01).",
                "The description is shown beside the name in lists of files.",
                "Both can be changed later under " + MenuPath(TMenuPlace::RenameFile) + " and " +
                    MenuPath(TMenuPlace::FileDescription) + "."}));
  pages_->addWidget(FilePage("New Bank account:", " Bank ", bankName_, bankDesc_, fkBank,
                             {"Your practice cash is kept in a Bank file of its own.",
                              "Give it a short file name; the Portfolio's name will do.",
                              "Each purchase you enter is paid from this account."}));
  pages_->addWidget(BalancePage());
  pages_->addWidget(FinishPage());

  // The buttons are made after the pages, so the handlers set up in FilePage and BalancePage go
  // through this and read next_ when they run; a pointer captured while the page was being built
  // would still be null.
  back_ = new QPushButton(QStringLiteral("<  &Back"));
  next_ = new QPushButton;
  cancel_ = new QPushButton(QStringLiteral("Cancel"));
  auto* buttons = new QDialogButtonBox;
  // ActionRole closes nothing by itself: Back, Next and Cancel each act through their own clicked
  // connection below.
  buttons->addButton(back_, QDialogButtonBox::ActionRole);
  buttons->addButton(next_, QDialogButtonBox::ActionRole);
  buttons->addButton(cancel_, QDialogButtonBox::RejectRole);
  // AddHelpButton is given an address, so the number is static and outlives the constructor.
  static const int helpContext = kHelpContext;
  AddHelpButton(buttons, &helpContext);
  // Enter on a page means Next, never Cancel or Back.
  back_->setAutoDefault(false);
  cancel_->setAutoDefault(false);
  next_->setDefault(true);
  connect(back_, &QPushButton::clicked, this, [this] {
    model_.Back();
    ShowPage();
  });
  connect(next_, &QPushButton::clicked, this, &TWizVirtual::NextClicked);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto* column = new QVBoxLayout(this);
  column->addWidget(pages_);
  column->addWidget(buttons);
  setMinimumSize(520, 360);

  // Setting text from code emits no textEdited, so filling the edits from the model does not store
  // the same texts back into it.
  portName_->setText(FromCp1252(model_.PortFileName));
  portDesc_->setText(FromCp1252(model_.PortFileDesc));
  bankName_->setText(FromCp1252(model_.BankFileName));
  bankDesc_->setText(FromCp1252(model_.BankFileDesc));
  // Needs a new model to hold a balance, because the optional is dereferenced without a test.
  balance_->SetAmount(*model_.Balance);
  // Must come last: it uses the buttons as well as the edits and summary lines made by the page
  // functions.
  ShowPage();
}

QWidget* TWizVirtual::IntroPage() {
  return Page(
      Title("Start a Virtual Portfolio:"),
      {Paragraph(QStringLiteral("A virtual portfolio lets you practise buying and selling shares "
                                "without spending any real money.")),
       Paragraph(QStringLiteral("This wizard creates a new Portfolio file for your shares and a "
                                "new Bank file for your cash.")),
       Paragraph(QStringLiteral("It puts an opening balance into the Bank file and links the two "
                                "files, so each purchase is paid from the account.")),
       Paragraph(QStringLiteral("Your current Portfolio and Bank files are closed first; you are "
                                "asked whether to save any changes to them.")),
       Paragraph(QStringLiteral("Press Next to begin."))});
}

// Makes either file page. The two edits are handed back through name and description, which the
// constructor binds to its members, and the handlers compare the edit with portName_ to know
// whether they serve the Portfolio or the Bank file.
QWidget* TWizVirtual::FilePage(const char* title, const char* box, QLineEdit*& name,
                               QLineEdit*& description, int kind,
                               const std::array<std::string, 3>& guidance) {
  auto* group = new QGroupBox(QString::fromLatin1(box));
  name = new QLineEdit;
  name->setMaxLength(kShortFileNameLength);
  KeepToFileText(name, new TFileNameValidator(false, name));
  description = new QLineEdit;
  KeepToFileText(description);
  description->setMaxLength(kDescriptionLength);
  auto* nameLabel = new QLabel(QStringLiteral("&File name:"));
  nameLabel->setBuddy(name);
  auto* descriptionLabel = new QLabel(QStringLiteral("&Description:"));
  descriptionLabel->setBuddy(description);
  auto* grid = new QGridLayout(group);
  grid->addWidget(nameLabel, 0, 0);
  grid->addWidget(name, 0, 1);
  grid->addWidget(new QLabel(QString::fromStdString(ExtensionLabel(kind))), 0, 2);
  grid->addWidget(descriptionLabel, 1, 0);
  grid->addWidget(description, 1, 1, 1, 2);

  // The lambdas below outlive this call, so they capture copies of the pointers instead of the
  // reference parameters.
  QLineEdit* nameEdit = name;
  QLineEdit* descriptionEdit = description;
  connect(name, &QLineEdit::textEdited, this, [this, nameEdit](const QString& text) {
    (nameEdit == portName_ ? model_.PortFileName : model_.BankFileName) = ToCp1252(text);
    UpdateButtons();
  });
  connect(description, &QLineEdit::textEdited, this, [this, nameEdit](const QString& text) {
    (nameEdit == portName_ ? model_.PortFileDesc : model_.BankFileDesc) = ToCp1252(text);
  });
  // Lets eventFilter see the edit lose the focus, which is when the name is checked.
  name->installEventFilter(this);
  // Enter on an empty name stays here; otherwise it moves on to the description.
  OnEnterKey(name, [nameEdit, descriptionEdit] {
    if (nameEdit->text().isEmpty())
      nameEdit->selectAll();
    else
      descriptionEdit->setFocus();
  });
  // Enter goes to Next only while the model allows it; otherwise it leads back to the name.
  OnEnterKey(description, [this, nameEdit] {
    if (next_->isEnabled())
      next_->setFocus();
    else
      nameEdit->setFocus();
  });
  return Page(Title(title),
              {group, Paragraph(FromCp1252(guidance[0])), Paragraph(FromCp1252(guidance[1])),
               Paragraph(FromCp1252(guidance[2]))});
}

QWidget* TWizVirtual::BalancePage() {
  auto* group = new QGroupBox(QStringLiteral(" Balance "));
  balance_ = new TNumberEdit;
  balance_->SetDecimals(2);
  balance_->setToolTip(QStringLiteral("Opening balance in account"));
  balance_->OnChange = [this](TNumEdit2*) {
    // A blank box is stored as no value, which keeps it apart from an opening balance of 0.00.
    model_.Balance = balance_->IsBlank() ? std::nullopt : std::optional(balance_->Amount());
    UpdateButtons();
  };
  // Enter does nothing here while Next is disabled, so the focus stays on the amount.
  OnEnterKey(balance_->InnerEdit(), [this] {
    if (next_->isEnabled()) next_->setFocus();
  });
  auto* row = new QHBoxLayout(group);
  row->addWidget(new QLabel(QString::fromUtf8("\u00A3")));
  row->addWidget(balance_);
  row->addStretch();
  return Page(Title("Bank balance:"),
              {group, Paragraph(QStringLiteral("Enter the cash you start with.")),
               Paragraph(QStringLiteral("It becomes the opening balance of the Bank file.")),
               Paragraph(QStringLiteral("You can add more cash later as a bank transaction."))});
}

QWidget* TWizVirtual::FinishPage() {
  auto* lines = new QWidget;
  auto* column = new QVBoxLayout(lines);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(Paragraph(QStringLiteral("When you press Finish the wizard will:")));
  // The lines start empty, and ShowPage fills them each time the last page is reached.
  for (QLabel*& line : summary_) {
    line = new QLabel;
    column->addWidget(line);
  }
  column->addWidget(
      new QLabel(QStringLiteral("      Open 'Enter Transactions' so that you can start buying "
                                "shares.")));
  column->addSpacing(8);
  column->addWidget(Paragraph(QStringLiteral("Press Finish to start, or Back to change.")));
  return Page(Title("You have done it!"), {lines});
}

void TWizVirtual::ShowPage() {
  if (model_.Page() == kFinishPage) {
    // Worked out again at each arrival, because Back lets the names and the balance change.
    // SummaryLines may not return more lines than summary_ has labels, as the index is not checked
    // against it.
    const auto lines = model_.SummaryLines();
    for (std::size_t n = 0; n < lines.size(); ++n) summary_[n]->setText(FromCp1252(lines[n]));
  }
  pages_->setCurrentIndex(model_.Page());
  next_->setText(QString::fromStdString(model_.NextCaption()));
  UpdateButtons();
  // The focus is set after the switch, when the edit's page is the current one. Pages without an
  // edit give it to Next, so Enter moves on.
  switch (model_.Page()) {
    case 1:
      portName_->setFocus();
      break;
    case 2:
      bankName_->setFocus();
      break;
    case 3:
      balance_->InnerEdit()->setFocus();
      break;
    default:
      next_->setFocus();
  }
}

// The answers come from the model, so a handler that changes a name or the balance there has to
// call this afterwards.
void TWizVirtual::UpdateButtons() {
  back_->setEnabled(model_.BackEnabled());
  next_->setEnabled(model_.NextEnabled());
}

void TWizVirtual::NextClicked() {
  if (model_.Page() == kFinishPage) {
    // The dialog is accepted only when the model reports that it finished. After a failure the
    // wizard stays on this page, and the user can try again, go back or cancel.
    if (model_.Finish(GenSwitch()))
      accept();
    else
      UpdateButtons();
    return;
  }
  // When the model refuses the step, the page, its texts and the focus stay as they are.
  if (model_.Next()) ShowPage();
}

// Called when a name edit loses the focus. The textEdited handler has already stored the text in
// the model, so the model judges its own copy and the edit is not passed; a refused name is
// cleared from the box.
void TWizVirtual::LeaveName(QLineEdit* edit) {
  const bool kept = edit == portName_ ? model_.PortNameLeft() : model_.BankNameLeft();
  if (!kept) edit->clear();
  UpdateButtons();
}

// Only watches the two name edits: the event still goes to the base class, so the edit's own focus
// handling is not cut off. The test of cancel_ covers the time before the buttons exist.
bool TWizVirtual::eventFilter(QObject* watched, QEvent* event) {
  // Leaving a name for Cancel checks nothing: the wizard is closing.
  if (event->type() == QEvent::FocusOut && (watched == portName_ || watched == bankName_) &&
      cancel_ && !cancel_->underMouse())
    LeaveName(static_cast<QLineEdit*>(watched));
  return TPlacedDialog::eventFilter(watched, event);
}

}  // namespace tw
