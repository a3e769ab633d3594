#include "data/LatestPricesCacheFile.h"

#include <bit>
#include <cstring>

#include "data/DatePrices.h"

namespace tw {

namespace {

constexpr std::string_view kLayout = "Tradewarden 6 latest prices 1\n";
constexpr std::size_t kSumBytes = 8;
// Longer than any name, code or path a reader keeps; a longer one is damage.
constexpr std::uint64_t kLongestText = 4096;

// FNV-1a: enough to tell damage, not meant to stand against a forger.
std::uint64_t CheckSum(std::string_view bytes) {
  std::uint64_t sum = 0xcbf29ce484222325ULL;
  for (const char c : bytes) sum = (sum ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return sum;
}

// Numbers with their lowest byte first, whatever the processor's order.
class TWriter {
 public:
  void Number(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) bytes_ += static_cast<char>(value >> (8 * i));
  }
  void Signed(std::int64_t value) { Number(static_cast<std::uint64_t>(value)); }
  void Real(double value) { Number(std::bit_cast<std::uint64_t>(value)); }
  void Text(std::string_view text) {
    Number(text.size());
    bytes_ += text;
  }
  std::string& Bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// Fails, for good, at the first read past the end or of an absurd length.
class TReader {
 public:
  explicit TReader(std::string_view bytes) : bytes_(bytes) {}

  std::uint64_t Number() {
    if (!Has(8)) return 0;
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
      value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
    at_ += 8;
    return value;
  }
  std::int64_t Signed() { return static_cast<std::int64_t>(Number()); }
  double Real() { return std::bit_cast<double>(Number()); }
  std::string Text() {
    const std::uint64_t length = Number();
    if (length > kLongestText || !Has(length)) return {};
    std::string text(bytes_.substr(at_, length));
    at_ += length;
    return text;
  }
  bool Failed() const { return failed_; }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  bool Has(std::uint64_t count) {
    failed_ = failed_ || bytes_.size() - at_ < count;
    return !failed_;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

void WriteFile(TWriter& w, const std::string& path, const TCachedPrices& cached) {
  w.Text(path);
  const TFileStamp& stamp = cached.Stamp;
  w.Number(stamp.device);
  w.Number(stamp.inode);
  w.Number(stamp.size);
  w.Signed(stamp.modifiedNs);
  w.Signed(stamp.changedNs);
  const TLatestPrices& prices = cached.Prices;
  w.Text(prices.DateText);
  w.Signed(prices.PeriodKind);
  w.Number(prices.Entries.size());
  for (const TLatestPriceEntry& entry : prices.Entries) {
    w.Text(entry.Name);
    w.Text(entry.Code);
    w.Real(entry.Price);
    w.Signed(entry.PriceExponent);
    w.Real(entry.PriceScale);
  }
}

bool ReadFile(TReader& r, TCachedFiles& files) {
  std::string path = r.Text();
  TCachedPrices cached;
  TFileStamp& stamp = cached.Stamp;
  stamp.device = r.Number();
  stamp.inode = r.Number();
  stamp.size = r.Number();
  stamp.modifiedNs = r.Signed();
  stamp.changedNs = r.Signed();
  TLatestPrices& prices = cached.Prices;
  prices.DateText = r.Text();
  prices.PeriodKind = static_cast<int>(r.Signed());
  const std::uint64_t count = r.Number();
  if (r.Failed() || count > kMaxNames) return false;
  prices.Entries.resize(count);
  for (TLatestPriceEntry& entry : prices.Entries) {
    entry.Name = r.Text();
    entry.Code = r.Text();
    entry.Price = r.Real();
    entry.PriceExponent = static_cast<int32_t>(r.Signed());
    entry.PriceScale = r.Real();
  }
  if (r.Failed()) return false;
  files.insert_or_assign(std::move(path), std::move(cached));
  return true;
}

}  // namespace

std::string CachedFilesBytes(const TCachedFiles& files) {
  TWriter w;
  w.Bytes() += kLayout;
  w.Number(files.size());
  for (const auto& [path, cached] : files) WriteFile(w, path, cached);
  w.Number(CheckSum(w.Bytes()));
  return std::move(w.Bytes());
}

bool ReadCachedFilesBytes(std::string_view bytes, TCachedFiles& files) {
  files.clear();
  if (bytes.size() < kLayout.size() + kSumBytes || !bytes.starts_with(kLayout)) return false;
  const std::string_view body = bytes.substr(0, bytes.size() - kSumBytes);
  TReader sum(bytes.substr(body.size()));
  if (sum.Number() != CheckSum(body)) return false;
  TReader r(body.substr(kLayout.size()));
  const std::uint64_t count = r.Number();
  for (std::uint64_t k = 0; k < count && !r.Failed(); ++k)
    if (!ReadFile(r, files)) break;
  if (r.Failed() || !r.AtEnd() || files.size() != count) {
    files.clear();
    return false;
  }
  return true;
}

}  // namespace tw
