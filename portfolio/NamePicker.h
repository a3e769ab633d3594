#pragma once
// Picking a security's name and code from a list of known names, as the
// Security dialog's "&Select..." does. The dialog asks through this
// interface so that the picker can be replaced (and faked in tests).
#include <string>
#include <vector>

namespace tw {

class TSelectedList;

class TNamePicker {
 public:
  virtual ~TNamePicker() = default;
  // Offers the names, the given name and code as the wanted entry; source
  // is the remembered price source (0 the Companies files, 1..5 a data
  // source). True, with the picked name, code and the source they came
  // from, when the user picked one; false leaves all three alone.
  virtual bool PickName(int& source, std::string& name, std::string& code) = 0;
};

// The program-wide picker the item dialogs use when they are given none;
// nullptr until the program binds one (the dialogs then fall back on the
// plain list of PickerEntries).
TNamePicker* SharedNamePicker();
void SetSharedNamePicker(TNamePicker* picker);

struct TPickerEntry {
  std::string Name;
  std::string Code;
  int Source = 0;  // 0 the loaded Companies file, else the data source
};

// The names a picker offers until the index of every Companies file's
// names serves it: the download list of the current data source (which it
// selects in lists), then the loaded Companies file's names that the list
// does not hold, sorted by name; entries without a name are left out.
std::vector<TPickerEntry> PickerEntries(TSelectedList& lists);

}  // namespace tw
