#pragma once
// Where the Security dialog finds the code of a typed name and the name of
// a typed code: the download list of the current data source. A test gives
// a list of its own. The look-ups over many names (Add code names, the
// name checks) read that list's entries in memory instead.
#include <string>
#include <string_view>

namespace tw {

class TDownloadList;
class TPriceDataList;
class TSelectedList;

// The entries of the current data source's download list (MasterFiles'
// current source, 1 up to the number of sources), which it selects in the
// program's list first; null while no source is current. Never the entries
// of a list another window showed last.
TPriceDataList* CurrentSourcePrices(TSelectedList& lists);
// The code of the name in those entries; empty when none is current or
// they do not hold the name.
std::string CurrentSourceCodeOfName(TSelectedList& lists, std::string_view name);

class TNameCodeLookup {
 public:
  virtual ~TNameCodeLookup() = default;
  // Without regard to case; empty when the list does not hold it.
  virtual std::string CodeOfName(std::string_view name) = 0;
  virtual std::string NameOfCode(std::string_view code) = 0;
};

// The download list of MasterFiles' current data source, which it selects
// in the program's list; it finds nothing while no source is current.
class TCurrentDownloadLookup : public TNameCodeLookup {
 public:
  explicit TCurrentDownloadLookup(TSelectedList& lists) : lists_(lists) {}
  std::string CodeOfName(std::string_view name) override;
  std::string NameOfCode(std::string_view code) override;

 private:
  TDownloadList* CurrentList();

  TSelectedList& lists_;
};

}  // namespace tw
