/*
 * Splits a model filter at its bars into pairs of text and pattern, rebuilds each pair in Qt's
 * form, and finds a rebuilt filter again by its single extension.
 */
#include "base/ui/DialogNameFilters.h"

#include <QRegularExpression>

#include "base/ui/Cp1252.h"

namespace tw {

namespace {

QString QtPatterns(const QString& patterns) {
  QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  for (QString& pattern : list) {
    pattern = pattern.trimmed();
    // So "*.txt; *.*" comes out as "*.txt *".
    if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
  }
  return list.join(QLatin1Char(' '));
}

QString TextWithoutPattern(QString text) {
  const int bracket = text.lastIndexOf(QLatin1Char('('));
  // Only a bracket that ends the text is cut: "Text (*.txt)" gives "Text", while "A (b) c" stays
  // whole.
  if (bracket >= 0 && text.trimmed().endsWith(QLatin1Char(')'))) text.truncate(bracket);
  return text.trimmed();
}

}  // namespace

QStringList DialogNameFilters(const std::string& filter) {
  const QStringList parts = FromCp1252(filter).split(QLatin1Char('|'));
  QStringList filters;
  // A last text with no pattern after it is dropped.
  for (int i = 0; i + 1 < parts.size(); i += 2)
    filters << TextWithoutPattern(parts[i]) + QStringLiteral(" (") + QtPatterns(parts[i + 1]) +
                   QLatin1Char(')');
  return filters;
}

QString FilterExtension(const QString& nameFilter) {
  static const QRegularExpression oneExtension(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
  const QRegularExpressionMatch match = oneExtension.match(nameFilter);
  return match.hasMatch() ? match.captured(1) : QString();
}

QString FilterOfExtension(const QStringList& nameFilters, const QString& extension) {
  // An empty extension must match nothing, or it would equal the empty result FilterExtension
  // gives for "All (*)".
  for (const QString& filter : nameFilters)
    if (!extension.isEmpty() &&
        FilterExtension(filter).compare(extension, Qt::CaseInsensitive) == 0)
      return filter;
  return {};
}

}  // namespace tw
