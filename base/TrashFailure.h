#pragma once
// The one message for a file that could not go to the trash, wherever the
// user asked for the delete: the file's name, that it was kept, and the
// system's reason.
#include <string>

#include "base/Status.h"

namespace tw {

// Shows "Cannot Delete File" through the UI port.
void TellTrashFailure(const std::string& path, const TStatus& why);

}  // namespace tw
