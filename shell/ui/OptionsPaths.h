#pragma once
// The Data Folders page of the Operation options.
#include <QLineEdit>
#include <map>

#include "shell/OptionsPathsRules.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

class TOptionsPaths : public TOptionsPage {
  Q_OBJECT
 public:
  explicit TOptionsPaths(TOperOptionsHost& host);

  QLineEdit* Edit(int kind) const { return edits_.at(kind); }

 protected:
  void Fill() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The edit of kind was left (or Enter pressed); true when its text was
  // taken.
  bool Leave(int kind);
  void Browse(int kind, const char* word);
  void Show(int kind, const std::string& folder);

  TOptionsPathsRules rules_;
  std::map<int, QLineEdit*> edits_;
  bool checking_ = false;
};

}  // namespace tw
