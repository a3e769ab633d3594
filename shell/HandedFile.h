#pragma once
// Opening a file handed to the program: named on the command line, handed
// over by a second start, or dropped on the main window. The file's kind
// decides: a Portfolio, Companies or Bank file becomes the current file of
// its kind (after the save question for a modified one), a chart screen is
// plotted, a price history is imported into the Companies file that holds
// its security, and a price file of the current data source updates that
// source's download list and data files.
#include <filesystem>
#include <string>

#include "base/Wiring.h"

namespace tw {

class TCompImport;
class TDownController;
class TFileContentProbe;
class TMainFormHost;
class TSelectedList;

class THandedFile {
 public:
  // lists: the program's download list, where a price history's name is
  // found by its code.
  THandedFile(TMainFormHost& host, TSelectedList& lists) : host_(host), lists_(lists) {}

  // What the program binds; each may be none, and the files they would
  // handle then count as files the program cannot open.
  TPort<TCompImport> CompImport;
  TPort<TFileContentProbe> Probe;

  void RegisterPoints(TWiring& wiring) {
    wiring.Add("HandedFile.CompImport", CompImport);
    wiring.Add("HandedFile.Probe", Probe);
  }

  // A relative path is taken from callerDirectory; a bare file name of a
  // data kind that is not there is looked for in the kind's folder. A
  // missing file, a folder, a file the user may not read, or one the
  // program cannot open gives one message naming the file and the reason,
  // and nothing is opened or written. "/a" and an empty path are not file
  // names and are passed over. With closeAfter a downloaded price file
  // closes the program once imported (ImportDownloadedFile).
  void OpenHandedFile(const std::string& path, bool closeAfter,
                      const std::filesystem::path& callerDirectory);

  // A price history named by its security's code: into the Companies file
  // that holds the code (whether or not downloads match by code) or else
  // the name the data source gives it, or else a new one named "temp",
  // then the copy-prices step, the save and the price chart. Prices put
  // into "temp" are told once, as the next such import replaces it. The
  // save question for a modified Companies file comes first; Cancel
  // abandons the import.
  void ImportPriceFile(const std::string& path);

  // A price file of the data source: the source's download list and data
  // files are updated from it, unattended. With closeAfter, an update
  // that ran to its end closes the program through its close query, which
  // asks about each modified file as File | Exit does. One that did not
  // start or failed (the list says why) or was cancelled leaves the
  // program open on its download list, for the user to put right and
  // run again.
  void ImportDownloadedFile(const std::string& path, int source, bool closeAfter);

 private:
  // The update as an unattended run (a modified file stops it instead of
  // being asked about); true when it ran to its end.
  bool UpdateUnattended(TDownController& down, const std::string& path, int source);

  TMainFormHost& host_;
  TSelectedList& lists_;
};

}  // namespace tw
