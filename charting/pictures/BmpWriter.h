#pragma once
// The Windows bitmap form of a picture: 24 bits a pixel, uncompressed,
// rows from the bottom, each padded to a multiple of 4 bytes.
#include <string>

#include "base/Status.h"
#include "charting/pictures/Picture.h"

namespace tw {

// Replaces bytes with the whole bitmap file. An empty picture, or one
// whose file would pass 4 GiB, is refused; bytes are empty then.
TStatus EncodeBmp(const TPicture& picture, std::string& bytes);

}  // namespace tw
