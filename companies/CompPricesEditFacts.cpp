/*
 * Turns the state of the prices window and the set of bound calls into the facts its Edit menu
 * works from, collecting in Own the calls whose conditions hold now.
 */
#include "companies/CompPricesEditFacts.h"

namespace tw {

TEntryEditFacts CompPricesEditFacts(const TCompPricesModel& model, const TCompPricesCalls& calls) {
  using E = TEntryCall;
  const TCompPricesStates states = model.States();
  TEntryEditFacts facts;
  facts.States.Edit = states.InsertDelete;  // Delete takes the date
  facts.States.Up = states.Up;
  facts.States.Down = states.Down;
  facts.States.Sort = states.Sort;
  facts.Sorts = "AC";
  facts.SortLetter = model.SortLetter();
  facts.ConfirmDelete = model.ConfirmDelete;
  // MoveDown is listed whatever the state; the calls below join it conditionally.
  facts.Own = {E::MoveDown};
  const auto own = [&facts](E call, bool when) {
    if (when) facts.Own.push_back(call);
  };
  own(E::NextDate, states.Next);
  own(E::InsertDate, states.InsertDelete);
  own(E::CopyFromFile, states.NotIndex && calls.Copy);
  own(E::UploadPrices, states.NamesHeld && calls.Upload);
  // Names alone are not enough here: at least one date must exist too.
  own(E::UpdatePortfolios, states.NamesHeld && model.DateCount() > 0 && calls.Download);
  own(E::DeleteDailyPrices, states.NotIndex);
  if (model.MoveDown) facts.On = {E::MoveDown};
  return facts;
}

}  // namespace tw
