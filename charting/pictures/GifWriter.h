#pragma once
// The GIF form of a picture, made by giflib. A picture of at most 256
// colours (a chart drawn without antialiasing) keeps every colour exactly;
// one of more is reduced to 256 by giflib's quantizer.
#include <string>

#include "base/Status.h"
#include "charting/pictures/Picture.h"

namespace tw {

// Replaces bytes with the whole GIF file. An empty picture, or one wider
// or higher than 65,535 pixels, is refused; bytes are empty on any failure.
TStatus EncodeGif(const TPicture& picture, std::string& bytes);

}  // namespace tw
