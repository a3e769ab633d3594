// The download-list window's items: the tool bar with the date box, the
// two command panels and their switches, the find box, the "&Edit" menu
// and the popup, and the states they show.
#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/ui/Cp1252.h"
#include "base/ui/SortCursor.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/WindowCommands.h"
#include "download/ConnectionItems.h"
#include "download/EnterMasterModel.h"
#include "download/ui/EnterMaster.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {

using LC = TListCall;

constexpr int kButtonWidth = 57;
constexpr int kPricesWidth = 60;
constexpr int kDateBoxWidth = 64;
constexpr int kPanelWidth = 108;

// A caption that shows its ampersands.
QString Plain(const std::string& text) { return FromCp1252(text).replace('&', "&&"); }

}  // namespace

// --- Tool bar and panels ------------------------------------------------------------

QToolButton* TEnterMaster::AddButton(QToolBar* bar, TListCall call, int width) {
  // The click goes through Run, which checks the state again before it acts. The button's text,
  // hint and state are left to UpdateItems.
  QToolButton* button = commands_->AddButton(
      *bar, {.Call = [this, call] { Run(call); }, .Checkable = ListCallTickable(call)}, width);
  // The first button or menu item of a call creates its entry in items_. A call may have several
  // buttons, and Button returns the one added first.
  items_[call].buttons.push_back(button);
  return button;
}

void TEnterMaster::BuildToolBar() {
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (TListCall call : ToolBarCalls())
    AddButton(toolBar_, call, call == LC::Prices ? kPricesWidth : kButtonWidth);
  toolBar_->addSeparator();
  // The label, box and button share one widget, so the tool bar places them as a single item.
  auto* dateBox = new QWidget(toolBar_);
  auto* dateLayout = new QHBoxLayout(dateBox);
  dateLayout->setContentsMargins(4, 0, 4, 0);
  dateLayout->addWidget(new QLabel(QStringLiteral("Date:"), dateBox));
  dateEdit_ = new QLineEdit(dateBox);
  dateEdit_->setToolTip(QStringLiteral("Date of prices"));
  // The width is scaled to the screen: 64 * 3 / 2 is 96 pixels at 96 dpi and 144 at 144 dpi. The
  // multiplications come before the division by 96 to keep whole-number rounding small.
  dateEdit_->setFixedWidth(kDateBoxWidth * 3 / 2 * logicalDpiX() / 96);
  dateLayout->addWidget(dateEdit_);
  dateEnter_ = new QToolButton(dateBox);
  dateEnter_->setText(QStringLiteral("Enter"));
  // A click leaves the focus where it was, for example in the date box, ready for another date.
  dateEnter_->setFocusPolicy(Qt::NoFocus);
  dateLayout->addWidget(dateEnter_);
  toolBar_->addWidget(dateBox);
  connect(dateEdit_, &QLineEdit::returnPressed, this, &TEnterMaster::EnterDate);
  connect(dateEnter_, &QToolButton::clicked, this, &TEnterMaster::EnterDate);
  toolBar_->addSeparator();
  AddButton(toolBar_, LC::ViewLog, kButtonWidth);
  AddButton(toolBar_, LC::Chart, kButtonWidth);
  // Has to follow the last item added, because LayOut centres buttonPanel_ by its width and places
  // the grid below its height.
  FitToolBarPanel(*toolBar_, *buttonPanel_, QSize(2, 2));
}

QWidget* TEnterMaster::BuildPanel(const std::vector<TListCall>& calls) {
  // The parent is the window and not functionPanel_, so that LayOut can place the bar below that
  // panel and ShowPanel can hide it separately.
  auto* bar = new QToolBar(this);
  bar->setOrientation(Qt::Vertical);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (TListCall call : calls) AddButton(bar, call, kPanelWidth);
  bar->adjustSize();
  // Takes the width of functionPanel_, which must have its final size by now; the height follows
  // from the buttons.
  bar->resize(functionPanel_->width(), bar->sizeHint().height());
  return bar;
}

