#include "core/WindowCaption.h"

#include "core/CurrentFile.h"
#include "core/DiscNames.h"
#include "core/PathUtils.h"

namespace tw {

namespace {

// The model's name of a file read from a path is that path's name with "?"
// for what Windows-1252 lacks; the path then spells it whole.
std::string DiscSpelledName(const TCurrentFile& file) {
  if (!file.Path.empty() && ModelNameOfPath(file.Path) == file.Name)
    return FileNameNoExt(file.Path);
  return DiscNameOf(file.Name);
}

}  // namespace

std::string WindowCaption(int kind, const std::string& title) {
  const TCurrentFile& file = Current(kind);
  if (!file.Loaded) return DiscNameOf(title);
  std::string marks;
  if (!file.Saved) marks += "+";
  if (file.Locked) marks += "L";
  std::string caption = DiscNameOf(title) + ": " + DiscSpelledName(file);
  if (!marks.empty()) caption += " (" + marks + ")";
  return caption;
}

}  // namespace tw
