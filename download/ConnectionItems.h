#pragma once
// The download-list window's "&Internet connection" items: which of the two
// stored connections is in use, what each is, and choosing one.
#include <string>

namespace tw {

struct TConnectionItems {
  // Only when both connections are set up.
  bool Shown = false;
  std::string Caption1;  // "1: Proxy server", "1: Permanent connection" or "1: " + entry
  std::string Caption2;
  int Checked = 1;  // the connection in use
};

TConnectionItems ConnectionItems();
// Makes connection 1 or 2 the one in use; the settings are to be saved.
void ChooseConnection(int n);

}  // namespace tw
