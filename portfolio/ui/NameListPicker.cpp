/*
 * Lets the user pick a name from a flat list in a modal dialog. PickName builds the entries,
 * preselects the name it was given and copies the picked entry back into its reference arguments.
 * List rows and entries share the same order, which is how a row leads back to its entry.
 */
#include "portfolio/ui/NameListPicker.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/MessageBox.h"
#include "base/ui/Cp1252.h"
#include "base/ui/OkCancelDialog.h"

namespace tw {

namespace {

class TNameListDlg : public TOkCancelDialog {
 public:
  TNameListDlg(QWidget* owner, const std::vector<TPickerEntry>& entries) : TOkCancelDialog(owner) {
    setWindowTitle(QStringLiteral("Select Name"));
    HelpContext = 2400;
    list_ = new QListWidget;
    // Keep one row per entry, unsorted, as Chosen is used as an index into entries. The dash for
    // an empty code is display only.
    for (const TPickerEntry& entry : entries)
      list_->addItem(FromCp1252(entry.Name) + QStringLiteral("\t") +
                     FromCp1252(entry.Code.empty() ? std::string("-") : entry.Code));
    list_->setMinimumWidth(list_->fontMetrics().averageCharWidth() * 48);
    Body()->addWidget(list_);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { OkClicked(); });
  }
  void Select(int row) { list_->setCurrentRow(row); }
  int Chosen() const { return list_->currentRow(); }

 protected:
  void OkClicked() override {
    // Refusing OK without a row ensures that Chosen is not -1 when this closes the dialog with
    // mrOk.
    if (list_->currentRow() < 0) {
      list_->setFocus();
      TaskMsgDlg("No Name Selected", "No name has been selected", true, MsgKind::Warning, mbOK);
      return;
    }
    done(mrOk);
  }

 private:
  QListWidget* list_;
};

}  // namespace

// Leaves source, name and code untouched when it returns false.
bool TNameListPicker::PickName(int& source, std::string& name, std::string& code) {
  const std::vector<TPickerEntry> entries = PickerEntries(lists_);
  TNameListDlg dialog(owner_, entries);
  // Without a match no row is selected here; among equal names the last one wins.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].Name == name) dialog.Select(static_cast<int>(i));
  if (dialog.exec() != mrOk) return false;
  const TPickerEntry& picked = entries[dialog.Chosen()];
  source = picked.Source;
  name = picked.Name;
  code = picked.Code;
  return true;
}

}  // namespace tw
