#pragma once
// File masks and filter texts of the file dialogs. Masks are matched
// without regard to case (through the program's one name comparison), so
// "*.ac7" lists Smith.AC7 as well as smith.ac7.
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// True when the name matches the mask: "*" stands for any run of
// characters, "?" for one; a mask of parts separated by ";" matches when
// one part does. "*.*" matches every name, one without a "." too.
bool MatchesMask(std::string_view name, std::string_view mask);

// One entry of a filter text.
struct TFileFilter {
  std::string description;  // "Portfolio file  (*.ac7)"
  std::string mask;         // "*.ac7"
};

// The entries of a filter text: description and mask pairs separated by
// "|" ("Portfolio file  (*.ac7)|*.ac7|Any file (*.*)|*.*"). A trailing "|"
// and a description without a mask are passed over.
std::vector<TFileFilter> ParseFilter(std::string_view filter);

// The index of the entry whose mask equals the mask without regard to
// case; the last entry when none does; -1 for no entries.
int FilterIndexOfMask(const std::vector<TFileFilter>& filters, std::string_view mask);

// The extension a mask lists, with its point: ".ac7" for "*.ac7", ".*" for
// "*.*"; empty for a mask without a point.
std::string MaskExtension(std::string_view mask);

// The mask of the files offered while a name is typed: without a ".", the
// text + "*" + the list extension; with one, the part before it + the list
// extension, or the text itself when that does not contain the text.
std::string TypedNameMask(std::string_view typed, std::string_view listExtension);

// The typed name as the Open File dialog's OK looks for it: "." + the
// kind's extension appended when it has no ".".
std::string WithExtension(std::string_view typed, std::string_view kindExtension);

// A typed name with a "*" is a mask to list, not a file to open.
inline bool IsMaskText(std::string_view text) { return text.find('*') != std::string_view::npos; }

}  // namespace tw
