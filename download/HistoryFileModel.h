#pragma once
// The "Download Price History" dialog without its window: the share and
// the data source chosen, the share's code as the source's download list
// holds it, and the name of the history file to fetch.
//
// The code is looked up when the dialog opens and whenever another share
// is chosen, in the download list of the source chosen then; a code found
// is stored in the share's entry of the open Companies file (which then
// counts as modified). When the list does not hold the share, the code is
// missing for this download and the stored code stays as it was. Choosing
// another source changes the file name only.
#include <string>
#include <vector>

#include "download/HistoryDownload.h"
#include "settings/MasterFiles.h"

namespace tw {

class TSelectedList;

// What OK came to: the dialog closes, or stays with the focus on the box
// to fill or on OK.
enum class THistoryOk { Accepted, NameMissing, SourceMissing, Refused };

class THistoryFileModel {
 public:
  // lists: the program's download list, where the code is looked up.
  THistoryFileModel(const TMasterFiles& sources, TSelectedList& lists)
      : sources_(sources), lists_(lists) {}

  // As the dialog opens: the names offered with name chosen when listed,
  // the current data source chosen (none when out of range), then the
  // share's code.
  void Show(const std::vector<std::string>& names, const std::string& name);

  const std::vector<std::string>& Names() const { return names_; }
  int NameIndex() const { return nameIndex_; }
  void ChooseName(int i);

  // "-" then the sources' names; entry k is source k.
  std::vector<std::string> SourceEntries() const;
  // -1 for none, 0 for "-", 1..Count a source.
  int Source() const { return source_; }
  void ChooseSource(int source);

  // "-" while unknown.
  std::string CodeText() const { return code_.empty() ? "-" : code_; }
  std::string FileText() const { return file_.empty() ? "-" : file_; }

  // OK: a missing name or source is named ("Incomplete Information"); a
  // share without a code, or a source that cannot give histories, is
  // refused ("Cannot Download") before anything is downloaded.
  THistoryOk Ok();
  // The choice OK accepted.
  THistoryChoice Choice() const;

 private:
  void UpdateCode();
  void UpdateFileName();

  const TMasterFiles& sources_;
  TSelectedList& lists_;
  std::vector<std::string> names_;
  int nameIndex_ = -1;
  int source_ = -1;
  std::string code_;
  std::string file_;
};

}  // namespace tw
