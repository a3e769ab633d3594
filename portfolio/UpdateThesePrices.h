#pragma once
// TUpdateThesePrices: "Update these prices" of the Portfolio Update window.
// The user is asked for the source, the one chosen last offered first
// with the latest date of the index of all Companies names; the source
// chosen is remembered, to be offered first next time, the Companies files
// too. The Portfolio price updater then runs through the window's model:
// from the chosen data source's list, which stays selected, as the
// download list shows it after; or from the Companies files, the index
// built at the earlier date asked for during the run and at the latest
// date again after it. The program makes one (app/) and hands it to the
// window.
#include <functional>
#include <optional>
#include <string>

#include "base/Wiring.h"

namespace tw {

class TCompController;
class TPortPrices;
class TSelectedList;
class TUpdatePortPrices;

// What the user chose.
struct TUpdatePortChoice {
  int Source = 0;      // 0 the Companies files, n data source n
  bool Latest = true;  // the latest date (DateText is then the preset)
  std::string DateText;
};

class TUpdateThesePrices {
 public:
  // The question: the source offered first and the date preset; nothing
  // on Cancel.
  using TAsk =
      std::function<std::optional<TUpdatePortChoice>(int offered, const std::string& preset)>;

  // updater: the program's Portfolio price updater; lists: the program's
  // download list, from which a data source's day is read.
  TUpdateThesePrices(TUpdatePortPrices& updater, TSelectedList& lists)
      : updater_(updater), lists_(lists) {}

  // The Companies controller, whose index of all names is built at the
  // date; while none is bound no date is preset and the index is left as
  // it is.
  TPort<TCompController> Companies;

  void RegisterPoints(TWiring& wiring) { wiring.Add("UpdateThesePrices.Companies", Companies); }

  // Asks, then updates through window; false when nothing was chosen.
  bool Run(TPortPrices& window, const TAsk& ask);

 private:
  TUpdatePortPrices& updater_;
  TSelectedList& lists_;
};

}  // namespace tw
