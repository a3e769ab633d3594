#pragma once
// The PNG form of a picture: 8-bit truecolour, not interlaced, the image
// data as one zlib stream.
#include <string>

#include "charting/pictures/Picture.h"
#include "core/Status.h"

namespace tw {

// Replaces bytes with the whole PNG file. An empty picture is refused;
// bytes are empty on any failure.
TStatus EncodePng(const TPicture& picture, std::string& bytes);

}  // namespace tw
