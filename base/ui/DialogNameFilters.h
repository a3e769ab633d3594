#pragma once
// File dialog filters as the model writes them, "text|pattern|text|pattern"
// with patterns separated by ";", made into Qt's "text (pattern pattern)".
// A text's own bracketed pattern is replaced by the real one, and "*.*"
// becomes "*", so that "any file" also lists files without an extension.
#include <QStringList>
#include <string>

namespace tw {

QStringList DialogNameFilters(const std::string& filter);

// The extension (without the dot) of a filter of one extension, as in
// "Rich text file (*.rtf)"; empty for any other filter.
QString FilterExtension(const QString& nameFilter);
// The first filter of that one extension; empty when there is none.
QString FilterOfExtension(const QStringList& nameFilters, const QString& extension);

}  // namespace tw
