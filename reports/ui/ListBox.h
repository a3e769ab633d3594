#pragma once
// The drop-down lists of the Specify dialogs.
#include <string>
#include <vector>

class QComboBox;

namespace tw {

// A new drop-down list of the cp1252 items, in their order, with the hint.
QComboBox* ListBox(const std::vector<std::string>& items, const char* hint);

}  // namespace tw
