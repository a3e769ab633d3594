/*
 * Gives an entry window its Edit menu and runs the chosen commands on the window's model.
 * EntryEditEnabled, fed by EditFacts, decides what is offered; Run asks it again before acting and
 * reads the states anew afterwards. The menu is handed out through MergedMenuItems, for merging
 * into a menu bar.
 */
#include "shell/ui/MenuEntryWindow.h"

#include <QAction>
#include <QMenu>

#include "shell/ui/CommandActions.h"
#include "shell/ui/EntryEditActions.h"

namespace tw {

TMenuEntryWindow::TMenuEntryWindow(std::unique_ptr<TEntryWindowModel> model, int tag,
                                   int helpContext, const std::string& title,
                                   std::vector<TButton> buttons, QWidget* parent, TEditMenu menu)
    : TEntryWindow(std::move(model), tag, helpContext, title, std::move(buttons), parent),
      menu_(menu) {
  const TEntryEditActions edit = MakeEntryEditActions(
      *this, menu, [this](TEntryCall call) { Run(call); }, [this] { return EditFacts(); });
  editActions_ = edit.Actions;
  editMenu_ = edit.Menu;
  // A window adds its own commands once the base is made, so the states
  // are read again as the menu opens.
  connect(editMenu_, &QMenu::aboutToShow, this, &TMenuEntryWindow::UpdateCommands);
  UpdateCommands();
}

TEntryEditFacts TMenuEntryWindow::EditFacts() const {
  TEntryEditFacts facts = EntryEditFacts(Model(), menu_);
  // The facts are built at each call, so a copy handler set after construction is noticed the next
  // time the states are read.
  if (OnCopy) facts.Own.push_back(TEntryCall::CopyFromFile);
  return facts;
}

bool TMenuEntryWindow::Offers(TEntryCall call) const { return EntryEditEnabled(call, EditFacts()); }

void TMenuEntryWindow::Run(TEntryCall call) {
  if (!Offers(call)) return;
  TEntryWindowModel& model = Model();
  switch (call) {
    case TEntryCall::Add:
      model.Add();
      break;
    case TEntryCall::Edit:
      model.Edit();
      break;
    case TEntryCall::Delete:
      model.Delete();
      break;
    case TEntryCall::ConfirmDelete:
      // Flips the setting only; the closing UpdateCommands brings Delete's caption into line.
      model.ConfirmDelete = !model.ConfirmDelete;
      break;
    case TEntryCall::CopyFromFile:
      OnCopy();
      break;
    default:
      // A zero letter means the call is not a sort; raising and lowering are tried next, and any
      // other call does nothing.
      if (const char letter = SortLetterOf(call))
        model.SortBy(letter);
      else if (call == TEntryCall::RaiseEntry)
        model.Raise();
      else if (call == TEntryCall::LowerEntry)
        model.Lower();
      break;
  }
  UpdateCommands();
}

QList<QAction*> TMenuEntryWindow::MergedMenuItems() const { return {editMenu_->menuAction()}; }

void TMenuEntryWindow::UpdateCommands() {
  TEntryWindow::UpdateCommands();
  // The base's constructor asks before the menu exists.
  if (!editActions_) return;
  editActions_->Action(TCommandId::EditDelete)->setText(DeleteCaption(Model().ConfirmDelete));
  editActions_->Refresh();
}

}  // namespace tw
