#pragma once
// Path, folder and drive helpers. Paths use "/" as the separator. There are
// no drive letters here: a path's "drive" is the root "/", except that
// folders under /media and /run/media are removable media, which may be
// missing when the medium is out.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// p with a "/" added when it is longer than one character and does not end
// with one.
std::string AddBackslash(std::string_view p);
// p without its trailing "/", except the root "/" itself.
std::string StripBackslash(std::string_view p);

// "/" for an absolute path, empty for a relative one.
std::string DriveRoot(std::string_view p);
// The part of p after its root ("home/ann/x" for "/home/ann/x").
std::string PathAfterDrive(std::string_view p);

// Case is significant in Linux paths, so p comes back unchanged.
inline std::string NormalisePathCase(std::string_view p) { return std::string(p); }

// Creates every missing level of the folder path; failures are ignored
// (the caller tests the folder afterwards).
void ForceFolders(std::string_view p);
// True when p (a trailing "/" ignored) is an existing folder; false on any
// failure.
bool FolderExists(std::string_view p);
// Creates one folder; true when it was created.
bool MakeFolder(std::string_view p);

// The file name without its folder and extension ("/a/Shares.ac7" ->
// "Shares"); a name without an extension comes back whole.
std::string FileNameNoExt(std::string_view p);

// The folder's file of that name (as the disc spells names) compared
// without regard to case, as the folder spells it; nothing when there is
// none. An exact match wins over one that differs only in case. Only plain
// names are looked for: a name with a folder in it is never found.
std::optional<std::string> FindFileInFolder(const std::filesystem::path& folder,
                                            std::string_view name);

// Makes the file writable and deletes it; true when it is gone.
bool ForceDeleteFile(std::string_view p);

// True when the folder the target is written into (p itself when it is a
// folder) has fewer than 2,000 bytes free, or its free space cannot be
// read. False for an empty path.
bool IsDiskFull(std::string_view p);

// On removable media (under /media or /run/media).
bool IsRemovableDrive(std::string_view p);
// On removable media that is not mounted: no folder on the way down to p is
// a mount point. An empty path gives false.
bool IsMissingDrive(std::string_view p);
// On a fixed disc: a non-empty path that is not on removable media.
bool IsFixedDrive(std::string_view p);

// The user's documents folder ($XDG_DOCUMENTS_DIR, else the desktop's as
// the view told it, else ~/Documents) and local application-data folder
// (XDG_DATA_HOME, else ~/.local/share); empty when nothing names one.
std::string GetDocumentsFolder();
// The documents folder of the desktop's user folders (the view reads it
// at start); empty forgets it.
void SetDesktopDocumentsFolder(std::string folder);
std::string WindowsAppDataLocalPath();

}  // namespace tw
