#include "core/WindowCaption.h"

#include "core/Globals.h"

namespace tw {

std::string WindowCaption(int kind, const std::string& title) {
  if (!IsFileKind(kind) || !CurrentLoaded[kind]) return title;
  std::string marks;
  if (!CurrentSaved[kind]) marks += "+";
  if (CurrentLocked[kind]) marks += "L";
  std::string caption = title + ": " + CurrentName[kind];
  if (!marks.empty()) caption += " (" + marks + ")";
  return caption;
}

}  // namespace tw
