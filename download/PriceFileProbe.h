#pragma once
// Whether a file handed to the program is a price file of a data source:
// the entries it gives read as that source's close-price file.
#include <filesystem>

namespace tw {

// 0 when it gives none or cannot be read. Reading leaves the source's
// record as it was.
int PriceFileEntries(const std::filesystem::path& path, int source);

}  // namespace tw
