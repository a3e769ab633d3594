/*
 * Connects the chart window's widgets to its model. Commands from menus, tool bars and shortcuts
 * go through Run, keys through eventFilter, and activation and closing through the frame's
 * callbacks; each reaches the model, and RefreshItems then copies the item states back into the
 * actions. The model calls back through the links set in BindModel. Tool bar places live in the
 * model: ApplyToolbars writes them to Qt, and ToolbarMoved records the user's moves.
 */
#include "chartwin/ui/PlotChart4.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "base/Cp1252Table.h"
#include "base/ui/Cp1252.h"
#include "chartwin/ChartMenus.h"
#include "controls/ui/CoverPanel.h"
#include "controls/ui/MdiChildFrame.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"
#include "shell/ui/CommandActions.h"

namespace tw {

namespace {

// Indexed by TToolbar, so the order must match that enum. Each name serves as both the bar's title
// and its object name.
constexpr std::array<const char*, kToolbarCount> kBarNames = {
    "Layout",   "Names", "Scales", "Basic lines", "Indicators",
    "Diagrams", "Lines", "Period", "Plot"};

Qt::ToolBarArea AreaOf(TDock dock) {
  switch (dock) {
    case TDock::Bottom:
      return Qt::BottomToolBarArea;
    case TDock::Left:
      return Qt::LeftToolBarArea;
    case TDock::Right:
      return Qt::RightToolBarArea;
    case TDock::Top:
      break;
  }
  return Qt::TopToolBarArea;
}

// The reverse of AreaOf. An area that is none of the four, as Qt gives for a bar it does not hold,
// counts as Top.
TDock DockOf(Qt::ToolBarArea area) {
  switch (area) {
    case Qt::BottomToolBarArea:
      return TDock::Bottom;
    case Qt::LeftToolBarArea:
      return TDock::Left;
    case Qt::RightToolBarArea:
      return TDock::Right;
    default:
      break;
  }
  return TDock::Top;
}

TActionLook LookOf(int row) {
  const TChartCommandRow& r = ChartCommandRow(static_cast<TChartCommand>(row));
  return {r.Caption,   std::string(r.Shortcut),      std::string(r.Hint), r.HelpContext,
          r.Checkable, r.Call == TChartCall::Submenu};
}

std::optional<TChartKey> KeyOf(int key) {
  switch (key) {
    case Qt::Key_Shift:
      return TChartKey::Shift;
    case Qt::Key_Control:
      return TChartKey::Ctrl;
    case Qt::Key_Escape:
      return TChartKey::Escape;
    case Qt::Key_Delete:
      return TChartKey::Delete;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TChartKey::Enter;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The order of the steps matters: the model is built on the panel's screen and tools, the actions
// read the model's item states, the tool bars are filled from the actions, and ApplyToolbars needs
// all of them. HideGrids comes last, so the window starts out covered.
TPlotChart4::TPlotChart4(INameLoader& loader, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("PlotChart4"));
  panel_ = new TScreenPanel(this);
  // The cover lies over the panel rather than in its place: a hidden panel
  // could not hold the focus, and a window made while a dialog is active
  // would then hand the main window's focus back to the window it covered.
  // It lies over the tool bars too: a status text drawn at once while the
  // opener fills the window would otherwise draw them before they are laid
  // out, and they would be drawn again once they are.
  cover_ = new TCoverPanel(*this);
  setCentralWidget(panel_);
  model_ =
      std::make_unique<TPlotChartModel>(panel_->Screen(), panel_->Tools(), GenSwitch(), loader);
  BindModel();
  BindFrame();
  BuildActions();
  BuildToolbars();
  panel_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The signal gives a point within the panel, while the menu opens at a point on the whole
  // display.
  connect(panel_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popup_->exec(panel_->mapToGlobal(at)); });
  panel_->installEventFilter(this);
  installEventFilter(this);
  EnforceMinimumSize();
  ApplyToolbars();
  HideGrids();
}

// The model is a member and goes before the QMainWindow base deletes its child widgets, so the
// panel that holds its screen is still there while it is destroyed.
TPlotChart4::~TPlotChart4() = default;

void TPlotChart4::BindModel() {
  TPlotChartModel::TLinks& links = model_->Links;
  links.Repaint = [this] { panel_->update(); };
  links.ItemsChanged = [this] { RefreshItems(); };
  // Text is kept in code page 1252 on the model's side, so it is converted here on the way in, and
  // in RefreshItems and SetCaption on the way out.
  links.TypedText = [this] { return ToCp1252(panel_->TextEdit()->text()); };
  links.Print = [] { GenSwitch().Reports.PrintActiveWindow(); };
  links.SaveChartToFile = [] { GenSwitch().Reports.SaveReportToFile(); };
  // The window goes once its command has returned.
  links.CloseWindow = [this] {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
      QMetaObject::invokeMethod(sub, &QWidget::close, Qt::QueuedConnection);
  };
  links.EnforceMinimumSize = [this] { EnforceMinimumSize(); };
  links.ToolbarsChanged = [this] { ApplyToolbars(); };
}

void TPlotChart4::BuildActions() {
  std::vector<int> rows;
  for (TChartCommand id : ChartWindowCommands()) rows.push_back(static_cast<int>(id));
  // The callbacks below copy this lambda, since they are used long after this method has returned.
  const auto itemOf = [this](int row) -> const TChartItemState& {
    return model_->Item(ChartCommandRow(static_cast<TChartCommand>(row)).Item);
  };
  // A row is the number of a TChartCommand. The shortcut context limits each key to the window
  // that has the focus; with a wider one, two open chart windows would claim the same key and Qt
  // would treat it as ambiguous.
  actions_ = new TCommandActions(
      this, kChartCommandCount, LookOf, rows,
      [this](int row, const TRect&) { Run(static_cast<TChartCommand>(row)); },
      [itemOf](int row) { return itemOf(row).Enabled; },
      [itemOf](int row) { return itemOf(row).Checked; }, Qt::WidgetWithChildrenShortcut);
  specifyMenu_ = actions_->Menu(ChartSpecifyMenu());
  popup_ = new QMenu(this);
  actions_->AddTo(popup_, ChartPopupMenu());
  // A disabled item is never highlighted, so the status bar cannot show
  // why it is disabled: its menu shows the hint beside it instead.
  for (QMenu* menu : findChildren<QMenu*>()) menu->setToolTipsVisible(true);
}

void TPlotChart4::BuildToolbars() {
  for (int n = 0; n < kToolbarCount; ++n) {
    auto* bar = new QToolBar(QString::fromLatin1(kBarNames[n]), this);
    bar->setObjectName(QString::fromLatin1(kBarNames[n]));
    actions_->AddTo(bar, ChartToolbarItems(static_cast<TToolbar>(n)));
    const auto which = static_cast<TToolbar>(n);
    // Both signals are needed: a bar dragged from top to bottom keeps its orientation, and only
    // the end of its floating tells of the move.
    connect(bar, &QToolBar::orientationChanged, this, [this, which] { ToolbarMoved(which); });
    connect(bar, &QToolBar::topLevelChanged, this, [this, which] { ToolbarMoved(which); });
    bars_[n] = bar;
  }
}

QAction* TPlotChart4::Action(TChartCommand id) const { return actions_->Action(id); }

bool TPlotChart4::Covered() const { return cover_->Covers(); }

void TPlotChart4::SetCaption(const std::string& caption) {
  frame_->SetCaption(Utf8OfCp1252(caption));
}

// The refresh still uses the window after the command, so a command that closes it must only post
// the close, as the CloseWindow link does.
void TPlotChart4::Run(TChartCommand id) {
  RunChartCommand(ChartCommandRow(id), *model_);
  RefreshItems();
}

void TPlotChart4::RefreshItems() {
  EnforceMinimumSize();
  actions_->Refresh();
  const TChartToolbars& toolbars = model_->Toolbars();
  for (TChartCommand id : ChartWindowCommands()) {
    const TChartCommandRow& row = ChartCommandRow(id);
    const TChartItemState& state = model_->Item(row.Item);
    QAction* action = actions_->Action(id);
    action->setVisible(state.Visible);
    // A state without a hint leaves the action's tips alone here.
    if (state.Hint) {
      const QString hint = FromCp1252(*state.Hint);
      action->setToolTip(hint);
      action->setStatusTip(hint);
    }
  }
  // The first item of a bar is its title. This follows the loop above so that TitleShown has the
  // last word on whether it is visible.
  for (int n = 0; n < kToolbarCount; ++n) {
    const auto bar = static_cast<TToolbar>(n);
    actions_->Action(ChartToolbarItems(bar).front().Id)->setVisible(toolbars.TitleShown(bar));
  }
}

void TPlotChart4::ApplyToolbars() {
  const TChartToolbars& toolbars = model_->Toolbars();
  std::array<int, kToolbarCount> order{};
  for (int n = 0; n < kToolbarCount; ++n) order[n] = n;
  // Sorts by dock, then row, then position; bars with equal places keep their TToolbar order.
  std::stable_sort(order.begin(), order.end(), [&toolbars](int a, int b) {
    const TToolbarPlace& pa = toolbars.Place(static_cast<TToolbar>(a));
    const TToolbarPlace& pb = toolbars.Place(static_cast<TToolbar>(b));
    return std::tie(pa.Dock, pa.Row, pa.Position) < std::tie(pb.Dock, pb.Row, pb.Position);
  });
  // The bars report the moves made here as a user's; the places are the
  // model's already.
  placingToolbars_ = true;
  const TToolbarPlace* previous = nullptr;
  for (int n : order) {
    const TToolbarPlace& place = toolbars.Place(static_cast<TToolbar>(n));
    QToolBar* bar = bars_[n];
    // Adding a bar again moves it to the end of its area, so the pass rebuilds every row in order.
    // Old breaks go first, and a new one is set where the row changes within a dock: for rows 1, 1
    // and 2 at the top, it falls before the third bar.
    removeToolBarBreak(bar);
    if (previous && previous->Dock == place.Dock && previous->Row != place.Row)
      addToolBarBreak(AreaOf(place.Dock));
    addToolBar(AreaOf(place.Dock), bar);
    bar->setVisible(place.Shown);
    bar->setMovable(!toolbars.Locked);
    ApplyLooks(static_cast<TToolbar>(n));
    previous = &place;
  }
  placingToolbars_ = false;
  RefreshItems();
}

// A bar at the left or right shows its buttons as columns: the Accept and
// Cancel buttons of the Lines bar keep a width rather than a height.
void TPlotChart4::ApplyLooks(TToolbar bar) {
  const bool vertical = model_->Toolbars().Vertical(bar);
  QToolBar* toolbar = Toolbar(bar);
  if (bar == TToolbar::Indicators || bar == TToolbar::Period)
    toolbar->setToolButtonStyle(vertical ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonFollowStyle);
  if (bar != TToolbar::Lines) return;
  for (TChartCommand id : {TChartCommand::BarAccept, TChartCommand::BarCancel})
    if (QWidget* button = toolbar->widgetForAction(Action(id))) {
      // The other direction is set back to 0, or a bar that has been turned would keep both
      // limits.
      button->setMinimumWidth(vertical ? 22 : 0);
      button->setMinimumHeight(vertical ? 0 : 22);
    }
}

void TPlotChart4::ToolbarMoved(TToolbar bar) {
  QToolBar* toolbar = Toolbar(bar);
  // A floating bar has no dock to record; its last place stands until it is docked again.
  if (placingToolbars_ || toolbar->isFloating()) return;
  model_->Toolbars().Dock(bar, DockOf(toolBarArea(toolbar)));
  ApplyLooks(bar);
  RefreshItems();
  // These two bars do not redraw the screen until the model has been activated; the others do so
  // at once.
  const bool waitsForActivation = bar == TToolbar::Plot || bar == TToolbar::Lines;
  if (!waitsForActivation || model_->Activated()) model_->Screen().UpdateScreen();
}

void TPlotChart4::EnforceMinimumSize() {
  const QSize minimum(model_->MinimumWidth(), model_->MinimumHeight());
  // RefreshItems comes here each time, so an unchanged minimum is not set again; setting it can
  // resize the window and lead back through resizeEvent.
  if (minimumSize() != minimum) setMinimumSize(minimum);
}

// --- Life cycle ---

void TPlotChart4::BindFrame() {
  frame_ = new TMdiChildFrame(*this, 0);
  frame_->OnActivated = [this] {
    // The model is active before the focus moves, so it is ready for the keys that the panel then
    // receives.
    model_->Activate();
    panel_->setFocus();
    RefreshItems();
  };
  frame_->OnDeactivated = [this] {
    model_->Deactivate();
    RefreshItems();
  };
  frame_->OnClose = [this] {
    // The frame is told true whatever CloseQuery does.
    model_->CloseQuery();
    model_->Close();
    return true;
  };
}

bool TPlotChart4::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      // The panel is tested first, so that a paint of the window itself does not use up the
      // first-paint mark. The wake-up is queued and runs after this paint.
      if (watched == panel_ && model_->TakeFirstPaint())
        QMetaObject::invokeMethod(
            this, [] { GenSwitch().WakeMessageLoop(); }, Qt::QueuedConnection);
      break;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const std::optional<TChartKey> chartKey = KeyOf(key->key());
      // A key held down counts as one press: repeats skip the model and pass on to Qt.
      if (!chartKey || key->isAutoRepeat()) break;
      const bool taken = model_->KeyDown(*chartKey);
      RefreshItems();
      // A press the model takes stops here; releases are always passed on.
      return taken;
    }
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const std::optional<TChartKey> chartKey = KeyOf(key->key());
      if (!chartKey || key->isAutoRepeat()) break;
      model_->KeyUp(*chartKey);
      RefreshItems();
      break;
    }
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TPlotChart4::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The base class has laid out the bars and the panel by now, so the cover is raised over their
  // final places before the model hears of the size.
  cover_->KeepOnTop();
  model_->Resized();
}

