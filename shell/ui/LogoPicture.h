#pragma once
// The program's logo, 380 x 120 pixels on white: an emblem of a rising
// price line over a shield, the program's name and its line of purpose.
class QImage;

namespace tw {

constexpr int kLogoWidth = 380;
constexpr int kLogoHeight = 120;

QImage LogoPicture();

}  // namespace tw
