#pragma once
// Pictures of widgets for a look by eye: PNG files in the folder named by
// TW_CONTROLS_PICTURES, else in a temporary folder that goes away with the
// test.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <cstdlib>
#include <filesystem>

#include "support/TestFiles.h"

namespace tw::test {

class PictureFolder {
 public:
  std::filesystem::path Path() const {
    const char* named = std::getenv("TW_CONTROLS_PICTURES");
    if (!named) return temp_.path();
    std::filesystem::create_directories(named);
    return named;
  }

  // Saves the picture and checks that it shows something: a blank or
  // single-coloured window would be a window that failed to draw.
  void Save(const QImage& image, const char* name) const {
    const std::filesystem::path path = Path() / name;
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()))) << name;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 4) << name;
  }

 private:
  TempDir temp_;
};

}  // namespace tw::test
