#pragma once
// The PNG form of a picture: 8 bits a sample, not interlaced, the image
// data as one zlib stream. A picture of at most 256 colours (a chart drawn
// without antialiasing) is stored with a palette, one byte a pixel; one of
// more as truecolour. Both keep every pixel exactly.
#include <string>

#include "base/Status.h"
#include "charting/pictures/Picture.h"

namespace tw {

// Replaces bytes with the whole PNG file. An empty picture is refused;
// bytes are empty on any failure.
TStatus EncodePng(const TPicture& picture, std::string& bytes);

}  // namespace tw
