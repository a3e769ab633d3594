#pragma once
// The list behind the Open File dialog: the files of one folder that match
// the list mask, each with its description, and the description step that
// reads those descriptions a few at a time while the program is idle.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The names of the folder's files (not sub-folders) that match the mask,
// sorted without regard to case; empty when the folder cannot be read.
std::vector<std::string> FolderFiles(const std::filesystem::path& folder, std::string_view mask);

// "1 file", "0 files", "12 files".
std::string FilesFoundText(std::size_t count);

struct TOpenFileRow {
  std::string Name;
  std::string Description = "-";  // "-" until read
};

class TOpenFileList {
 public:
  // Reads a file's description; "" or "-" when it cannot.
  using TDescriptionReader = std::function<std::string(const std::filesystem::path&)>;
  // True when the user is waiting for the program (a window event is due).
  using TEventWaiting = std::function<bool()>;
  // Told the index of each row whose description was just read.
  using TRowDescribed = std::function<void(std::size_t)>;

  // Lists the folder with the mask; every description becomes "-" again
  // and the description step starts afresh.
  void Fill(const std::filesystem::path& folder, std::string_view mask);

  const std::filesystem::path& Folder() const { return folder_; }
  const std::vector<TOpenFileRow>& Rows() const { return rows_; }
  // The row of that name (exact), if listed.
  std::optional<std::size_t> RowOfName(std::string_view name) const;

  // One description step: from the first row on, reads each description
  // still "-" and moves on, until every row has been visited (the pass is
  // done: true) or an event is waiting after a read (false). A row whose file cannot be
  // read keeps "-" and is tried again by the next step until a pass
  // completes; after that nothing is read until the list is filled again.
  bool FillDescriptions(const TDescriptionReader& read, const TEventWaiting& eventWaiting,
                        const TRowDescribed& described);
  bool DescriptionsDone() const { return done_; }

 private:
  std::filesystem::path folder_;
  std::vector<TOpenFileRow> rows_;
  bool done_ = false;
};

}  // namespace tw
