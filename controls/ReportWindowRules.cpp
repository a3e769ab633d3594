/*
 * Reads the program-wide font, colour and margin settings and the current file of a kind, and
 * copies them into a report's content; the caption and identifier are built afresh on each call.
 */
#include "controls/ReportWindowRules.h"

#include "base/CurrentFile.h"
#include "base/WindowCaption.h"
#include "settings/OptPresentation.h"

namespace tw {

std::string ReportWindowCaption(const TReportWindowSpec& spec) {
  return WindowCaption(spec.Kind, spec.Title);
}

std::string ReportIdentifier(int kind) {
  const TCurrentFile& file = Current(kind);
  return file.Name + ": " + file.Description;
}

void ApplyReportOptions(TReportContent& content) {
  content.NormalFont = ReportFont.Name.empty() ? PresetReportFont() : ReportFont;
  content.TitleColor = ReportFonts.TitleColor;
  content.TitleSize = ReportFonts.TitleSize;
  content.TitleUnderline = ReportFonts.Underline;
  content.HeadingColor = ReportFonts.HeadingColor;
  content.ShowCommas = ReportMargins.ShowCommas;
}

void StampForOutput(TReportContent& content, int kind) {
  content.ShowDateToday = ReportMargins.DateHeader;
  content.ShowIdentifier = ReportMargins.FileHeader;
  // Filled in even while FileHeader is off; the text writer prints it under ShowIdentifier alone.
  content.Identifier = ReportIdentifier(kind);
}

}  // namespace tw
