#pragma once
// Loads a chart's screen name again from the Companies file it came from
// (the loaded one when it is that file, else the file on disc), for
// reloading a screen's prices and for screen files. Only a plain base name
// is looked for in the Companies folder; a name stored as anything else
// is not loaded.
#include "charting/ScreenData.h"

namespace tw {

class TCompanies;

// Fills name's prices from the Companies file at path (the loaded file's
// table when path names it); false, the name as it was, when the file
// cannot be read or does not hold the name.
bool LoadNameFromFile(TCompanies& companies, const std::filesystem::path& file, TNameRecord& name);

class TCompaniesNameLoader : public INameLoader {
 public:
  explicit TCompaniesNameLoader(TCompanies& companies) : companies_(companies) {}
  // False when the file is not a plain base name, cannot be read or no
  // longer holds the name; the name is then left as it was.
  bool LoadName(TNameRecord& name) override;

 private:
  TCompanies& companies_;
};

}  // namespace tw
