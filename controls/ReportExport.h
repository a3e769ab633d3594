#pragma once
// Saving a report to a file. The file's extension picks the format: ".rtf"
// rich text and ".htm" HTML, in any case; any other name gets text in the
// layout of the mode (0 fixed width, 1 tab-separated, 2 comma-separated).
// The files are for other programs, so text and HTML are UTF-8, the
// system's own encoding; rich text keeps its escapes of the code page.
#include <filesystem>
#include <string>

#include "base/Status.h"
#include "controls/ReportContent.h"
#include "controls/ReportExportSettings.h"

namespace tw {

enum class TReportFileFormat { FixedWidth, TabSeparated, CommaSeparated, Html, Rtf };

TReportFileFormat ReportFileFormat(const std::filesystem::path& fileName, int mode);

// The bytes of the whole file.
std::string ReportFileBytes(const TReportContent& content, TReportFileFormat format,
                            const TReportExportSettings& settings);

// Writes the file through a temporary file, so a failed save leaves no
// partial file and an older file of that name as it was. On failure the
// status tells why (DiscFull when the disc is full).
TStatus ExportReport(const TReportContent& content, int mode, const std::filesystem::path& fileName,
                     const TReportExportSettings& settings);

}  // namespace tw
