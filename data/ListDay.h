#pragma once
// TListDay: the day a price update writes from a data source's download
// list: its date and its entries' prices. The command that starts the
// update makes it, from the list the program holds (TSelectedList) or from
// a day read but not yet taken by the list, and hands it to the updaters,
// which read no list of their own.
#include <memory>
#include <string>
#include <string_view>

namespace tw {

class TPriceDataList;

struct TListDay {
  // The data source (1..5) whose list it is.
  int Source = 0;
  // A date text; "???????" when the list was never dated.
  std::string Date;
  // The entries' prices, looked up by code or name; the day's own, so that
  // a file loaded during the run, which may select another source's list,
  // leaves them as they were.
  std::shared_ptr<TPriceDataList> Prices;
  // How many entries the list holds.
  int Entries = 0;

  // The source's name, as the messages give it.
  std::string SourceName() const;
};

// Whether source names a data source (1..5), whose download list a run
// reads, rather than the Companies files or the Portfolio.
bool IsListSource(int source);

// Whether a list's date text names a day: "???????" and a text that is no
// date do not.
bool IsListDate(std::string_view date);

// Why an update cannot write the day, in the words it warns with: a list
// without entries or prices, or without a date. Empty when it can.
struct TListDayCheck {
  std::string Heading;
  std::string Why;
  bool Ok() const { return Why.empty(); }
};
TListDayCheck CheckListDay(const TListDay& day);

}  // namespace tw
