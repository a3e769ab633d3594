/*
 * Builds the whole bar in the constructor: ButtonBarPages() and ToolbarLeft() list the entries,
 * and TCommandActions supplies the actions behind them. The three parts share one row in which
 * only the pages stretch. Widgets are made without a parent and get one from the layout or tab
 * widget that takes them, so the pointers kept in the members serve for lookup and own nothing.
 */
#include "shell/ui/SpeedBar.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/FileKinds.h"
#include "shell/MainFormGeometry.h"
#include "shell/MainMenus.h"
#include "shell/ui/CommandActions.h"
#include "shell/ui/FilePanel.h"

namespace tw {

namespace {

constexpr int kLeftColumns = 5;
constexpr int kFileNameWidth = 100;

// Tabs as high as the screen's dots per inch make them.
class TSpeedBarTabs : public QTabBar {
 protected:
  // Only the height is replaced; the width stays as QTabBar measured it from the caption.
  QSize tabSizeHint(int index) const override {
    QSize size = QTabBar::tabSizeHint(index);
    size.setHeight(SpeedBarTabHeight(logicalDpiY()));
    return size;
  }
};

class TButtonBarPages : public QTabWidget {
 public:
  TButtonBarPages() {
    setObjectName(QStringLiteral("ButtonBarPages"));
    // QTabWidget lets only a subclass replace its tab bar, and wants it done before the first tab
    // is added.
    setTabBar(new TSpeedBarTabs);
    setDocumentMode(true);
  }
};

}  // namespace

TSpeedBar::TSpeedBar(TCommandActions& actions, QWidget* parent)
    : QWidget(parent), pages_(new TButtonBarPages) {
  setObjectName(QStringLiteral("SpeedBar"));
  for (const TSpeedBarPage& page : ButtonBarPages()) {
    auto* bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    actions.AddTo(bar, page.Items);
    // Stored in the order of the tabs, so that Page(n) is the tool bar under tab n.
    pageBars_.push_back(bar);
    pages_->addTab(bar, QString::fromLatin1(page.Caption.data(), page.Caption.size()));
  }
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(1, 0, 0, 0);
  row->setSpacing(1);
  row->addWidget(MakeLeftPanel(actions), 0, Qt::AlignBottom);
  row->addWidget(pages_, 1);
  row->addWidget(MakeFileNames());
}

QWidget* TSpeedBar::MakeLeftPanel(TCommandActions& actions) {
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("PanelLeftTop"));
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(3, 3, 3, 3);
  grid->setSpacing(0);
  const std::vector<TMenuEntry>& entries = ToolbarLeft();
  for (std::size_t n = 0; n < entries.size(); ++n) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (entries[n].Kind == TMenuEntry::Command)
      button->setDefaultAction(actions.Action(entries[n].Id));
    else
      button->setEnabled(false);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Row by row: with five columns, entry 7 lands in row 1, column 2. A blank entry takes a cell
    // too, which keeps the later buttons in their places.
    grid->addWidget(button, static_cast<int>(n) / kLeftColumns, static_cast<int>(n) % kLeftColumns);
    leftButtons_.push_back(button);
  }
  return panel;
}

QWidget* TSpeedBar::MakeFileNames() {
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("Panel_FileNames"));
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(2, 2, 2, 2);
  rows->setSpacing(1);
  const struct {
    int kind;
    const char* title;
  } kinds[] = {{fkPortfolio, "Port"}, {fkCompanies, "Comp"}, {fkBank, "Bank"}};
  for (const auto& k : kinds) {
    auto* names = new TFilePanel(QString::fromLatin1(k.title), kFileNameWidth);
    fileNames_[k.kind] = names;
    rows->addWidget(names);
  }
  return panel;
}

// Gives nullptr for a kind that has no row in the panel.
TFilePanel* TSpeedBar::FileNames(int kind) const {
  const auto names = fileNames_.find(kind);
  return names == fileNames_.end() ? nullptr : names->second;
}

void TSpeedBar::contextMenuEvent(QContextMenuEvent* event) {
  // The base class is not called, as it would ignore the event and pass it on to the parent
  // widget.
  if (OnPopup) OnPopup(event->globalPos());
}

}  // namespace tw
