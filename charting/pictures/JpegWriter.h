#pragma once
// The JPEG form of a picture (baseline, quality 90) made by libjpeg.
#include <string>

#include "base/Status.h"
#include "charting/pictures/Picture.h"

namespace tw {

// Replaces bytes with the whole JPEG file. An empty picture is refused; a
// failure of the library gives its own reason ("Maximum supported image
// dimension is 65500 pixels"); bytes are empty on any failure.
TStatus EncodeJpeg(const TPicture& picture, std::string& bytes);

}  // namespace tw
