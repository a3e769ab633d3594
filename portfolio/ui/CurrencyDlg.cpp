/*
 * Edits a currency's name and symbol and, for a portfolio, the symbol of its hundredth part. Load
 * must run before the dialog is shown, because showEvent takes the title, the help page and the
 * visible fields from the mode. An edit that is left, by focus or by Enter, passes its text
 * through its TCurrencyForm rule and then shows what the rule returns. The caller gets the values
 * only after OK.
 */
#include "portfolio/ui/CurrencyDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/FileTextValidator.h"

namespace tw {

namespace {

// A symbol edit takes one character more than a symbol holds, so that a
// three-letter code typed in full ("GBP") is cut to the symbol's two when
// it is left rather than refused key by key.
constexpr int kSymbolEditChars = TCurrencyValues::kSymbolChars + 1;

}  // namespace

TCurrencyDlg::TCurrencyDlg(QWidget* parent) : TItemDialog(parent) {
  auto* box = new QGroupBox;
  auto* grid = new QGridLayout(box);
  Body()->addWidget(box);
  // Builds one row, with the hint on both caption and edit. labelOut is asked for only where the
  // caption is needed later, to be hidden together with its edit.
  const auto add = [grid](int row, const QString& label, const QString& hint, int maxLength,
                          QLabel** labelOut) {
    auto* edit = new QLineEdit;
    KeepToFileText(edit);
    edit->setMaxLength(maxLength);
    edit->setToolTip(hint);
    auto* caption = new QLabel(label);
    caption->setBuddy(edit);
    caption->setToolTip(hint);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    if (labelOut) *labelOut = caption;
    return edit;
  };
  name_ = add(0, QStringLiteral("&Name"),
              QStringLiteral("Currency name (eg. Sterling, US Dollars, DMarks)"),
              TCurrencyValues::kNameChars, nullptr);
  symbol_ =
      add(1, QStringLiteral("&Symbol"), QStringLiteral("Main currency symbol (eg.  \u00A3, $, DM)"),
          kSymbolEditChars, nullptr);
  symbol2_ = add(2, QStringLiteral("Symbol / &100"),
                 QStringLiteral("Secondary currency symbol (eg.  p, c, pf)"), kSymbolEditChars,
                 &symbol2Label_);
  name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 20);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // An emptied field shows its value again, which refuses nothing.
  const auto leaving = [this](QLineEdit* edit, auto rule) {
    // Captured by value, since the handler runs long after this helper's arguments are gone.
    OnLeave(edit, [this, edit, rule] {
      Leave(edit, rule);
      return true;
    });
  };
  leaving(name_, &TCurrencyForm::NameLeft);
  leaving(symbol_, &TCurrencyForm::SymbolLeft);
  leaving(symbol2_, &TCurrencyForm::MinorSymbolLeft);
  // Enter applies the same rule as leaving, then moves on only if something was typed; an emptied
  // field keeps the focus with its value back in view.
  OnEnter(name_, [this] {
    if (Leave(name_, &TCurrencyForm::NameLeft)) FocusField(symbol_);
  });
  OnEnter(symbol_, [this] {
    // Without a minor symbol the next stop is OK. The cast gives both branches of the choice one
    // pointer type.
    if (Leave(symbol_, &TCurrencyForm::SymbolLeft))
      FocusField(form_.HasMinorSymbol() ? static_cast<QWidget*>(symbol2_) : OkButton());
  });
  OnEnter(symbol2_, [this] {
    if (Leave(symbol2_, &TCurrencyForm::MinorSymbolLeft)) FocusField(OkButton());
  });
}

// Applies a rule to the edit's text in the one-byte code and writes the result back. The return
// value is about the text before the rule: for an emptied field the edit shows the rule's answer
// again, yet the result is false.
bool TCurrencyDlg::Leave(QLineEdit* edit, std::string (TCurrencyForm::*rule)(std::string_view)) {
  const std::string text = ToCp1252(edit->text());
  edit->setText(FromCp1252((form_.*rule)(text)));
  return !text.empty();
}

// Fills both the form and the edits, so that the rules and the display start from the same values.
void TCurrencyDlg::Load(int mode, const TCurrencyValues& values) {
  form_.Mode = mode;
  form_.Values = values;
  name_->setText(FromCp1252(values.Name));
  symbol_->setText(FromCp1252(values.Symbol));
  symbol2_->setText(FromCp1252(values.MinorSymbol));
}

void TCurrencyDlg::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  const bool portfolio = form_.Mode == TCurrencyForm::cmPortfolio;
  setWindowTitle(portfolio ? QStringLiteral("Set Portfolio Currency")
                           : QStringLiteral("Set Bank Currency"));
  HelpContext = portfolio ? 3080 : 3330;
  // The caption is hidden with its edit, or a bank currency would show a label with no field.
  symbol2_->setVisible(portfolio);
  symbol2Label_->setVisible(portfolio);
  // Starting on OK lets the user accept the loaded values at once.
  FocusField(OkButton());
}

// Turns a field number of TCurrencyForm into its edit; an unknown number gives null.
QWidget* TCurrencyDlg::FieldWidget(int field) const {
  switch (field) {
    case TCurrencyForm::cfName:
      return name_;
    case TCurrencyForm::cfSymbol:
      return symbol_;
    case TCurrencyForm::cfMinorSymbol:
      return symbol2_;
    default:
      return nullptr;
  }
}

// The dialog works on its own copy, so the caller's values stay as they were; cancelling gives
// nullopt, and on OK the edited values are copied out before the dialog is destroyed.
std::optional<TCurrencyValues> RunCurrencyDlg(QWidget* owner, int mode,
                                              const TCurrencyValues& values) {
  TCurrencyDlg dialog(owner);
  dialog.Load(mode, values);
  if (dialog.exec() != mrOk) return std::nullopt;
  return dialog.Values();
}

}  // namespace tw
