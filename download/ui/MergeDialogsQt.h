#pragma once
// The merge's questions in the running program: the "Merge Files" letter
// dialog and the "Merging files..." gauge, both over the owner.
#include <QPointer>

#include "download/MergeDialogs.h"

class QWidget;

namespace tw {

class TMergeDialogsQt : public TMergeDialogs {
 public:
  explicit TMergeDialogsQt(QWidget* owner) : owner_(owner) {}

  bool ChooseLetter(int& choice) override;
  // Shown before it is handed over, so the merge's first step is seen.
  std::unique_ptr<TMergeGauge> ShowGauge() override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace tw
