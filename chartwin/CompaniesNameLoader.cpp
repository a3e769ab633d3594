/*
 * Looks a stored name up in its Companies file and copies the exponents, dates and closing prices
 * into the record. The class turns the stored file name into a path and leaves the search to the
 * free function.
 */
#include "chartwin/CompaniesNameLoader.h"

#include "base/FileKinds.h"
#include "data/CompaniesFileReading.h"
#include "data/NamedFiles.h"

namespace tw {

bool TCompaniesNameLoader::LoadName(TNameRecord& name) {
  const std::filesystem::path file = NamedFilePath(fkCompanies, name.FileName);
  return !file.empty() && LoadNameFromFile(companies_, file, name);
}

bool LoadNameFromFile(TCompanies& companies, const std::filesystem::path& file, TNameRecord& name) {
  TDatePricesName found;
  TDatePricesRows dates;
  int count = 0;
  FindNameInCompaniesFile(companies, file, name.Name, found, dates, count, name.Code);
  // No dates means no match, and name has not been touched yet.
  if (count == 0) return false;
  name.SetExponents(found.PriceExponent, found.VolumeExponent);
  name.DateCount = count;
  name.DateRow = dates;
  name.PriceRow = found.Close;
  return true;
}

}  // namespace tw
