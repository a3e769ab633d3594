/*
 * Declares a page that keeps its number edits in a map by tax field, so filling and storing need
 * no separate code for each rate.
 */
#pragma once
// The Tax Rates page of the Tax Rates options.
#include <QFormLayout>
#include <map>

#include "controls/ui/NumberEdit.h"
#include "shell/OptionsTaxRules.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

class TOptionsTax : public TOptionsPage {
  Q_OBJECT
 public:
  explicit TOptionsTax(TCostOptionsHost& host);

  // Throws std::out_of_range for a field that Rate has not entered.
  TNumberEdit* Edit(TTaxField field) const { return edits_.at(field); }
  QCheckBox* AllPortfoliosBox() const { return allPortfolios_; }
  QCheckBox* ResetBox() const { return reset_; }
  // The groups and the note, enabled together.
  QWidget* TransactionsGroup() const { return transactions_; }

 protected:
  void Fill() override;

 private:
  TNumberEdit* Rate(QFormLayout* form, TTaxField field, const QString& label, const QString& unit,
                    const QString& hint, int decimals);
  // Stores the amount of an edit when it is left, or puts the old value back if it is refused.
  void RateLeft(TTaxField field);
  void ShowEnabling();

  TOptionsTaxRules rules_;
  // Holds plain pointers for lookup; the widgets belong to their Qt parents.
  std::map<TTaxField, TNumberEdit*> edits_;
  QGroupBox* transactions_;
  QGroupBox* dividends_;
  QLabel* note_;
  QCheckBox* allPortfolios_;
  QCheckBox* reset_;
};

}  // namespace tw
