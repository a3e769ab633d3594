/*
 * Turns the user's answer into one updater call: a list source first selects its list and passes
 * the day read from it, while the Companies path passes just a date, empty for the latest.
 */
#include "portfolio/UpdateThesePrices.h"

#include "controls/CommandStart.h"
#include "data/SelectedList.h"
#include "portfolio/UpdatePortPrices.h"
#include "services/Controllers.h"
#include "settings/MasterFiles.h"

namespace tw {

bool TUpdateThesePrices::Run(TPortPrices& window, const TAsk& ask) {
  TCompController* comp = Companies;
  const std::string latest = comp ? comp->LatestIndexDate() : std::string();
  const std::optional<TUpdatePortChoice> choice =
      ask ? ask(MasterFiles.ChosenSource, latest) : std::nullopt;
  if (!choice) return false;
  MasterFiles.ChosenSource = choice->Source;
  const std::string date = choice->Latest ? std::string() : choice->DateText;
  // This one flag decides both the rebuild before the update and the restoring one after it,
  // keeping the two paired.
  const bool rebuild = choice->Source == 0 && !choice->Latest && comp;
  if (rebuild) comp->BuildNameIndexAt(date);
  TCommandStart start(choice->Source);
  if (IsListSource(choice->Source)) {
    lists_.Select(choice->Source);
    updater_.UpdateFromWindow(window, start.Run(), lists_.Day());
  } else {
    updater_.UpdateFromWindowAtDate(window, start.Run(), date);
  }
  if (rebuild) comp->BuildNameIndex();
  return true;
}

}  // namespace tw
