#pragma once
// A Companies file on disc as the chart-name dialog reads it: once for its
// rows and the prices of the name chosen from them, and again only when
// the file changed on disc, so that stepping from name to name costs a
// look at the file's size and time, and stepping into the next file one
// read of it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "charting/NameData.h"
#include "chartwin/ChartNameRows.h"
#include "data/DataFileHeader.h"

namespace tw {

class TDatePrices;

class TCompaniesFileRows {
 public:
  TCompaniesFileRows();
  ~TCompaniesFileRows();

  // The file's rows in the list's order, name first or code first; none
  // when it cannot be read (the user is told why, unless it is missing).
  const std::vector<const TChartNameRow*>& Rows(const std::string& path, bool nameFirst);
  // Fills name's prices from the file that Rows read last, when path names
  // it and it has not changed since; false when it is another file, it
  // changed or it does not hold the name.
  bool LoadName(const std::string& path, TNameRecord& name) const;
  // The next and previous file the file that Rows read last names, when
  // path names it and it has not changed since.
  bool Links(const std::string& path, std::string& next, std::string& previous) const;
  // The file is read again on the next call, however it looks.
  void Forget() { read_ = false; }

 private:
  // The file's size and time; false when it cannot be looked at.
  static bool Stamp(const std::string& path, std::uintmax_t& size,
                    std::filesystem::file_time_type& time);
  bool Current(const std::string& path) const;
  void MakeRows(bool nameFirst);

  std::unique_ptr<TDatePrices> image_;
  TDataFileHeader header_;
  std::vector<TChartNameRow> rows_;
  std::vector<const TChartNameRow*> sorted_;
  std::string path_;
  bool nameFirst_ = true;
  bool read_ = false;
  std::uintmax_t size_ = 0;
  std::filesystem::file_time_type time_{};
};

}  // namespace tw
