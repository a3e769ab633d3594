#pragma once
// The current file of each kind (1 Portfolio, 2 Companies, 3 Bank): making
// a new one, opening one (with the matching file of the other kind and the
// window chosen in the options), reopening the last files at start-up,
// renaming and deleting. The file itself is read and written by the
// documents bound in TGenSwitch::Documents; its state is the kind's
// current-file record (base/CurrentFile.h), which these services keep.
// Every service acts on the current file's own path, wherever the file was
// opened from.
#include <string>

#include "base/CurrentFile.h"
#include "base/Documents.h"
#include "base/Status.h"

namespace tw {

class TGenSwitch;

class TCurrentFiles : public TLoadPassHost {
 public:
  explicit TCurrentFiles(TGenSwitch& gen) : gen_(gen) {}

  // The save question, the New File question, then NewFileNamed; true when
  // a file was created.
  bool NewFile(int kind);
  // A new empty current file, then its follow-ups: the matching file of
  // the other kind, the offer of linked Bank files for a Portfolio and the
  // kind's entry window. The result is SetCurrentFile's.
  bool NewFileNamed(int kind, const std::string& name, const std::string& description);
  // The save question, then SetCurrentFile; true when both went ahead.
  bool StartNewFileNamed(int kind, const std::string& name, const std::string& description);
  // Makes an empty current file in the kind's normal folder; a new file
  // counts as modified. Always true.
  bool SetCurrentFile(int kind, const std::string& name, const std::string& description);

  // The save question, the Open question, then OpenFile; true when a file
  // was opened.
  bool OpenFileDialog(int kind);
  // The same without opening the kind's default window.
  bool OpenFileDialogQuiet(int kind);
  // Offers OpenFileDialogQuiet when no file of the kind is loaded; true
  // when one is loaded afterwards.
  bool EnsureFileLoaded(int kind);
  // Loads with the corrupt-file question; once loaded, opens the matching
  // file and the default window. True when loaded.
  bool OpenFile(int kind, const std::string& path);
  // The save question, then a load without the corrupt-file question and
  // without follow-ups; quiet as LoadFileOfKind takes it.
  bool LoadFileQuiet(int kind, const std::string& path, bool quiet = false);
  // Loads the file as the kind's current file and tells the kind's
  // controller. A file that does not load leaves the kind with no file and
  // its document empty; when askWhenCorrupt, the user is told why, and a
  // file that was read in part may be opened all the same under the name
  // "corrupt" in the kind's normal folder (so that saving it never
  // overwrites what it came from), holding the records read whole before
  // the damage. Opening never writes the file or its backup; it removes the
  // temporaries that a save of them, stopped part-way, left beside them
  // (telling only of one that cannot be removed). An ".ac4" Portfolio goes
  // to Save As at once. A quiet load is one nobody watches (one file of a
  // run over many, and every load while the program runs unattended): the
  // document tells nothing and leaves its own changes for a load someone
  // watches, the recent list stays as it was, and a file that does not
  // load leaves the kind's windows open.
  bool LoadFileOfKind(int kind, const std::string& path, bool askWhenCorrupt, bool quiet = false);
  // Why the last load failed; Ok after one that loaded (and after a quiet
  // load that the save question cancelled).
  const TStatus& LastLoadStatus() const { return lastLoadStatus_; }
  // For kind 1 or 2, when matching files are used: makes the other kind's
  // file of the same name current, loading it from the other kind's normal
  // folder or, for a Portfolio, creating it with the Portfolio's securities
  // and saving it (the Portfolio itself is saved only when the user saves
  // it). Nothing for a file opened as "corrupt", which matches no other.
  // True when the other kind's file of that name is current afterwards.
  bool OpenMatchingFile(int kind);
  // Opens the window of the kind chosen in the options, unless suppressed,
  // nothing of the kind is loaded, or (without AlwaysOpenWindow) a window
  // of the kind is already active.
  void OpenDefaultWindow(int kind);
  // After a new Portfolio: offers new Bank files linked to it, one after
  // another.
  void AskCreateBankFile();
  // At start-up, when AutoLoad is on: the top entry of the Companies, Bank
  // and Portfolio recent lists is opened from its stored path.
  void ReopenLastFiles();

  // The Rename question; the file is renamed in its own folder, keeping its
  // extension, and a refused or failed rename asks again. Then offers to
  // mend the references in Portfolio files. True when renamed.
  bool RenameFile(int kind);
  // Moves the current file to the trash after asking, then empties the
  // kind. A failed move is reported and the document kept; false then and
  // when the user declines.
  bool DeleteFileOfKind(int kind);

  // For the passes after the load of the current Portfolio (a version 4
  // file's totals Companies file): the save question, then the file loaded
  // quietly or made anew as SetCurrentFile makes it.
  TCompaniesAnswer MakeCompaniesFileCurrent(const std::string& path, const std::string& name,
                                            const std::string& description, bool quiet) override;

  void ClearFileData(int kind);
  // Empties the kind's document and forgets its file, as when the file was
  // replaced on disc behind it.
  void CloseFileOfKind(int kind);
  void RefreshWindowsOfKind(int kind);
  void SetFileLocked(int kind, bool locked);
  // Matching files are on and no data source is current.
  static bool UseMatchingFiles();

 private:
  // The document's load; a file that loaded becomes the kind's current
  // file.
  bool ReadIntoDocument(int kind, const std::string& path, bool quiet);
  // Tells why the last load failed and, for a file read in part, offers to
  // open what was read as "corrupt"; true when the user took it.
  bool OfferCorruptFile(int kind, const std::string& path);
  // The document's passes after a load; what they change marks the file
  // modified. Files they load in turn leave this load's status alone.
  void RunLoadPasses(int kind, bool quiet);
  // Moves the file, when it exists, to the trash through the main window.
  TStatus TrashFile(const std::string& path);
  // Empties the kind's document; false for a kind without one.
  bool ClearDocument(int kind);
  // The kind's document was replaced or emptied, and its current file is
  // now the one that replaced it: what a Portfolio's unsaved changes posted
  // into Bank files is undone, and the entries posted into a Bank document
  // are carried into its file (services/UnsavedPostings.h).
  void DocumentDropped(int kind);
  void TellController(int kind);
  void OpenEntryWindow(int kind);
  bool CreateMatchingCompaniesFile();

  TGenSwitch& gen_;
  TStatus lastLoadStatus_;
  TCurrentFile lastLoadHeader_;
};

}  // namespace tw
