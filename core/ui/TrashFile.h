#pragma once
// Deleting a user's file means moving it to the desktop's trash, from
// where it can be brought back.
#include <QString>

namespace tw {

// Moves the file to the trash, making the user's trash folder first when
// it does not exist yet. False (and the file left where it was) when the
// move fails; error then tells why.
bool MoveFileToTrash(const QString& path, QString* error = nullptr);

}  // namespace tw
