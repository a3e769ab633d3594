#pragma once
// The mnemonics (Alt + letter) a dialog offers. A letter that two captions
// of one dialog carry leads to the first control only, so each letter may
// mark one caption at a time: among the buttons, labels, group boxes and
// tabs that show together. The pages of a tab widget or a wizard show one
// at a time.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tw::test {

// The letter after a single "&" of a caption, in lower case; nothing when
// the caption has none ("&&" is an ampersand shown, not a mnemonic).
inline std::optional<QChar> MnemonicOf(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return std::nullopt;
}

// Every caption that shows in the dialog now, by its mnemonic letter.
inline std::multimap<QChar, QString> ShownMnemonics(QWidget& dialog) {
  std::multimap<QChar, QString> shown;
  const auto note = [&shown](const QString& caption) {
    if (const auto letter = MnemonicOf(caption)) shown.emplace(*letter, caption);
  };
  for (QWidget* widget : dialog.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&dialog)) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) note(button->text());
    if (auto* label = qobject_cast<QLabel*>(widget)) note(label->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget)) note(group->title());
    if (auto* tabs = qobject_cast<QTabBar*>(widget))
      for (int i = 0; i < tabs->count(); ++i) note(tabs->tabText(i));
  }
  return shown;
}

// Each letter that more than one caption showing now carries, with every
// caption shown beside them (to choose a free letter from), as
// "o: &OK | Net c&ost (shown: ...)".
inline std::vector<std::string> MnemonicClashes(QWidget& dialog) {
  const std::multimap<QChar, QString> shown = ShownMnemonics(dialog);
  QString all;
  for (const auto& [letter, caption] : shown) all += " " + caption;
  std::vector<std::string> clashes;
  for (auto it = shown.begin(); it != shown.end(); it = shown.upper_bound(it->first)) {
    if (shown.count(it->first) < 2) continue;
    QString clash = QString(it->first) + ":";
    const auto [first, last] = shown.equal_range(it->first);
    for (auto same = first; same != last; ++same) clash += " " + same->second + " |";
    clash.chop(2);
    clashes.push_back((clash + " (shown:" + all + ")").toStdString());
  }
  return clashes;
}

// The clashes with each page of every stack of pages (the pages of a tab
// widget or a wizard) showing in turn; the dialog's other captions show
// beside every page.
inline std::set<std::string> MnemonicClashesOnEveryPage(QWidget& dialog) {
  const std::vector<std::string> now = MnemonicClashes(dialog);
  std::set<std::string> clashes(now.begin(), now.end());
  // A page may be made anew as its tab is chosen and the old one freed.
  std::vector<QPointer<QStackedWidget>> stacks;
  for (QStackedWidget* pages : dialog.findChildren<QStackedWidget*>()) stacks.emplace_back(pages);
  for (const QPointer<QStackedWidget>& pages : stacks) {
    if (!pages) continue;
    // A tab widget's page turns through the tab widget, which tells the
    // dialog (an options dialog makes each page as its tab is chosen).
    auto* tabs = qobject_cast<QTabWidget*>(pages->parentWidget());
    const auto turnTo = [&](int page) {
      tabs ? tabs->setCurrentIndex(page) : pages->setCurrentIndex(page);
      QApplication::processEvents();
    };
    const int shown = pages->currentIndex();
    for (int page = 0; page < pages->count(); ++page) {
      turnTo(page);
      for (const std::string& clash : MnemonicClashes(dialog)) clashes.insert(clash);
    }
    turnTo(shown);
  }
  return clashes;
}

// The same for the items of a menu bar or menu and every submenu in them:
// the items a menu shows together, its submenus' items apart. Each clash
// reads "Menu bar > File > Save: b: &Bank | &Backup files...".
inline std::set<std::string> MenuMnemonicClashes(const QList<QAction*>& items,
                                                 const QString& path) {
  std::set<std::string> clashes;
  std::multimap<QChar, QString> shown;
  for (const QAction* item : items) {
    if (!item->isVisible() || item->isSeparator()) continue;
    if (const auto letter = MnemonicOf(item->text())) shown.emplace(*letter, item->text());
    if (const QMenu* sub = item->menu()) {
      const QString name = QString(item->text()).remove('&');
      const std::set<std::string> inner = MenuMnemonicClashes(sub->actions(), path + " > " + name);
      clashes.insert(inner.begin(), inner.end());
    }
  }
  for (auto it = shown.begin(); it != shown.end(); it = shown.upper_bound(it->first)) {
    if (shown.count(it->first) < 2) continue;
    QString clash = path + ": " + it->first + ":";
    const auto [first, last] = shown.equal_range(it->first);
    for (auto same = first; same != last; ++same) clash += " " + same->second + " |";
    clash.chop(2);
    clashes.insert(clash.toStdString());
  }
  return clashes;
}

// Shows the dialog (a no-op when it shows already) and fails the test for
// each letter that leads to more than one control, naming the captions.
inline void ExpectEachMnemonicOnce(QWidget& dialog, const std::string& name) {
  dialog.show();
  QApplication::processEvents();
  const std::set<std::string> clashes = MnemonicClashesOnEveryPage(dialog);
  EXPECT_TRUE(clashes.empty()) << name << ":\n" << testing::PrintToString(clashes);
}

// The same for a dialog made with no owner and nothing else.
template <class Dialog>
void ExpectEachMnemonicOnceIn(const std::string& name) {
  Dialog dialog(nullptr);
  ExpectEachMnemonicOnce(dialog, name);
}

}  // namespace tw::test
