#include "charting/pictures/PngWriter.h"

#include <zlib.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace tw {

namespace {

// A chunk's length field holds at most this many bytes.
constexpr std::size_t kMaxChunkData = 0x7FFFFFFF;

// Charts are flat colours and straight lines: the Up filter turns every
// row that repeats the row above into zeros, and zlib's fastest level
// already finds the long runs that leaves, at a fraction of the default
// level's time.
constexpr int kLevel = 1;
constexpr std::uint8_t kFilterUp = 2;

void PutBigEndian(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value >> 24);
  out += static_cast<char>(value >> 16);
  out += static_cast<char>(value >> 8);
  out += static_cast<char>(value);
}

void PutChunk(std::string& out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
  PutBigEndian(out, static_cast<std::uint32_t>(size));
  const std::size_t typeAt = out.size();
  out.append(type, 4);
  if (size > 0) out.append(reinterpret_cast<const char*>(data), size);
  const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeAt);
  PutBigEndian(out, static_cast<std::uint32_t>(crc32_z(0, checked, size + 4)));
}

// Each row with its filter byte in front, as the image data's stream holds it.
std::vector<std::uint8_t> FilteredRows(const TPicture& picture) {
  const std::size_t rowBytes = static_cast<std::size_t>(picture.Width()) * 3;
  std::vector<std::uint8_t> rows((rowBytes + 1) * picture.Height());
  std::uint8_t* out = rows.data();
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* row = picture.Row(y);
    // The row above the first is taken as zeros.
    const std::uint8_t* above = y > 0 ? picture.Row(y - 1) : nullptr;
    *out++ = kFilterUp;
    for (std::size_t i = 0; i < rowBytes; ++i)
      *out++ = static_cast<std::uint8_t>(row[i] - (above ? above[i] : 0));
  }
  return rows;
}

TStatus Compress(const std::vector<std::uint8_t>& raw, std::vector<std::uint8_t>& packed) {
  z_stream stream{};
  if (deflateInit(&stream, kLevel) != Z_OK)
    return TStatus::Of(StatusCode::IoError, "the picture could not be compressed");
  packed.resize(deflateBound(&stream, raw.size()));
  stream.next_in = const_cast<Bytef*>(raw.data());
  stream.avail_in = static_cast<uInt>(raw.size());
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  const int result = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END)
    return TStatus::Of(StatusCode::IoError, "the picture could not be compressed");
  return TStatus::Ok();
}

}  // namespace

TStatus EncodePng(const TPicture& picture, std::string& bytes) {
  bytes.clear();
  if (picture.Empty()) return TStatus::Of(StatusCode::Refused, "the picture is empty");
  const std::size_t rawSize =
      (static_cast<std::size_t>(picture.Width()) * 3 + 1) * picture.Height();
  // One deflate call takes at most 4 GiB in and out.
  if (rawSize > std::numeric_limits<uInt>::max() / 2)
    return TStatus::Of(StatusCode::Refused, "the picture is too large for a PNG file");

  std::vector<std::uint8_t> packed;
  if (TStatus status = Compress(FilteredRows(picture), packed); !status.ok()) return status;
  if (packed.size() > kMaxChunkData)
    return TStatus::Of(StatusCode::Refused, "the picture is too large for a PNG file");

  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(picture.Width()));
  PutBigEndian(header, static_cast<std::uint32_t>(picture.Height()));
  // Bit depth 8, colour type 2 (truecolour), deflate, adaptive filters,
  // no interlace.
  header += std::string("\x08\x02\x00\x00\x00", 5);

  bytes.reserve(packed.size() + 64);
  bytes.append("\x89PNG\r\n\x1a\n", 8);
  PutChunk(bytes, "IHDR", reinterpret_cast<const std::uint8_t*>(header.data()), header.size());
  PutChunk(bytes, "IDAT", packed.data(), packed.size());
  PutChunk(bytes, "IEND", nullptr, 0);
  return TStatus::Ok();
}

}  // namespace tw