// QMainWindow asks for this at a right click on a tool bar and takes over the menu, hence a new
// one each time. Without the override it would show its own list of bars.
QMenu* TPlotChart4::createPopupMenu() {
  auto* menu = new QMenu(this);
  actions_->AddTo(menu, ChartToolbarPopupMenu());
  return menu;
}

QList<QAction*> TPlotChart4::MergedMenuItems() const { return {specifyMenu_->menuAction()}; }

// --- TChartWindow ---

void TPlotChart4::HideGrids() {
  model_->HideGrids();
  cover_->Cover();
}

void TPlotChart4::ShowGrids() {
  // The cover goes first, so the model shows its charts on a visible panel.
  cover_->hide();
  model_->ShowGrids();
  RefreshItems();
}

void TPlotChart4::SetScreenKind(int slot) {
  model_->SetScreenKind(slot);
  // Read after the kind is set, since the help context is the model's own answer.
  QtMainFormPort::SetWindowHelpContext(this, model_->HelpContext());
}

void TPlotChart4::SetScreenName(const TNameRecord& name) {
  model_->SetScreenName(1, name);
  RefreshItems();
}

TNameRecord TPlotChart4::ComparatorName() const { return model_->ComparatorName(); }

void TPlotChart4::SetComparatorName(const TNameRecord& name) { model_->SetComparatorName(name); }

