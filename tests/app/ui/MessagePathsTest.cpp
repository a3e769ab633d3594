// Where the program's messages send the user, followed as the user would
// in the whole program, offscreen in a private tree: every menu path
// through the real menu bar (a download list's window active, so that its
// own Edit menu is there too), and every panel button of that window a
// message may name through the panel it is said to be on. A message that
// names a menu otherwise than through those paths is found in the
// program's sources, whatever way it spells the path.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "PricesSource.h"
#include "app/Controllers.h"
#include "app/Program.h"
#include "base/MenuPaths.h"
#include "download/ListCalls.h"
#include "download/ui/EnterMaster.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"

namespace tw {
namespace {

// A caption as the user reads it: without its access-key marks.
QString Read(const QString& caption) {
  QString text;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

QAction* Shown(const QList<QAction*>& items, const QString& caption) {
  for (QAction* item : items)
    if (item->isVisible() && !item->isSeparator() && Read(item->text()) == caption) return item;
  return nullptr;
}

// Follows a path from the menu bar; the item it ends at, or nullptr with
// the step not found noted in missing.
QAction* Walk(QMenuBar& bar, const std::string& path, std::string& missing) {
  QList<QAction*> items = bar.actions();
  QAction* item = nullptr;
  for (const QString& step : QString::fromStdString(path).split(" | ")) {
    item = Shown(items, step);
    if (!item) {
      missing = step.toStdString();
      return nullptr;
    }
    items = item->menu() ? item->menu()->actions() : QList<QAction*>{};
  }
  return item;
}

// A string literal of a source file, those the compiler joins (nothing
// but blanks and comments between them) joined, with the line it starts on.
struct TLiteral {
  int Line = 0;
  std::string Text;
};

std::vector<TLiteral> Literals(const std::string& source) {
  std::vector<TLiteral> literals;
  bool joins = false;  // only blanks and comments since the last literal
  int line = 1;
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    const char next = i + 1 < source.size() ? source[i + 1] : '\0';
    if (c == '\n') ++line;
    if (c == '/' && next == '/') {
      i = std::min(source.find('\n', i), source.size()) - 1;
    } else if (c == '/' && next == '*') {
      const std::size_t end = std::min(source.find("*/", i + 2), source.size());
      line += static_cast<int>(std::count(source.begin() + i, source.begin() + end, '\n'));
      i = end + 1;
    } else if (c == '"' || (c == '\'' &&
                            (i == 0 || !std::isalnum(static_cast<unsigned char>(source[i - 1]))))) {
      std::string text;
      for (++i; i < source.size() && source[i] != c; ++i) {
        if (source[i] == '\\') text += source[i++];
        text += source[i];
      }
      if (c == '\'') {
        joins = false;
      } else if (joins) {
        literals.back().Text += text;
      } else {
        literals.push_back({line, text});
        joins = true;
      }
    } else if (!std::isspace(static_cast<unsigned char>(c))) {
      joins = false;
    }
  }
  return literals;
}

// A text naming a menu of the bar in any spelling of a path: its captions
// joined ("Entries|Names", "Options + Download", "File > Open"), the menu
// as a place ("in Options", "go to Tools"), or the menu itself ("the File
// menu").
std::regex MenuNamed(const QStringList& menus) {
  const std::string any = "(?:" + menus.join('|').toStdString() + ")";
  return std::regex("\\b" + any +
                    "\\s*(?:\\||\\+|->|>)\\s*[A-Z]|\\b(?:in|to|under|from)\\s+(?:the\\s+)?" + any +
                    "\\b|\\b" + any + "\\s+menu\\b");
}

std::string ReadSource(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The program's source files: each folder's and its ui/ subfolder's.
std::vector<std::filesystem::path> ProgramSources() {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const QString& folder : QStringLiteral(TW_PROGRAM_FOLDERS).split(','))
    for (const fs::path& dir : {fs::path(TW_SOURCE_DIR) / folder.toStdString(),
                               fs::path(TW_SOURCE_DIR) / folder.toStdString() / "ui"}) {
      if (!fs::is_directory(dir)) continue;
      for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
          files.push_back(entry.path());
    }
  return files;
}

// What a message names for a list call: '"Complete update" button
// (Update panel)'.
struct TNamedButton {
  QString Caption;
  QString Panel;
};

TNamedButton Parse(const std::string& named) {
  const QString text = QString::fromStdString(named);
  return {text.section('"', 1, 1), text.section('(', 1).section(' ', 0, 0)};
}

QToolButton* VisibleButton(QWidget& window, const QString& caption) {
  for (QToolButton* button : window.findChildren<QToolButton*>())
    if (button->isVisible() && Read(button->text()) == caption) return button;
  return nullptr;
}

// An internet source "Prices" whose list holds two entries, so that every
// button of its window shows, and nothing is downloaded or asked at
// start-up.
class MessagePaths : public testing::Test {
 protected:
  void SetUp() override {
    test::MakePricesSource(env.root.path() / "config", env.root.path() / "data" / "prices",
                           test::TPricesMethod::Internet);
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(test::RunUntil(test::StartUpDone));

    std::string missing;
    QAction* open = Walk(Bar(), DownloadListPath("Prices"), missing);
    ASSERT_TRUE(open) << "no \"" << missing << "\" on the way to the download list";
    open->trigger();
    QMdiSubWindow* active = program.Window()->mdiArea()->activeSubWindow();
    ASSERT_TRUE(active);
    list_ = qobject_cast<TEnterMaster*>(active->widget());
    ASSERT_TRUE(list_);
  }
  void TearDown() override { program.Stop(); }

