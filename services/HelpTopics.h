#pragma once
// The help pages: every help context the program shows, each with its page
// in the help folder (HelpPath). A window or dialog that brings a context
// of its own adds its row to the table in HelpTopics.cpp.
#include <string_view>
#include <vector>

namespace tw {

inline constexpr std::string_view kHelpContentsPage = "contents.htm";
inline constexpr std::string_view kHelpIndexPage = "index.htm";

struct THelpTopic {
  int Context;
  std::string_view Page;  // file name in the help folder
};

// The whole table, in context order; each context once.
const std::vector<THelpTopic>& HelpTopics();

// The page of a context; the contents page for a context the table lacks.
std::string_view HelpPageOf(int context);

}  // namespace tw
