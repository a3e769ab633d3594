#pragma once
// The "&Select..." button of the dialogs that take a security's or a
// Companies name's name and code: a click runs the name picker, which
// lists the names of a price source's download list or of the Companies
// file. The picker opens on the source the dialog was given and the
// button keeps the source of the name picked last, for the dialog to give
// back to its caller (the next picker opens there).
#include <QPushButton>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "base/UiPort.h"

namespace tw {

class TNamePicker;

class TNamePickButton : public QPushButton {
  Q_OBJECT
 public:
  // picker: the one to run (not owned); the program's shared one when none
  // is given. A click does nothing while there is neither.
  TNamePickButton(const QString& hint, TNamePicker* picker, QWidget* parent = nullptr);

  void SetSource(int source) { source_ = source; }
  int Source() const { return source_; }

  // Asked on a click for the name and code the picker starts from.
  std::function<void(std::string& name, std::string& code)> Wanted;
  // Told the name and code picked; not called when the user cancels.
  std::function<void(const std::string& name, const std::string& code)> Picked;

 private:
  void Pick();

  TNamePicker* picker_;
  int source_ = 0;
};

// What a dialog with a "&Select..." button gives back: its record on OK,
// nothing on Cancel, and on either the source the picker was left on,
// since a name picked before Cancel still moves it.
template <class TRecord>
struct TPickedRecord {
  std::optional<TRecord> Record;
  int Source = 0;
};

// Runs an item dialog that picks names and gives back what it chose.
template <class TDialog>
auto RunPicked(TDialog& dialog) {
  TPickedRecord<std::decay_t<decltype(dialog.Record())>> result;
  if (dialog.exec() == mrOk) result.Record = dialog.Record();
  result.Source = dialog.PickSource();
  return result;
}

}  // namespace tw
