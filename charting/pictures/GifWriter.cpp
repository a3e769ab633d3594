#include "charting/pictures/GifWriter.h"

#include <gif_lib.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tw {

namespace {

constexpr int kMaxSide = 65535;
constexpr int kMaxColours = 256;

// The picture as one palette index a pixel, rows from the top.
struct TIndexed {
  std::vector<GifColorType> Palette;
  std::vector<GifPixelType> Pixels;
};

std::uint32_t Key(const std::uint8_t* p) { return p[0] << 16 | p[1] << 8 | p[2]; }

// The picture's own colours, in the order first met; false when it has
// more than 256.
bool IndexExactly(const TPicture& picture, TIndexed& out) {
  std::unordered_map<std::uint32_t, GifPixelType> indexOf;
  out.Pixels.resize(static_cast<std::size_t>(picture.Width()) * picture.Height());
  GifPixelType* pixel = out.Pixels.data();
  // Neighbouring pixels mostly share a colour: the last one found is
  // tried before the table.
  std::uint32_t lastKey = 0;
  GifPixelType lastIndex = 0;
  bool haveLast = false;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* p = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, p += 3) {
      const std::uint32_t key = Key(p);
      if (!haveLast || key != lastKey) {
        auto [at, added] = indexOf.try_emplace(key, static_cast<GifPixelType>(indexOf.size()));
        if (added) {
          if (indexOf.size() > kMaxColours) return false;
          out.Palette.push_back({p[0], p[1], p[2]});
        }
        lastKey = key;
        lastIndex = at->second;
        haveLast = true;
      }
      *pixel++ = lastIndex;
    }
  }
  return true;
}

TStatus Quantize(const TPicture& picture, TIndexed& out) {
  const std::size_t count = static_cast<std::size_t>(picture.Width()) * picture.Height();
  std::vector<GifByteType> red(count), green(count), blue(count);
  std::size_t i = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* p = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, p += 3, ++i) {
      red[i] = p[0];
      green[i] = p[1];
      blue[i] = p[2];
    }
  }
  int size = kMaxColours;
  out.Palette.assign(kMaxColours, GifColorType{});
  out.Pixels.assign(count, 0);
  if (GifQuantizeBuffer(static_cast<unsigned>(picture.Width()),
                        static_cast<unsigned>(picture.Height()), &size, red.data(), green.data(),
                        blue.data(), out.Pixels.data(), out.Palette.data()) == GIF_ERROR)
    return TStatus::Of(StatusCode::IoError, "the GIF picture's colours could not be reduced");
  out.Palette.resize(static_cast<std::size_t>(size));
  return TStatus::Ok();
}

// giflib's output: appends to the std::string given as its user data. A
// failure is reported to giflib as nothing written, never thrown through it.
int AppendBytes(GifFileType* gif, const GifByteType* data, int size) {
  try {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), size);
    return size;
  } catch (...) {
    return 0;
  }
}

TStatus GifFailure(int error) {
  return TStatus::Of(StatusCode::IoError,
                     std::string("the GIF picture could not be made: ") + GifErrorString(error));
}

using TColourMap = std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)>;

// A colour table holds a power of two entries, at least two; the unused
// ones are black.
TColourMap ColourMap(std::vector<GifColorType> palette) {
  const int size = 1 << GifBitSize(static_cast<int>(palette.size()));
  palette.resize(static_cast<std::size_t>(size), GifColorType{});
  return {GifMakeMapObject(size, palette.data()), &GifFreeMapObject};
}

bool PutImage(GifFileType* gif, const TPicture& picture, const ColorMapObject& map,
              TIndexed& indexed) {
  const int width = picture.Width();
  const int height = picture.Height();
  if (EGifPutScreenDesc(gif, width, height, map.BitsPerPixel, 0, &map) != GIF_OK) return false;
  if (EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) != GIF_OK) return false;
  for (int y = 0; y < height; ++y) {
    GifPixelType* row = indexed.Pixels.data() + static_cast<std::size_t>(y) * width;
    if (EGifPutLine(gif, row, width) != GIF_OK) return false;
  }
  return true;
}

// Writes the screen, one image and the trailer; giflib's file is closed
// (and freed) whatever happens.
TStatus Write(const TPicture& picture, TIndexed& indexed, std::string& bytes) {
  const TColourMap map = ColourMap(indexed.Palette);
  if (!map) return GifFailure(E_GIF_ERR_NOT_ENOUGH_MEM);
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, AppendBytes, &error);
  if (!gif) return GifFailure(error);
  const bool put = PutImage(gif, picture, *map, indexed);
  if (!put) error = gif->Error;
  int closeError = 0;
  const bool closed = EGifCloseFile(gif, &closeError) == GIF_OK;
  if (!put) return GifFailure(error);
  if (!closed) return GifFailure(closeError);
  return TStatus::Ok();
}

}  // namespace

TStatus EncodeGif(const TPicture& picture, std::string& bytes) {
  bytes.clear();
  if (picture.Empty()) return TStatus::Of(StatusCode::Refused, "the picture is empty");
  if (picture.Width() > kMaxSide || picture.Height() > kMaxSide)
    return TStatus::Of(StatusCode::Refused, "the picture is too large for a GIF file");
  TIndexed indexed;
  if (!IndexExactly(picture, indexed)) {
    indexed = {};
    if (TStatus status = Quantize(picture, indexed); !status.ok()) return status;
  }
  TStatus status = Write(picture, indexed, bytes);
  if (!status.ok()) bytes.clear();
  return status;
}

}  // namespace tw
