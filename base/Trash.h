#pragma once
// Deleting a user's file means moving it to the desktop's trash (the
// freedesktop.org layout), from where the file manager can bring it back.
//
// A file name is bytes, whatever its encoding: a name written in Latin-1
// by an older program goes to the trash as it is and its information file
// records those bytes (percent-encoded).
#include <filesystem>

#include "base/Status.h"

namespace tw {

// Moves the file (or symbolic link) to the user's trash ($XDG_DATA_HOME/
// Trash, made when missing), or for a file on another disc to that disc's
// own trash folder. The trashed file keeps its name unless the trash holds
// one of that name already. On failure the file is where it was, no
// information file is left, and the status tells why.
TStatus MoveToTrash(const std::filesystem::path& file);

}  // namespace tw
