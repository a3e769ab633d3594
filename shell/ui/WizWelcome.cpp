/*
 * Builds the tabbed pages once, in the constructor, and ends with a TWelcomeChoice for the caller
 * to read. AddPage records the tab of each page number, and AddRow files each command button under
 * its action code. Turning pages, by button or by tab, goes through TurnToPage, which keeps the
 * tab, the help context and the Welcome button in step. A command button runs nothing itself:
 * Choose stores its code and closes the window, and Choice() then reports it.
 */
#include "shell/ui/WizWelcome.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/Edition.h"
#include "base/MenuPaths.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/DialogHelp.h"
#include "controls/ui/TitleFont.h"

namespace tw {

namespace {

constexpr int kButtonWidth = 150;

QToolButton* BigButton(const QString& caption) {
  auto* button = new QToolButton;
  button->setText(caption);
  button->setMinimumSize(kButtonWidth, 36);
  button->setAutoRaise(false);
  return button;
}

QLabel* Wrapped(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TWizWelcome::TWizWelcome(const std::function<bool(int)>& available, QWidget* parent)
    : TPlacedDialog(parent), available_(available) {
  const QString caption = QString::fromStdString("Welcome to " + Edition().DisplayName);
  setWindowTitle(caption);
  SetDialogFont(this);
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget;
  layout->addWidget(pages_);
  // The title has to be set by now, because the Welcome page's heading is made from windowTitle().
  BuildPages();
  auto* bottom = new QHBoxLayout;
  welcomeBtn_ = new QToolButton;
  welcomeBtn_->setText("Welcome");
  welcomeBtn_->setToolTip("Return to Welcome page");
  doNotShow_ = new QCheckBox("Do not show again");
  doNotShow_->setToolTip("Do not display these Welcome pages when program starts");
  auto* close = new QPushButton("Close");
  close->setToolTip(FromCp1252("On the main menu click " + MenuPath(TMenuPlace::WelcomeWizard) +
                               " to show this again"));
  auto* help = new QPushButton("&Help");
  bottom->addWidget(welcomeBtn_);
  bottom->addSpacing(12);
  bottom->addWidget(doNotShow_);
  bottom->addStretch();
  bottom->addWidget(close);
  bottom->addWidget(help);
  layout->addLayout(bottom);
  connect(welcomeBtn_, &QToolButton::clicked, this, [this] { TurnToPage(wpWelcome); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] { ShowHelpContext(helpContext_); });
  // Connected only after the pages exist: adding the first tab already changes the current index,
  // and TabShown would then reach welcomeBtn_ before it was made.
  connect(pages_, &QTabWidget::currentChanged, this, &TWizWelcome::TabShown);
  // Asked once for each code, so a button does not follow later changes. With no function given,
  // all command buttons are disabled; the page buttons are kept in another map and stay enabled.
  for (const auto& [code, button] : actions_) button->setEnabled(available_ && available_(code));
  // No signal has reported the first page, so this call sets its help context and disables the
  // Welcome button.
  TurnToPage(wpWelcome);
}

// The page gets a vertical layout, which AddRow and AddPageButtons rely on when they cast
// page->layout(). The heading goes in before the text and so is the page's first label.
QWidget* TWizWelcome::AddPage(int page, const QString& tab, const QString& title,
                              const QString& text) {
  auto* widget = new QWidget;
  auto* layout = new QVBoxLayout(widget);
  auto* heading = new QLabel(title);
  heading->setFont(TitleQFont(font(), TTitleLook::Heading));
  layout->addWidget(heading);
  layout->addWidget(Wrapped(text));
  // Page numbers and tab positions are separate numberings; this map is the link between them, and
  // it holds only while the tabs stay in the order they were added.
  tabOfPage_[page] = pages_->addTab(widget, tab);
  return widget;
}

void TWizWelcome::AddRow(QWidget* page, const QString& heading,
                         const std::vector<std::pair<int, QString>>& buttons) {
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  layout->addSpacing(6);
  auto* label = new QLabel(heading);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  layout->addWidget(label);
  auto* row = new QHBoxLayout;
  for (const auto& [code, caption] : buttons) {
    QToolButton* button = BigButton(caption);
    // A code may appear in one row only: a second button with the same code would replace the
    // first here, and the first would then miss the availability check and its lookup.
    actions_[code] = button;
    row->addWidget(button);
    // The code is copied into the handler, which runs long after the list of buttons is gone.
    connect(button, &QToolButton::clicked, this, [this, code = code] { Choose(code); });
  }
  row->addStretch();
  layout->addLayout(row);
}

void TWizWelcome::AddPageButtons(QWidget* page) {
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  auto* row = new QHBoxLayout;
  const std::pair<int, const char*> turns[] = {{wpSource, "Data source"},
                                               {wpPortfolio, "Portfolio"},
                                               {wpBank, "Bank"},
                                               {wpCompany, "Companies"},
                                               {wpCharts, "Plot charts"}};
  for (const auto& [target, caption] : turns) {
    QToolButton* button = BigButton(caption);
    button->setMinimumWidth(100);
    if (target == wpSource) button->setToolTip("Set up a data source for downloading prices");
    // Kept apart from actions_, since these buttons turn to a page and carry no action code.
    pageButtons_[target] = button;
    row->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, target = target] { TurnToPage(target); });
  }
  row->addStretch();
  layout->addSpacing(6);
  layout->addLayout(row);
}

void TWizWelcome::BuildPages() {
  const QString title = windowTitle() + "...";
  QWidget* welcome = AddPage(
      wpWelcome, "Welcome", title,
      "You might start by setting up your data source for downloading prices (ie. Closing prices "
      "from Orvanite Data). You may then want to enter your shares into a Portfolio. Read one of "
      "the manuals if you need some help.");
  // Finds the heading, as the page holds only that label and the text so far, in that order.
  welcome->findChild<QLabel*>()->setObjectName("WelcomeTitle");
  AddPageButtons(welcome);
  AddRow(welcome, "Manuals...", {{1, "Getting started"}, {2, "User manual"}});
  static_cast<QVBoxLayout*>(welcome->layout())->addStretch();

  QWidget* portfolio = AddPage(wpPortfolio, "Portfolio", "Portfolio",
                               "A Portfolio file holds your shares, what you paid for them and the "
                               "dividends they earn.");
  AddRow(portfolio, "Start...", {{11, "New"}, {12, "Open"}, {801, "Virtual Portfolio"}});
  AddRow(portfolio, "Entries...", {{111, "Update"}, {112, "Transactions"}, {113, "Dividends"}});
  AddRow(portfolio, "Reports...",
         {{121, "Current summary"},
          {122, "Historic summary"},
          {123, "Transactions"},
          {124, "Dividends"}});

  QWidget* bank = AddPage(wpBank, "Bank", "Bank",
                          "A Bank file keeps the payments in and out of an account, including "
                          "those your Portfolio posts to it.");
  AddRow(bank, "Start...", {{31, "New"}, {32, "Open"}});
  AddRow(bank, "Entries...", {{311, "Transactions"}});
  AddRow(bank, "Reports...", {{321, "Transactions"}});

  QWidget* company = AddPage(wpCompany, "Company", "Companies",
                             "A Companies file keeps the price history of the shares and indices "
                             "you follow.");
  AddRow(company, "Start...", {{21, "New"}, {22, "Open"}});
  AddRow(company, "Entries...", {{211, "Prices"}, {212, "Names"}});
  AddRow(company, "Reports...", {{221, "Prices"}});

  QWidget* charts = AddPage(wpCharts, " Charts", "Charts",
                            "Plot the prices of a share from the current Companies file.");
  AddRow(charts, "Plot...", {{1201, "Price"}, {1205, "Price / Average"}});

  QWidget* source = AddPage(
      wpSource, "Source", "Data source",
      "Orvanite Works can supply a data feed of closing prices for about 3000 UK shares and "
      "indices available every day at 6:30 pm via the internet.");
  static_cast<QVBoxLayout*>(source->layout())
      ->addWidget(Wrapped("Click the button below to set up the closing prices data source. "
                          "Click Help for more information."));
  AddRow(source, "Closing prices...", {{601, "Orvanite Close"}});
  // Must follow the AddRow that makes button 601; before it, the lookup would insert a null
  // pointer.
  actions_[601]->setToolTip(
      "Enter all information to download from Orvanite Closing Prices Data Service");

  // The stretch goes in last, below the rows, so that spare height does not spread them apart. The
  // Welcome page has had its own.
  for (QWidget* page : {portfolio, bank, company, charts, source})
    static_cast<QVBoxLayout*>(page->layout())->addStretch();
}

void TWizWelcome::TurnToPage(int page) {
  if (page > wpWatch) {
    reject();
    return;
  }
  // Tips and Watch have no tab, so at() below would throw for them. A negative number such as -1
  // also shows Welcome, whereas one above wpWatch has already closed the window.
  if (page == wpTips || page == wpWatch || page < 0) page = wpWelcome;
  // Without this, setCurrentIndex would signal TabShown, which calls back here and moves the focus
  // to the tabs. The page still changes, because only the signals of the tab widget itself are
  // held back.
  const QSignalBlocker blocker(pages_);
  pages_->setCurrentIndex(tabOfPage_.at(page));
  helpContext_ = WelcomePageHelp(page);
  welcomeBtn_->setEnabled(page != wpWelcome);
}

// Runs when the user picks a tab. For the Bank tab, CurrentPage turns index 2 into wpBank, and
// TurnToPage then finds the tab already current and updates only the help context and the Welcome
// button.
void TWizWelcome::TabShown(int) {
  TurnToPage(CurrentPage());
  pages_->setFocus();
}

int TWizWelcome::CurrentPage() const {
  for (const auto& [page, tab] : tabOfPage_)
    if (tab == pages_->currentIndex()) return page;
  // Reached when the current index belongs to no recorded page, as with the -1 of an empty tab
  // widget.
  return wpWelcome;
}

// The code stays 0 unless a command button closed the window; the box and the page are read from
// the widgets at the time of the call.
TWelcomeChoice TWizWelcome::Choice() const {
  return {code_, doNotShow_->isChecked(), CurrentPage()};
}

QAbstractButton* TWizWelcome::ActionButton(int code) const {
  const auto found = actions_.find(code);
  return found == actions_.end() ? nullptr : found->second;
}

// Gives nullptr for a page without a large button, such as Welcome itself.
QAbstractButton* TWizWelcome::PageButton(int page) const {
  const auto found = pageButtons_.find(page);
  return found == pageButtons_.end() ? nullptr : found->second;
}

void TWizWelcome::Choose(int code) {
  // Stored before accept(), so that whoever is told of the closing already finds the code in
  // Choice().
  code_ = code;
  accept();
}

}  // namespace tw
