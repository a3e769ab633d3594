/*
 * Composes the caption from the kind's current file; the early return leaves out name and marks
 * while none is loaded. Modified comes before locked, giving "(+L)".
 */
#include "base/WindowCaption.h"

#include "base/CurrentFile.h"
#include "base/DiscNames.h"

namespace tw {

std::string WindowCaption(int kind, const std::string& title) {
  const TCurrentFile& file = Current(kind);
  if (!file.Loaded) return DiscNameOf(title);
  std::string marks;
  if (!file.Saved) marks += "+";
  if (file.Locked) marks += "L";
  std::string caption = DiscNameOf(title) + ": " + DiscSpelledName(file.Path, file.Name);
  if (!marks.empty()) caption += " (" + marks + ")";
  return caption;
}

}  // namespace tw
