// The picture writers' files as another program reads them: Qt's own PNG,
// GIF and JPEG readers decode them back to the source's pixels.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <cstdlib>
#include <string>

#include "charting/pictures/GifWriter.h"
#include "charting/pictures/JpegWriter.h"
#include "charting/pictures/PngWriter.h"
#include "support/ChartPicture.h"

namespace tw {
namespace {

using TEncoder = TStatus (*)(const TPicture&, std::string&);

QImage Decode(TEncoder encoder, const TPicture& picture, const char* format) {
  std::string bytes;
  const TStatus status = encoder(picture, bytes);
  EXPECT_TRUE(status.ok()) << status.Describe();
  return QImage::fromData(QByteArray::fromStdString(bytes), format)
      .convertToFormat(QImage::Format_RGB32);
}

// Every pixel a different colour, so that a swapped channel, a row in the
// wrong place or a pixel shifted at a row's end shows.
TPicture Distinct(int width, int height) {
  TPicture picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.SetPixel(
          x, y,
          {static_cast<std::uint8_t>(10 + x * 7), static_cast<std::uint8_t>(200 - y * 5),
           static_cast<std::uint8_t>(x * 13 + y * 3)});
  return picture;
}

// The largest difference of any channel of any pixel, and their mean.
struct TDifference {
  int Largest = 0;
  double Mean = 0;
};

TDifference Compare(const QImage& image, const TPicture& picture) {
  TDifference difference;
  if (image.width() != picture.Width() || image.height() != picture.Height()) {
    ADD_FAILURE() << "read as " << image.width() << " x " << image.height();
    difference.Largest = 255;
    return difference;
  }
  double sum = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const QRgb read = image.pixel(x, y);
      const TRgb source = picture.Pixel(x, y);
      for (const int d :
           {qRed(read) - source.Red, qGreen(read) - source.Green, qBlue(read) - source.Blue}) {
        difference.Largest = std::max(difference.Largest, std::abs(d));
        sum += std::abs(d);
      }
    }
  difference.Mean = sum / (3.0 * picture.Width() * picture.Height());
  return difference;
}

// 1 × 1, an odd width, the most colours a GIF holds exactly (256) and a
// whole chart of the chart colours and their tints.
constexpr int kSamples = 4;
const TPicture& Sample(int i) {
  static const TPicture samples[kSamples] = {Distinct(1, 1), Distinct(7, 3), Distinct(16, 16),
                                             test::ChartPicture(1000, 700)};
  return samples[i];
}

std::string NameOf(const TPicture& picture) {
  return std::to_string(picture.Width()) + " x " + std::to_string(picture.Height());
}

// 64 × 64 pixels of 4,096 colours: a smooth blend, as a photograph in a
// chart's logo would have.
TPicture Blend() {
  TPicture blend(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      blend.SetPixel(x, y,
                     {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                      static_cast<std::uint8_t>(255 - (x + y) * 2)});
  return blend;
}

TEST(PictureReaders, PngReadsBackExactlyWithAPaletteOrInTruecolour) {
  for (int i = 0; i < kSamples; ++i) {
    SCOPED_TRACE(NameOf(Sample(i)));
    EXPECT_EQ(Compare(Decode(EncodePng, Sample(i), "PNG"), Sample(i)).Largest, 0);
  }
  EXPECT_EQ(Compare(Decode(EncodePng, Blend(), "PNG"), Blend()).Largest, 0);
}

TEST(PictureReaders, GifOfUpTo256ColoursReadsBackExactly) {
  for (int i = 0; i < kSamples; ++i) {
    SCOPED_TRACE(NameOf(Sample(i)));
    EXPECT_EQ(Compare(Decode(EncodeGif, Sample(i), "GIF"), Sample(i)).Largest, 0);
  }
}

// Lossy, but a line one pixel wide keeps its colour: with the colour
// sampled at half resolution the chart's thin red lines come back over
// 200 off, and the mean doubles.
TEST(PictureReaders, JpegReadsBackWithinASmallTolerance) {
  for (int i = 0; i < kSamples; ++i) {
    SCOPED_TRACE(NameOf(Sample(i)));
    const TDifference difference = Compare(Decode(EncodeJpeg, Sample(i), "JPEG"), Sample(i));
    EXPECT_LE(difference.Largest, 80);
    EXPECT_LE(difference.Mean, 2.0);
  }
}

TEST(PictureReaders, AGifOfMoreThan256ColoursReadsBackAsTheNearestColours) {
  const TDifference difference = Compare(Decode(EncodeGif, Blend(), "GIF"), Blend());
  // giflib's quantizer works on 5 bits a channel; a palette out of step
  // with its indexes is off by a hundred or more.
  EXPECT_LE(difference.Largest, 64);
  EXPECT_LE(difference.Mean, 10.0);
}

}  // namespace
}  // namespace tw
