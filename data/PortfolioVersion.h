#pragma once
// Which version of the Portfolio file a reader is reading: the version
// number of the tag on line 1 and the revision letter on line 2, which
// gates the fields added within a version.
#include <string>
#include <string_view>

namespace tw {

struct TPortfolioVersion {
  int Number = 7;
  std::string Revision;  // empty before version 5

  // A field added in a later revision is there only when the file's letter
  // is greater than the letter before it.
  // Compared as strings are, byte by byte without sign, without a call:
  // records ask it field by field.
  bool RevisionAbove(char letter) const {
    if (Revision.empty()) return false;
    const auto first = static_cast<unsigned char>(Revision[0]);
    const auto other = static_cast<unsigned char>(letter);
    return first != other ? first > other : Revision.size() > 1;
  }
};

// True for the tags of Portfolio files ("acc", "ac2", "ac4" to "ac7"), in
// any case. The tags of other kinds of file are not.
bool IsPortfolioTag(std::string_view tag);

}  // namespace tw
