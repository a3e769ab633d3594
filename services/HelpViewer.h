#pragma once
// Shows the help: the page of a help context (services/HelpTopics.h), the
// contents or the index, opened from the help folder (HelpPath) by the
// desktop's browser. A page that is missing gives the contents page; with
// no contents page either, "Help Not Installed" names the help folder.
#include <string_view>

#include "base/Wiring.h"

namespace tw {

class TDesktopPort;

class THelpViewer {
 public:
  // Bound by the program; without it the help shows nothing.
  TPort<TDesktopPort> Desktop;

  void ShowContext(int context);
  void ShowContents();
  void ShowIndex();

 private:
  void ShowPage(std::string_view page);
};

}  // namespace tw
