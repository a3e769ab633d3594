#pragma once
// Whether a report printed to a PDF file reached the disc whole. The PDF
// writer of the class library writes straight into the file and reports no
// failure of its writes (after one it writes nothing more, even into the
// files of later jobs), so a disc that fills up during a job leaves a file
// cut short that only its missing end mark tells.
#include <filesystem>

#include "base/Status.h"

namespace tw {

// Ok when the file ends with the PDF end mark ("%%EOF", then at most line
// ends and spaces). Otherwise why: the disc is full (DiscFull) when its
// folder has no room left, else the file ends early; or the reason the
// file cannot be read.
TStatus CheckPrintedPdf(const std::filesystem::path& path);

}  // namespace tw
