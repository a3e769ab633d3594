/*
 * Builds one grid row for an amount of money and turns stored currency symbols into label text.
 */
#include "portfolio/ui/MoneyField.h"

#include <QGridLayout>
#include <QLabel>

#include "base/ui/Cp1252.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

TMoneyField AddMoneyField(QGridLayout* grid, int row, const QString& caption, const QString& hint) {
  // Made without parents; the widget that carries the grid's layout takes ownership of them.
  TMoneyField field{new QLabel(caption), new TNumberEdit, new QLabel};
  field.Edit->SetDecimals(2);
  field.Edit->SetShowZeroValue(true);
  field.Edit->setToolTip(hint);
  field.Label->setToolTip(hint);
  field.Label->setBuddy(field.Edit);
  grid->addWidget(field.Label, row, 0);
  grid->addWidget(field.Edit, row, 1);
  grid->addWidget(field.Currency, row, 2);
  return field;
}

// Cuts at the first NUL. With none, find gives npos and substr keeps the whole string.
QString SymbolText(const std::string& symbol) {
  // A symbol field of the file may be padded with NULs.
  return FromCp1252(symbol.substr(0, symbol.find('\0')));
}

}  // namespace tw