void TPlotChart4::PlotBasicChart(int kind) {
  model_->PlotBasicChart(kind);
  RefreshItems();
}

void TPlotChart4::PlotIndicatorChart(TUpperChart upper, int indicator) {
  // The model takes a number for the upper chart: 2 for Ochl, 1 for anything else.
  model_->PlotIndicatorChart(upper == TUpperChart::Ochl ? 2 : 1, indicator);
  RefreshItems();
}

void TPlotChart4::PlotDiagramChart(int kind) {
  model_->PlotDiagramChart(kind);
  RefreshItems();
}

void TPlotChart4::SetFixedName(const TNameRecord& name) { model_->SetFixedName(name); }

bool TPlotChart4::LoadScreenFile(const std::string& path) {
  const bool loaded = model_->LoadScreenFile(path);
  // Refreshed after a failed load too, as the items may have changed before it failed.
  RefreshItems();
  return loaded;
}

void TPlotChart4::SetScreenFile(const std::string& fileName, const std::string& title,
                                const std::string& storedName) {
  model_->SetScreenFile(fileName, title, storedName);
}

std::string TPlotChart4::NameCode() const { return model_->ChartActiveCode(); }

void TPlotChart4::ReloadPrices() {
  model_->ReloadPrices();
  RefreshItems();
}

// "Portfolio &total" is the main window's own item of the "&Charts" menu,
// which follows the loaded Portfolio by itself.
void TPlotChart4::EnablePortfolioTotalItem(bool) {}

void TPlotChart4::ScrollDates(int position) {
  model_->ScrollDates(position);
  RefreshItems();
}

void TPlotChart4::ReplotNames() {
  model_->ReplotNames();
  RefreshItems();
}

// The picture's form follows the file's extension.
void TPlotChart4::PrintOrSave(int, const std::string& fileName, int copies) {
  model_->PrintOrSave(fileName, copies);
}

void TPlotChart4::ApplyChartOptions() { model_->ApplyChartOptions(); }

}  // namespace tw
