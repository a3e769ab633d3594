/*
 * Turns a report into the bytes of one file format and saves them. ReportFileFormat decides by
 * extension and then mode, ReportFileBytes calls the matching writer, and ExportReport has the
 * whole file in memory before WriteFileSafely is called, so nothing on disc is touched while the
 * report is being converted.
 */
#include "controls/ReportExport.h"

#include "base/Cp1252Table.h"
#include "base/SafeFile.h"
#include "base/TextHelpers.h"
#include "controls/ReportHtmlWriter.h"
#include "controls/ReportRtfWriter.h"
#include "controls/ReportTextWriter.h"

namespace tw {

TReportFileFormat ReportFileFormat(const std::filesystem::path& fileName, int mode) {
  std::string extension = fileName.extension().string();
  for (char& c : extension) c = LowerChar(c);
  if (extension == ".rtf") return TReportFileFormat::Rtf;
  if (extension == ".htm") return TReportFileFormat::Html;
  // The mode counts only from here on, so "a.html" with mode 1 is written as tab-separated text.
  if (mode == 1) return TReportFileFormat::TabSeparated;
  if (mode == 2) return TReportFileFormat::CommaSeparated;
  return TReportFileFormat::FixedWidth;
}

std::string ReportFileBytes(const TReportContent& content, TReportFileFormat format,
                            const TReportExportSettings& settings) {
  switch (format) {
    case TReportFileFormat::Rtf:
      return WriteReportRtf(content, settings);
    case TReportFileFormat::Html:
      // Already UTF-8 from its writer; a second conversion would turn the C2 A3 of "£" into C3 82
      // C2 A3.
      return WriteReportHtml(content, settings.ruleChars);
    case TReportFileFormat::TabSeparated:
      return Utf8OfCp1252(WriteReportText(content, TTextLayout::TabSeparated, settings.todayText));
    case TReportFileFormat::CommaSeparated:
      return Utf8OfCp1252(
          WriteReportText(content, TTextLayout::CommaSeparated, settings.todayText));
    default:
      return Utf8OfCp1252(WriteReportText(content, TTextLayout::FixedWidth, settings.todayText));
  }
}

TStatus ExportReport(const TReportContent& content, int mode, const std::filesystem::path& fileName,
                     const TReportExportSettings& settings) {
  const TReportFileFormat format = ReportFileFormat(fileName, mode);
  return WriteFileSafely(fileName, ReportFileBytes(content, format, settings));
}

}  // namespace tw
