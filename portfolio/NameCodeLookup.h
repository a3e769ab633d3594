#pragma once
// Where the Security dialog finds the code of a typed name and the name of
// a typed code: the download list of the current data source. A test gives
// a list of its own.
#include <string>
#include <string_view>

namespace tw {

class TDownloadList;
class TSelectedList;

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
