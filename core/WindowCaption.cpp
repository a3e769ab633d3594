#include "core/WindowCaption.h"

#include "core/CurrentFile.h"

namespace tw {

std::string WindowCaption(int kind, const std::string& title) {
  const TCurrentFile& file = Current(kind);
  if (!file.Loaded) return title;
  std::string marks;
  if (!file.Saved) marks += "+";
  if (file.Locked) marks += "L";
  std::string caption = title + ": " + file.Name;
  if (!marks.empty()) caption += " (" + marks + ")";
  return caption;
}

}  // namespace tw
