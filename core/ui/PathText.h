#pragma once
// File paths are bytes in the model and QStrings in the widgets; these
// convert with the file system's own encoding, so any name on the disc
// survives the round trip.
#include <QFile>
#include <QString>
#include <string>

namespace tw {

inline QString PathText(const std::string& bytes) { return QFile::decodeName(bytes.c_str()); }
inline std::string PathBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

}  // namespace tw
