#pragma once
// The shared title font of the About boxes' headings, as a widget font.
#include <QFont>

namespace tw {

QFont TitleQFont(const QFont& base);

}  // namespace tw
