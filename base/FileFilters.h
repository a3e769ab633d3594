#pragma once
// The filters that file dialogs offer for each file kind, as pairs of a
// text and a pattern separated by "|".
#include <string>

namespace tw {

// Kind name + " file (*.ext)|*.ext"; other windows use it for their own
// file dialogs.
std::string FileKindFilter(int kind);
// "Any file  (*.*)|*.*".
std::string AnyFileFilter();
// The Open dialog's filter of a kind 1..5: the kind's current, backup and
// older files, then any file.
std::string OpenFileFilter(int kind);
// The Save As dialog's filter of a kind 1..5: the kind's files, then any file.
std::string SaveAsFilter(int kind);

}  // namespace tw
