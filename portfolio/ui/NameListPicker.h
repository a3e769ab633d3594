#pragma once
// A plain list of the names the program knows (PickerEntries: the current
// data source's download list and the loaded Companies file), standing in
// for the full name picker with its sources, letters and code search.
#include "portfolio/NamePicker.h"

class QWidget;

namespace tw {

class TNameListPicker : public TNamePicker {
 public:
  TNameListPicker(QWidget* owner, TSelectedList& lists) : owner_(owner), lists_(lists) {}
  bool PickName(int& source, std::string& name, std::string& code) override;

 private:
  QWidget* owner_;
  TSelectedList& lists_;
};

}  // namespace tw
