#include "chartwin/CompaniesFileRows.h"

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

bool TCompaniesFileRows::Current(const std::string& path) const {
  if (!read_ || path != path_) return false;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return false;
  const std::filesystem::file_time_type time = std::filesystem::last_write_time(path, error);
  return !error && size == size_ && time == time_;
}

const std::vector<TChartNameRow>& TCompaniesFileRows::Rows(const std::string& path,
                                                           bool nameFirst) {
  if (!Current(path)) {
    read_ = false;
    rows_.clear();
    std::error_code error;
    size_ = std::filesystem::file_size(path, error);
    time_ = std::filesystem::last_write_time(path, error);
    const TStatus status = ReadCompaniesFileImage(path, *image_);
    if (status.code() == StatusCode::WrongKind)
      ShowStandardWarning(kNotCompaniesWarning);
    else if (!status.ok() && status.code() != StatusCode::NotFound)
      TellOpenFailure(ShownDiscName(path), status);
    path_ = path;
    read_ = status.ok();
    nameFirst_ = !nameFirst;
  }
  if (nameFirst_ != nameFirst) {
    nameFirst_ = nameFirst;
    const std::string file = ShownDiscName(std::filesystem::path(path).stem().string());
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(image_->NameCount));
    for (int n = 1; read_ && n <= image_->NameCount; ++n) {
      const TDatePricesName& name = image_->Names[n];
      lines.push_back((nameFirst ? name.Name + '\t' + name.Code : name.Code + '\t' + name.Name) +
                      '\t' + file);
    }
    rows_ = SortedRows(lines);
  }
  return rows_;
}

bool TCompaniesFileRows::LoadName(const std::string& path, TNameRecord& name) const {
  if (!Current(path)) return false;
  const int n = FirstMatch(*image_, name.Name, name.Code);
  if (n == 0) return false;
  const TDatePricesName& found = image_->Names[n];
  name.SetExponents(found.PriceExponent, found.VolumeExponent);
  name.DateCount = image_->DateCount;
  name.DateRow = image_->DateRow;
  name.PriceRow = found.Close;
  return true;
}

}  // namespace tw
