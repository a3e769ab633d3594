#pragma once
// The list of web pages that the editions with a web-page feature keep.
// This edition creates it empty and nothing fills it; it stays so that the
// program's start-up and shutdown keep their shape across editions.
#include <string>
#include <vector>

namespace tw {

struct TWebPageList {
  std::vector<std::string> Pages;  // in the order added, never sorted
  bool Loaded = false;
  bool Modified = false;
};

// The one instance, made at start-up and gone at exit.
inline TWebPageList WebPageList;

}  // namespace tw
