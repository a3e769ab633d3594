/*
 * Chooses a format from a file name's extension, has that format's writer encode the picture in
 * memory, and hands the finished bytes to WriteFileSafely. A refused name or a failed encoding
 * returns before that call, so the target file is not touched.
 */
#include "charting/pictures/PictureFile.h"

#include "base/SafeFile.h"
#include "base/TextHelpers.h"
#include "charting/pictures/BmpWriter.h"
#include "charting/pictures/GifWriter.h"
#include "charting/pictures/JpegWriter.h"
#include "charting/pictures/PngWriter.h"

namespace tw {

std::optional<TPictureFormat> PictureFormatOf(const std::filesystem::path& file) {
  // Only the last extension counts, and it keeps its dot: "chart.old.PNG" gives ".PNG", then
  // ".png". A file named just ".png" has no extension and yields nothing.
  std::string extension = file.extension().string();
  for (char& c : extension) c = LowerChar(c);
  if (extension == ".png") return TPictureFormat::Png;
  if (extension == ".gif") return TPictureFormat::Gif;
  if (extension == ".jpg" || extension == ".jpeg") return TPictureFormat::Jpeg;
  if (extension == ".bmp") return TPictureFormat::Bmp;
  return std::nullopt;
}

TStatus EncodePicture(const TPicture& picture, TPictureFormat format, std::string& bytes) {
  switch (format) {
    case TPictureFormat::Png:
      return EncodePng(picture, bytes);
    case TPictureFormat::Gif:
      return EncodeGif(picture, bytes);
    case TPictureFormat::Jpeg:
      return EncodeJpeg(picture, bytes);
    case TPictureFormat::Bmp:
      // A bitmap shares the return after the switch, so a status is returned whatever the format.
      break;
  }
  return EncodeBmp(picture, bytes);
}

TStatus SavePicture(const std::filesystem::path& file, const TPicture& picture) {
  const std::optional<TPictureFormat> format = PictureFormatOf(file);
  if (!format)
    return TStatus::Of(StatusCode::Refused,
                       "a picture is saved as a PNG (.png), GIF (.gif), JPEG (.jpg or .jpeg) "
                       "or bitmap (.bmp) file; give the file name one of these extensions");
  std::string bytes;
  if (TStatus status = EncodePicture(picture, *format, bytes); !status.ok()) return status;
  return WriteFileSafely(file, bytes);
}

}  // namespace tw
