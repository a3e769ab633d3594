#pragma once
// A chart screen printed, or saved as a picture file, in one operation.
#include <filesystem>

#include "base/Status.h"
#include "charting/pictures/ScreenPicture.h"

namespace tw {

// An empty file name prints copies on the current printer, in landscape
// when the chart print setting Landscape is 1, with the printing-progress
// box; a print is monochrome as PrintsMonochrome says. Any other name
// saves one picture file in the form its extension chooses, always in
// colour. The status says why nothing, or not all, was done; a print the
// user cancelled is no failure.
TStatus PrintOrSavePicture(const std::filesystem::path& file, int copies,
                           const TScreenRender& render);

}  // namespace tw
