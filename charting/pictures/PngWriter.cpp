#include "charting/pictures/PngWriter.h"

#include <zlib.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "charting/pictures/Palette.h"

namespace tw {

namespace {

// A chunk's length field holds at most this many bytes.
constexpr std::size_t kMaxChunkData = 0x7FFFFFFF;

// A chart is flat colours and straight lines. The Up filter turns every
// row that repeats the row above into zeros, and zlib's fast levels find
// the long runs that leaves: level 3 packs a full chart screen in about
// two thirds of the default level's time, into a file a fifth larger.
constexpr int kLevel = 3;
constexpr std::uint8_t kFilterUp = 2;

constexpr std::uint8_t kTruecolour = 2;
constexpr std::uint8_t kPaletteColour = 3;

void PutBigEndian(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value >> 24);
  out += static_cast<char>(value >> 16);
  out += static_cast<char>(value >> 8);
  out += static_cast<char>(value);
}

void PutChunk(std::string& out, const char (&type)[5], const std::string& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.append(type, 4);
  out += data;
  const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeAt);
  PutBigEndian(out, static_cast<std::uint32_t>(crc32_z(0, checked, data.size() + 4)));
}

// Each of the rows (consecutive in memory, rowBytes long) with its filter
// byte in front, as the image data's stream holds them.
std::vector<std::uint8_t> FilteredRows(const std::uint8_t* rows, std::size_t rowBytes, int height) {
  std::vector<std::uint8_t> filtered((rowBytes + 1) * height);
  std::uint8_t* out = filtered.data();
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rows + y * rowBytes;
    *out++ = kFilterUp;
    if (y == 0) {  // the row above the first counts as zeros
      out = std::copy(row, row + rowBytes, out);
      continue;
    }
    const std::uint8_t* above = row - rowBytes;
    for (std::size_t i = 0; i < rowBytes; ++i)
      *out++ = static_cast<std::uint8_t>(row[i] - above[i]);
  }
  return filtered;
}

TStatus Compress(const std::vector<std::uint8_t>& raw, std::string& packed) {
  z_stream stream{};
  if (deflateInit(&stream, kLevel) != Z_OK)
    return TStatus::Of(StatusCode::IoError, "the picture could not be compressed");
  packed.resize(deflateBound(&stream, raw.size()));
  stream.next_in = const_cast<Bytef*>(raw.data());
  stream.avail_in = static_cast<uInt>(raw.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int result = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END)
    return TStatus::Of(StatusCode::IoError, "the picture could not be compressed");
  return TStatus::Ok();
}

std::string Header(const TPicture& picture, std::uint8_t colourType) {
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(picture.Width()));
  PutBigEndian(header, static_cast<std::uint32_t>(picture.Height()));
  header += '\x08';  // bits a sample
  header += static_cast<char>(colourType);
  header += std::string(3, '\0');  // deflate, adaptive filters, not interlaced
  return header;
}

std::string PaletteChunk(const std::vector<TRgb>& palette) {
  std::string data;
  for (const TRgb& colour : palette) {
    data += static_cast<char>(colour.Red);
    data += static_cast<char>(colour.Green);
    data += static_cast<char>(colour.Blue);
  }
  return data;
}

}  // namespace

TStatus EncodePng(const TPicture& picture, std::string& bytes) {
  bytes.clear();
  if (picture.Empty()) return TStatus::Of(StatusCode::Refused, "the picture is empty");
  const std::size_t rowBytes = static_cast<std::size_t>(picture.Width()) * 3;
  // One deflate call takes at most 4 GiB in and out.
  if ((rowBytes + 1) * picture.Height() > std::numeric_limits<uInt>::max() / 2)
    return TStatus::Of(StatusCode::Refused, "the picture is too large for a PNG file");

  TIndexedPicture indexed;
  const bool withPalette = IndexColours(picture, indexed);
  const std::vector<std::uint8_t> raw =
      withPalette ? FilteredRows(indexed.Pixels.data(), picture.Width(), picture.Height())
                  : FilteredRows(picture.Row(0), rowBytes, picture.Height());
  std::string packed;
  if (TStatus status = Compress(raw, packed); !status.ok()) return status;
  if (packed.size() > kMaxChunkData)
    return TStatus::Of(StatusCode::Refused, "the picture is too large for a PNG file");

  bytes.reserve(packed.size() + 64 + 3 * indexed.Palette.size());
  bytes.append("\x89PNG\r\n\x1a\n", 8);
  PutChunk(bytes, "IHDR", Header(picture, withPalette ? kPaletteColour : kTruecolour));
  if (withPalette) PutChunk(bytes, "PLTE", PaletteChunk(indexed.Palette));
  PutChunk(bytes, "IDAT", packed);
  PutChunk(bytes, "IEND", {});
  return TStatus::Ok();
}

}  // namespace tw
