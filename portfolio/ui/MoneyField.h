#pragma once
// The money fields of the dealing-cost dialogs: a number edit of two
// decimals with a label before it and its currency symbol after it, in
// one row of a grid.
#include <QString>
#include <string>

class QGridLayout;
class QLabel;

namespace tw {

class TNumberEdit;

struct TMoneyField {
  QLabel* Label;
  TNumberEdit* Edit;
  QLabel* Currency;
};

// Adds the row; the label is the edit's buddy and shares its hint.
TMoneyField AddMoneyField(QGridLayout* grid, int row, const QString& caption, const QString& hint);

// The symbol as a label shows it (kept as cp1252 bytes, as "£").
QString SymbolText(const std::string& symbol);

}  // namespace tw