void TEnterMaster::BuildFunctionPanel() {
  auto* layout = new QVBoxLayout(functionPanel_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  const auto makeSwitch = [this, layout](const char* text, bool update) {
    auto* button = new QToolButton(functionPanel_);
    button->setText(QString::fromLatin1(text));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(kPanelWidth * logicalDpiX() / 96);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Both switches end in ShowPanel, which sets the ticks of the pair, shows one panel and hides
    // the other.
    connect(button, &QToolButton::clicked, this, [this, update] { ShowPanel(update); });
    layout->addWidget(button);
    return button;
  };
  updateSwitch_ = makeSwitch(kUpdatePanel, true);
  maintainSwitch_ = makeSwitch(kMaintenancePanel, false);
  functionPanel_->adjustSize();
  // At 96 dpi this is 108 + 8 = 116 pixels, at 144 dpi 162 + 8 = 170. It has to precede the
  // BuildPanel calls below, which copy the width, as does BuildFindBox later.
  functionPanel_->resize(kPanelWidth * logicalDpiX() / 96 + 8, functionPanel_->sizeHint().height());
  updatePanel_ = BuildPanel(UpdatePanelCalls());
  maintainPanel_ = BuildPanel(MaintenancePanelCalls());
  // Matches updateShown_, which starts true. The switches themselves get their first ticks when
  // ShowPanel runs.
  maintainPanel_->hide();
}

void TEnterMaster::BuildFindBox() {
  findBox_ = new QGroupBox(QStringLiteral("Find code"), this);
  auto* layout = new QHBoxLayout(findBox_);
  findEdit_ = new QLineEdit(findBox_);
  layout->addWidget(findEdit_);
  findBox_->resize(functionPanel_->width(), findBox_->sizeHint().height());
  // The filter catches mouse presses in the box, for which QLineEdit has no signal.
  findEdit_->installEventFilter(this);
  // textEdited fires for the user's changes and not for setText, so the search follows the typing
  // letter by letter. Return repeats it for the same text.
  connect(findEdit_, &QLineEdit::textEdited, this, &TEnterMaster::FindCode);
  connect(findEdit_, &QLineEdit::returnPressed, this, &TEnterMaster::FindCode);
}

// --- Menus ------------------------------------------------------------------------------

void TEnterMaster::AddItem(QMenu* menu, TListCall call, bool popup) {
  // The caption stays empty until UpdateItems fills it in from the command table.
  QAction* item = menu->addAction(QString(), this, [this, call] { Run(call); });
  item->setCheckable(ListCallTickable(call));
  // There is one slot for the Edit menu and one for the popup. Adding a call twice to the same
  // menu would overwrite the first pointer, and that first item would keep its empty caption.
  TCallItems& items = items_[call];
  (popup ? items.popup : items.menu) = item;
}

void TEnterMaster::AddItems(QMenu* menu, const std::vector<TListCall>& calls, bool popup) {
  for (TListCall call : calls) AddItem(menu, call, popup);
}

void TEnterMaster::BuildEditMenu() {
  editMenu_ = new QMenu(QStringLiteral("&Edit"), this);
  AddItems(editMenu_, {LC::Add, LC::Edit, LC::Delete, LC::ConfirmDelete}, false);
  editMenu_->addSeparator();
  AddItem(editMenu_, LC::Prices, false);
  // The submenu's own title is fixed text and is not kept in items_, so UpdateItems changes the
  // entries inside but not the submenu itself.
  AddItems(editMenu_->addMenu(QStringLiteral("&Sort entries")),
           {LC::SortByCode, LC::SortByName, LC::SortManually}, false);
  AddItems(editMenu_, {LC::Raise, LC::Lower}, false);
  editMenu_->addSeparator();
  AddItems(
      editMenu_,
      {LC::LoadPrices, LC::UpdateList, LC::UpdateFiles, LC::UpdateListAndFiles, LC::CompleteUpdate},
      false);
  editMenu_->addSeparator();
  QMenu* maintenance = editMenu_->addMenu(QStringLiteral("List / file mai&ntenance"));
  AddItems(maintenance,
           {LC::LoadNames, LC::PurgeList, LC::BuildFiles, LC::CreateList, LC::CompleteBuild,
            LC::MergeFiles},
           false);
  maintenance->addSeparator();
  AddItems(maintenance, {LC::AddCodes, LC::EditNames}, false);
  // Kept so that UpdateCommands can hide the line together with the log items; index 0 is the Edit
  // menu's and index 1 the popup's.
  logSeparator_[0] = editMenu_->addSeparator();
  AddItems(editMenu_, {LC::ViewLog, LC::EmailLog}, false);
  // Facts such as the log or the connections can change without a call of this window, so the
  // states are read again just before the menu opens.
  connect(editMenu_, &QMenu::aboutToShow, this, &TEnterMaster::UpdateCommands);
}

void TEnterMaster::BuildPopup() {
  popup_ = new QMenu(this);
  // The list commands are built a second time with popup set, as the popup has captions of its
  // own. Commands that should stand in both menus must be added in both builders.
  AddItems(popup_, {LC::Add, LC::Edit, LC::Delete, LC::ConfirmDelete}, true);
  popup_->addSeparator();
  AddItem(popup_, LC::Prices, true);
  AddItems(popup_->addMenu(QStringLiteral("S&ort entries")),
           {LC::SortByCode, LC::SortByName, LC::SortManually}, true);
  AddItems(popup_, {LC::Raise, LC::Lower}, true);
  popup_->addSeparator();
  AddItems(
      popup_,
      {LC::LoadPrices, LC::UpdateList, LC::UpdateFiles, LC::UpdateListAndFiles, LC::CompleteUpdate},
      true);
  popup_->addSeparator();
  QMenu* maintenance = popup_->addMenu(QStringLiteral("List / file mai&ntenance"));
  AddItems(maintenance,
           {LC::LoadNames, LC::PurgeList, LC::BuildFiles, LC::CreateList, LC::CompleteBuild,
            LC::MergeFiles},
           true);
  maintenance->addSeparator();
  AddItems(maintenance, {LC::AddCodes, LC::EditNames}, true);
  logSeparator_[1] = popup_->addSeparator();
  AddItems(popup_, {LC::ViewLog, LC::EmailLog}, true);
  popup_->addSeparator();
  connectionMenu_ = popup_->addMenu(QStringLiteral("&Internet connection"));
  // Numbers count from 1 while connectionItems_ counts from 0: connection 2 is item 1. The lambda
  // copies n, as the loop variable is gone by the time of the click.
  for (int n = 1; n <= 2; ++n) {
    QAction* item = connectionMenu_->addAction(QString(), this, [this, n] {
      ChooseConnection(n);
      // Qt has already toggled the clicked item; this sets both ticks again from the connection
      // now in force.
      UpdateCommands();
    });
    item->setCheckable(true);
    connectionItems_.push_back(item);
  }
  listsMenu_ = popup_->addMenu(QStringLiteral("Do&wnload lists"));
  // An item is made for the full capacity once, and UpdateListItems shows as many as there are
  // lists, so the menu need not be rebuilt when their number changes.
  for (int n = 1; n <= TMasterFiles::kCapacity; ++n)
    listItems_.push_back(listsMenu_->addAction(QString(), this, [this, n] {
      if (OnShowList) OnShowList(n);
    }));
  popup_->addSeparator();
  popup_->addAction(QStringLiteral("&Close window"), this, [this] {
    // In an MDI area the parent is the sub-window, and closing that takes its frame along. With no
    // parent, or another kind, the cast gives null and the window closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
      sub->close();
    else
      close();
  });
}

// Lends the action that stands for the whole menu; the menu and its action stay with this window.
QList<QAction*> TEnterMaster::MergedMenuItems() const { return {editMenu_->menuAction()}; }

QAction* TEnterMaster::Item(TListCall call, bool popup) const {
  // Looks up with find, since operator[] would add an empty entry for a call that was never built.
  // The result is also null for a call that has a button but no item in the menu asked for.
  const auto found = items_.find(call);
  if (found == items_.end()) return nullptr;
  return popup ? found->second.popup : found->second.menu;
}

QToolButton* TEnterMaster::Button(TListCall call) const {
  const auto found = items_.find(call);
  // A call that stands in the menus alone has an entry with no buttons, and front() on an empty
  // vector is undefined.
  return found == items_.end() || found->second.buttons.empty() ? nullptr
                                                                : found->second.buttons.front();
}

// --- States ------------------------------------------------------------------------------

void TEnterMaster::UpdateCommands() {
  if (!model_) return;
  // The date box shows the list's date as it is now; the rows and the
  // price title follow it.
  model_->FollowListDate();
  // Taken after FollowListDate, so the items reflect the date now in force. All of them are set
  // from this one set of facts and cannot disagree.
  const TListFacts facts = ListFacts(*model_, Outside());
  UpdateItems(facts);
  logSeparator_[0]->setVisible(facts.States.DownloadLogShown);
  logSeparator_[1]->setVisible(facts.States.DownloadLogShown);
  UpdateConnectionItems();
  UpdateListItems();
  // A box with the focus may hold a half-typed date, which must not be overwritten; EnterDate
  // refreshes it once the date is entered.
  if (!dateEdit_->hasFocus()) dateEdit_->setText(FromCp1252(model_->DateBoxText()));
  grid_->setCursor(facts.HeaderSort ? SortCursor() : QCursor());
}

void TEnterMaster::UpdateItems(const TListFacts& facts) {
  for (auto& [call, items] : items_) {
    const TListCallState state = ListCallState(call, facts);
    // The same steps serve both menus, which differ in the caption alone. The pointers lead into
    // state, which lives until the end of this pass.
    for (auto [item, caption] :
         {std::pair{items.menu, &state.MenuCaption}, std::pair{items.popup, &state.PopupCaption}}) {
      // Null where the call has no item in that menu, as with one that was built as a button
      // alone.
      if (!item) continue;
      item->setText(FromCp1252(*caption));
      item->setVisible(state.Shown);
      item->setEnabled(state.Enabled);
      item->setChecked(state.Ticked);
    }
    for (QToolButton* button : items.buttons) {
      // Plain doubles the ampersands, as a tool button would otherwise take one for a shortcut
      // mark: "A & B" is passed as "A && B". The menu captions above go in unchanged and keep
      // their shortcuts.
      button->setText(Plain(state.ButtonCaption));
      button->setToolTip(FromCp1252(state.Hint));
      button->setVisible(state.ButtonShown);
      button->setEnabled(state.Enabled);
      button->setChecked(state.Ticked);
    }
  }
}

void TEnterMaster::UpdateConnectionItems() {
  const TConnectionItems items = ConnectionItems();
  connectionMenu_->menuAction()->setVisible(items.Shown);
  connectionItems_[0]->setText(Plain(items.Caption1));
  connectionItems_[1]->setText(Plain(items.Caption2));
  // Both ticks are set outright: a Checked of 2 clears the first and sets the second, and a value
  // other than 1 or 2 clears both.
  connectionItems_[0]->setChecked(items.Checked == 1);
  connectionItems_[1]->setChecked(items.Checked == 2);
}

void TEnterMaster::UpdateListItems() {
  for (int n = 1; n <= TMasterFiles::kCapacity; ++n) {
    // Sources counts from 1 and listItems_ from 0. With a Count of 3, items 0 to 2 show lists 1 to
    // 3 and the rest are hidden.
    QAction* item = listItems_[n - 1];
    item->setText(Plain(MasterFiles.Sources[n].Name));
    item->setVisible(n <= MasterFiles.Count);
    item->setEnabled(bool(OnShowList));
  }
  // With no lists the items are all hidden, so the submenu is greyed rather than opened empty.
  listsMenu_->setEnabled(MasterFiles.Count > 0);
}

}  // namespace tw
