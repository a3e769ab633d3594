#pragma once
// Picking a security's name and code from a list of known names, as the
// Security dialog's "&Select..." does. The dialog asks through this
// interface so that the picker can be replaced (and faked in tests).
#include <string>

namespace tw {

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
// nullptr until the program binds one.
TNamePicker* SharedNamePicker();
void SetSharedNamePicker(TNamePicker* picker);

}  // namespace tw
