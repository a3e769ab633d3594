#pragma once
// Keeps the matching Companies file's names in step with the Portfolio's
// securities: while matching files are used, a security added, renamed or
// deleted in the Portfolio is added, renamed or deleted there too. Nothing
// happens when matching files are off or the matching file cannot be made
// current (its loader has told the user why); the Portfolio's change
// stands either way.
#include <string>

namespace tw {

void AddMatchingName(const std::string& name, const std::string& code);
void RenameMatchingName(const std::string& oldName, const std::string& newName);
void DeleteMatchingName(const std::string& name);

}  // namespace tw
