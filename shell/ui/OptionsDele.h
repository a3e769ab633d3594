/*
 * Declares a page that keeps one set of widgets per kind of deletion date, with the kind itself as
 * the index.
 */
#pragma once
// The Deletions page of the Operation options.
#include "controls/ui/DateEdit.h"
#include "shell/OptionsDeleRules.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

class TOptionsDele : public TOptionsPage {
  Q_OBJECT
 public:
  explicit TOptionsDele(TOperOptionsHost& host);

  TDateEdit* DateEdit(TOptionsDeleRules::TWhich which) const { return rows_[which].edit; }
  QCheckBox* SameBox(TOptionsDeleRules::TWhich which) const { return rows_[which].same; }

 protected:
  void Fill() override;

 private:
  // The widgets of one group; null until AddRow has run.
  struct TRow {
    QLabel* label = nullptr;
    TDateEdit* edit = nullptr;
    QCheckBox* same = nullptr;
  };
  void AddRow(TOptionsDeleRules::TWhich which, const QString& group, const QString& label,
              const QString& same);
  void ShowRow(TOptionsDeleRules::TWhich which);

  TOptionsDeleRules rules_;
  // Indexed by TWhich, so its values must stay 0 and 1; a further kind needs a larger array.
  TRow rows_[2];
};

}  // namespace tw
