#pragma once
// Golden pictures of the chart canvas. A drawing with text is compared
// with a stored PNG in tests/data/charting allowing no pixel difference;
// when it differs (or no PNG is stored yet) the picture drawn is written
// beside the expected one as <name>.actual.png for a look by eye. Text
// must be drawn in DejaVu Sans (fonts-dejavu-core), or the comparison
// fails saying so instead of comparing another font's glyphs. A drawing
// without text is pinned by a checksum of its pixels instead.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/TestFiles.h"

namespace tw::test {

inline constexpr const char* kGoldenFontFamily = "DejaVu Sans";

// FNV-1a over the size and then the red, green and blue bytes of every
// pixel, row by row.
inline uint64_t PixelChecksum(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](uint32_t byte) {
    hash ^= byte & 0xFF;
    hash *= 1099511628211ull;
  };
  for (int v : {image.width(), image.height()})
    for (int shift = 0; shift < 32; shift += 8) mix(static_cast<uint32_t>(v) >> shift);
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      for (uint32_t byte :
           {uint32_t(qRed(row[x])), uint32_t(qGreen(row[x])), uint32_t(qBlue(row[x]))})
        mix(byte);
  }
  return hash;
}

inline testing::AssertionResult DrawnInGoldenFont(const QFont& font) {
  const QString resolved = QFontInfo(font).family();
  if (resolved == kGoldenFontFamily) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "the text font resolved to \"" << resolved.toStdString() << "\", not \""
         << kGoldenFontFamily << "\"; install fonts-dejavu-core (scripts/install-deps)";
}

// Compares picture with tests/data/charting/<name>.png; textFont is the
// font the picture's text was drawn in, nullptr for a picture without text.
inline void ExpectMatchesGolden(const QImage& picture, const std::string& name,
                                const QFont* textFont) {
  if (textFont) {
    ASSERT_TRUE(DrawnInGoldenFont(*textFont)) << name;
  }
  const std::filesystem::path expectedPath = FixturePath("charting/" + name + ".png");
  const std::filesystem::path actualPath = FixturePath("charting/" + name + ".actual.png");
  const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
  const QImage expected =
      QImage(QString::fromStdString(expectedPath.string())).convertToFormat(QImage::Format_RGB32);

  std::string difference;
  if (expected.isNull()) {
    difference = "no golden picture " + expectedPath.string();
  } else if (expected.size() != actual.size()) {
    difference = "the size differs from " + expectedPath.string();
  } else {
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y)
      for (int x = 0; x < actual.width(); ++x)
        if ((actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF)) {
          if (differing++ == 0)
            difference = "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    if (differing > 0) difference = std::to_string(differing) + " pixels differ, " + difference;
  }
  if (difference.empty()) {
    std::error_code ignored;
    std::filesystem::remove(actualPath, ignored);
    return;
  }
  const bool saved = actual.save(QString::fromStdString(actualPath.string()));
  ADD_FAILURE() << name << ": " << difference << "; the picture drawn is "
                << (saved ? actualPath.string() : "not saved (the folder is not writable)");
}

// Whether a pixel is clearly a colour rather than a grey.
inline bool IsColoured(QRgb p) {
  return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 40;
}

}  // namespace tw::test