  QMenuBar& Bar() { return *program.Window()->menuBar(); }

  test::ProgramEnv env;
  TProgram program{{}};
  TEnterMaster* list_ = nullptr;
};

TEST_F(MessagePaths, EveryMenuPathAMessageNamesIsOnTheMenus) {
  for (int n = 0; n < kMenuPlaces; ++n) {
    const std::string path = MenuPath(static_cast<TMenuPlace>(n));
    std::string missing;
    EXPECT_TRUE(Walk(Bar(), path, missing)) << path << ": no \"" << missing << "\"";
  }
}

// The paths walked above are every path a message names: no message spells
// one of its own, which no walk would follow.
TEST_F(MessagePaths, EveryMessageNamesItsMenuPathThroughThePathsWalked) {
  QStringList menus;
  for (QAction* menu : Bar().actions())
    if (!menu->text().isEmpty()) menus << Read(menu->text());
  ASSERT_TRUE(menus.contains("Options") && menus.contains("Edit")) << menus.join(' ').toStdString();
  const std::regex named = MenuNamed(menus);
  const std::vector<std::filesystem::path> sources = ProgramSources();
  ASSERT_GT(sources.size(), 100u);
  const std::filesystem::path paths =
      std::filesystem::path(TW_SOURCE_DIR) / "base" / "MenuPaths.cpp";
  for (const std::filesystem::path& file : sources) {
    if (file == paths) continue;
    for (const TLiteral& literal : Literals(ReadSource(file)))
      EXPECT_FALSE(std::regex_search(literal.Text, named))
          << file.string() << ":" << literal.Line << " names a menu path of its own: \""
          << literal.Text << "\"";
  }
}

TEST_F(MessagePaths, EveryListButtonAMessageNamesIsOnItsPanel) {
  TEnterMasterModel& model = *program.Controllers()->Downloads.Control.OpenList(1);
  const TListFacts facts = ListFacts(model, {});
  for (const auto* calls : {&UpdatePanelCalls(), &MaintenancePanelCalls()})
    for (TListCall call : *calls) {
      const std::string named = ListCallButtonPath(call, facts);
      SCOPED_TRACE(named);
      const TNamedButton button = Parse(named);
      QToolButton* panel = VisibleButton(*list_, button.Panel);
      ASSERT_TRUE(panel) << "no panel switch";
      panel->click();
      QApplication::processEvents();
      EXPECT_TRUE(VisibleButton(*list_, button.Caption));
    }
}

}  // namespace
}  // namespace tw
