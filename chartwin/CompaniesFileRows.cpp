/*
 * Keeps one Companies file's table, header and sorted rows in memory and answers from them while
 * the path, size and time still match. Rows does the reading; Links and LoadName answer for the
 * file it read last and return false for another, so Rows has to come first. The sorted list
 * points into the row list, so both are rebuilt together and pointers handed out earlier end with
 * the rebuild.
 */
#include "chartwin/CompaniesFileRows.h"

#include <algorithm>

#include "base/DiscNames.h"
#include "base/MessageBox.h"
#include "base/OpenFailure.h"
#include "base/TextCompare.h"
#include "data/CompaniesFileReading.h"
#include "data/DatePrices.h"
#include "settings/OptDownload.h"

namespace tw {

namespace {

constexpr int kNotCompaniesWarning = 4;

// The first record matching by code (when prices are matched by code and
// the code is given) or else by name, as FindNameInCompaniesFile takes it;
// 0 when none.
int FirstMatch(const TDatePrices& table, const std::string& name, const std::string& code) {
  // A code that matches no record falls through to the search by name. Records count from 1, which
  // leaves 0 free for "none".
  if (MiscDown.UpdateByCode && !code.empty()) {
    for (int n = 1; n <= table.NameCount; ++n)
      if (SameText(table.Names[n].Code, code)) return n;
  }
  for (int n = 1; n <= table.NameCount; ++n)
    if (SameText(table.Names[n].Name, name)) return n;
  return 0;
}

}  // namespace

TCompaniesFileRows::TCompaniesFileRows() : image_(std::make_unique<TDatePrices>()) {}

TCompaniesFileRows::~TCompaniesFileRows() = default;

bool TCompaniesFileRows::Stamp(const std::string& path, std::uintmax_t& size,
                               std::filesystem::file_time_type& time) {
  std::error_code error;
  // The error_code forms make a missing file a false result instead of an exception.
  const std::filesystem::directory_entry entry(path, error);
  if (error) return false;
  size = entry.file_size(error);
  if (error) return false;
  time = entry.last_write_time(error);
  return !error;
}

bool TCompaniesFileRows::Current(const std::string& path) const {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time{};
  // A size or time that differs in either direction counts as a change, so an older copy put back
  // is read too.
  return read_ && path == path_ && Stamp(path, size, time) && size == size_ && time == time_;
}

const std::vector<const TChartNameRow*>& TCompaniesFileRows::Rows(const std::string& path,
                                                                  bool nameFirst) {
  if (!Current(path)) {
    read_ = false;
    // Stamped before the read: if the file changes while it is being read, the next look finds a
    // different stamp and reads it again.
    Stamp(path, size_, time_);
    const TStatus status = ReadCompaniesFileImage(path, *image_, &header_);
    if (status.code() == StatusCode::WrongKind)
      ShowStandardWarning(kNotCompaniesWarning);
    else if (!status.ok() && status.code() != StatusCode::NotFound)
      TellOpenFailure(ShownDiscName(path), status);
    path_ = path;
    read_ = status.ok();
    // Runs after a failed read too, where it empties the former file's rows.
    MakeRows(nameFirst);
  } else if (nameFirst != nameFirst_) {
    MakeRows(nameFirst);
  }
  return sorted_;
}

// The file keeps its names in alphabetical order too; taken in that order
// they need sorting only when the file's order is not the list's.
void TCompaniesFileRows::MakeRows(bool nameFirst) {
  nameFirst_ = nameFirst;
  rows_.clear();
  sorted_.clear();
  if (!read_) return;
  const std::string file = ShownDiscName(std::filesystem::path(path_).stem().string());
  rows_.reserve(static_cast<std::size_t>(image_->NameCount));
  for (int i = 1; i <= image_->NameCount; ++i) {
    // Order[1][i] is the number of the record in place i of the alphabet: if Order[1][1] is 7,
    // record 7 gives the first row.
    const TDatePricesName& name = image_->Names[image_->Order[1][i]];
    rows_.push_back({nameFirst ? name.Name : name.Code, nameFirst ? name.Code : name.Name, file});
  }
  // Pointers are taken once rows_ is complete, as adding rows could move the earlier ones.
  for (const TChartNameRow& row : rows_) sorted_.push_back(&row);
  const auto before = [](const TChartNameRow* a, const TChartNameRow* b) {
    return RowBefore(*a, *b);
  };
  // Rows that compare equal keep the file's order.
  if (!std::is_sorted(sorted_.begin(), sorted_.end(), before))
    std::stable_sort(sorted_.begin(), sorted_.end(), before);
}

bool TCompaniesFileRows::Links(const std::string& path, std::string& next,
                               std::string& previous) const {
  if (!Current(path)) return false;
  next = header_.NextFile;
  previous = header_.PreviousFile;
  return true;
}

bool TCompaniesFileRows::LoadName(const std::string& path, TNameRecord& name) const {
  if (!Current(path)) return false;
  const int n = FirstMatch(*image_, name.Name, name.Code);
  // The record is left untouched until a match is found.
  if (n == 0) return false;
  const TDatePricesName& found = image_->Names[n];
  name.SetExponents(found.PriceExponent, found.VolumeExponent);
  name.DateCount = image_->DateCount;
  name.DateRow = image_->DateRow;
  name.PriceRow = found.Close;
  return true;
}

}  // namespace tw
