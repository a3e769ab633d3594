#pragma once
// The welcome window: tabbed pages that introduce the program, with large
// buttons that either turn to another page or close the window with the
// action code of a command (shell/WelcomeActions.h carries it out).
#include <functional>
#include <map>

#include "base/ui/PlacedDialog.h"
#include "shell/WelcomeActions.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

namespace tw {

class TWizWelcome : public TPlacedDialog {
  Q_OBJECT
 public:
  // available(code) tells whether the command of a button can run now.
  TWizWelcome(const std::function<bool(int)>& available, QWidget* parent);

  // Makes page 0..7 active (Tips and Watch show Welcome instead); a larger
  // number closes the window.
  void TurnToPage(int page);
  int CurrentPage() const;
  // The action code and the box, as the window closed.
  TWelcomeChoice Choice() const;

  QAbstractButton* ActionButton(int code) const;
  QAbstractButton* PageButton(int page) const;
  QToolButton* WelcomeButton() const { return welcomeBtn_; }
  QCheckBox* DoNotShowBox() const { return doNotShow_; }
  QTabWidget* Pages() const { return pages_; }
  int HelpContext() const { return helpContext_; }

 private:
  QWidget* AddPage(int page, const QString& tab, const QString& title, const QString& text);
  void AddRow(QWidget* page, const QString& heading,
              const std::vector<std::pair<int, QString>>& buttons);
  void AddPageButtons(QWidget* page);
  void BuildPages();
  void Choose(int code);
  void TabShown(int index);

  const std::function<bool(int)> available_;
  QTabWidget* pages_;
  QToolButton* welcomeBtn_;
  QCheckBox* doNotShow_;
  std::map<int, QAbstractButton*> actions_;
  std::map<int, QAbstractButton*> pageButtons_;
  std::map<int, int> tabOfPage_;
  int code_ = 0;
  int helpContext_ = 0;
};

}  // namespace tw
