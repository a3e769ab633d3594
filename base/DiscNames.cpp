#include "base/DiscNames.h"

#include "base/Cp1252Table.h"
#include "base/PathUtils.h"
#include "base/Utf8Char.h"

namespace tw {

namespace {

// Each character through the table; one without a byte (or bytes that are
// no UTF-8) becomes `missing`, or fails the whole name when there is none.
std::optional<std::string> Cp1252Name(std::string_view discName, std::optional<char> missing) {
  std::string name;
  name.reserve(discName.size());
  for (std::size_t at = 0; at < discName.size();) {
    const TUtf8Char decoded = DecodeUtf8At(discName, at);
    const std::optional<unsigned char> byte =
        decoded.Valid ? Cp1252ByteOf(decoded.CodePoint) : std::nullopt;
    if (!byte && !missing) return std::nullopt;
    name.push_back(byte ? static_cast<char>(*byte) : *missing);
    at += decoded.Length;
  }
  return name;
}

}  // namespace

std::string DiscNameOf(std::string_view fileName) { return Utf8OfCp1252(fileName); }

std::optional<std::string> DataFileNameOf(std::string_view discName) {
  return Cp1252Name(discName, std::nullopt);
}

std::string ShownDiscName(std::string_view discName) { return *Cp1252Name(discName, '?'); }

std::string ModelNameOfPath(std::string_view path) { return ShownDiscName(FileNameNoExt(path)); }

std::string DiscSpelledName(std::string_view path, std::string_view modelName) {
  if (!path.empty() && ModelNameOfPath(path) == modelName) return FileNameNoExt(path);
  return DiscNameOf(modelName);
}

}  // namespace tw
