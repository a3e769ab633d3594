#pragma once
// A drop-down list shown again from the model.
#include <QString>
#include <string>
#include <vector>

class QComboBox;

namespace tw {

// Shows the items, each as text makes it, with index selected, and
// signals nothing. The list is filled again only when its items changed:
// a redraw that changes nothing leaves the list as it stands.
void SetComboItems(QComboBox* box, const std::vector<std::string>& items, int index,
                   QString (*text)(const std::string&));

}  // namespace tw
