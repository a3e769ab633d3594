/*
 * Encodes a picture as a GIF in memory: the pixels are first turned into palette indices, exactly
 * if possible and by quantizing otherwise, then giflib compresses them and hands the bytes to
 * AppendBytes. Everything is appended to the caller's string, which EncodeGif empties at the start
 * and again if writing fails.
 */
#include "charting/pictures/GifWriter.h"

#include <gif_lib.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "charting/pictures/Palette.h"

namespace tw {

namespace {

constexpr int kMaxSide = 65535;
constexpr int kMaxColours = 256;

// The colours giflib's quantizer chooses for a picture of more than 256.
TStatus Quantize(const TPicture& picture, TIndexedPicture& out) {
  // Widened before multiplying, as 65,535 * 65,535 does not fit an int. The quantizer wants the
  // three colours in separate planes, so the interleaved pixels are split.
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
  // Passed by address: the most colours allowed going in, the number in the palette coming out,
  // which bounds the loop below.
  int size = kMaxColours;
  std::vector<GifColorType> palette(kMaxColours);
  // Sized beforehand because giflib writes one index per pixel straight into it.
  out.Pixels.assign(count, 0);
  if (GifQuantizeBuffer(static_cast<unsigned>(picture.Width()),
                        static_cast<unsigned>(picture.Height()), &size, red.data(), green.data(),
                        blue.data(), out.Pixels.data(), palette.data()) == GIF_ERROR)
    return TStatus::Of(StatusCode::IoError, "the GIF picture's colours could not be reduced");
  out.Palette.clear();
  for (int c = 0; c < size; ++c)
    out.Palette.push_back({palette[c].Red, palette[c].Green, palette[c].Blue});
  return TStatus::Ok();
}

// giflib's output: appends to the std::string given as its user data. A
// failure is reported to giflib as nothing written, never thrown through it.
int AppendBytes(GifFileType* gif, const GifByteType* data, int size) {
  try {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), size);
    return size;
  } catch (...) {
    // A count other than size makes giflib report a failed write, which comes back through
    // PutImage or the close.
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
TColourMap ColourMap(const std::vector<TRgb>& palette) {
  // Five colours need 3 bits and so a table of 8 entries; GifMakeMapObject refuses a size that is
  // not a power of two.
  std::vector<GifColorType> colours(1u << GifBitSize(static_cast<int>(palette.size())));
  for (std::size_t i = 0; i < palette.size(); ++i)
    colours[i] = {palette[i].Red, palette[i].Green, palette[i].Blue};
  // giflib copies the entries, so the local vector may go; the deleter frees the copy.
  return {GifMakeMapObject(static_cast<int>(colours.size()), colours.data()), &GifFreeMapObject};
}

bool PutImage(GifFileType* gif, const TPicture& picture, const ColorMapObject& map,
              TIndexedPicture& indexed) {
  const int width = picture.Width();
  const int height = picture.Height();
  // The order is fixed by the format: screen with the global colour table, image descriptor, then
  // the rows from the top. The null map makes the image use the global table.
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
TStatus Write(const TPicture& picture, TIndexedPicture& indexed, std::string& bytes) {
  const TColourMap map = ColourMap(indexed.Palette);
  if (!map) return GifFailure(E_GIF_ERR_NOT_ENOUGH_MEM);
  int error = 0;
  // giflib keeps the address of bytes as its user data, so the string must stay in place until the
  // file is closed.
  GifFileType* gif = EGifOpen(&bytes, AppendBytes, &error);
  if (!gif) return GifFailure(error);
  const bool put = PutImage(gif, picture, *map, indexed);
  // Read before closing, which frees gif.
  if (!put) error = gif->Error;
  int closeError = 0;
  const bool closed = EGifCloseFile(gif, &closeError) == GIF_OK;
  // A failed image is reported ahead of a failed close, being the earlier cause. Closing writes
  // the trailer, so its failure also means an incomplete file.
  if (!put) return GifFailure(error);
  if (!closed) return GifFailure(closeError);
  return TStatus::Ok();
}

}  // namespace

TStatus EncodeGif(const TPicture& picture, std::string& bytes) {
  bytes.clear();
  if (picture.Empty()) return TStatus::Of(StatusCode::Refused, "the picture is empty");
  // GIF stores width and height in 16 bits.
  if (picture.Width() > kMaxSide || picture.Height() > kMaxSide)
    return TStatus::Of(StatusCode::Refused, "the picture is too large for a GIF file");
  TIndexedPicture indexed;
  if (!IndexColours(picture, indexed)) {
    // Nothing has been written at this point, so bytes are still empty on this return.
    if (TStatus status = Quantize(picture, indexed); !status.ok()) return status;
  }
  TStatus status = Write(picture, indexed, bytes);
  // giflib may have appended part of the file before failing.
  if (!status.ok()) bytes.clear();
  return status;
}

}  // namespace tw
