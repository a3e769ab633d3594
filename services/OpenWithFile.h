#pragma once
// Classification of a file named on the command line, handed over by a
// second start or dropped on the main window, so that the main window knows
// how to open it: as a data file of a kind, as a price history to import,
// or as a downloaded price file of the current data source.
#include <filesystem>
#include <string>
#include <string_view>

namespace tw {

// Readers of other subsystems that the classifier asks about a file's
// contents.
class TFileContentProbe {
 public:
  virtual ~TFileContentProbe() = default;
  // The price-history import layout (1..9) that reads the most rows of the
  // file, the lower layout on equal counts, with that count in rows; 0 when
  // no layout reads a row.
  virtual int DetectImportLayout(const std::filesystem::path& path, int& rows) = 0;
  // True when the file reads as a price file of data source n with at
  // least one entry.
  virtual bool ReadsAsPriceFile(const std::filesystem::path& path, int source) = 0;
};

// The data-file kind (1..10) whose current, older or backup extension the
// file name's own extension is; 0 for none. Only the name decides.
int FileKindOfName(std::string_view name);

// Results of Classify beside the file kinds 1..10.
constexpr int kClassRefused = -1;
constexpr int kClassUnknown = 0;
constexpr int kClassImportBase = 10;  // + import layout 1..9
constexpr int kClassPriceBase = 20;   // + data source 1..5

class TOpenWithFile {
 public:
  // Without a probe only the file name decides.
  explicit TOpenWithFile(TFileContentProbe* probe = nullptr) : probe_(probe) {}

  // The class of the file at path:
  //  -1  refused: the path is empty or its extension is ".ocv";
  //   0  not recognised, also when a data file of a kind was named but does
  //      not exist (path is then emptied);
  //  1..10  a data file of that kind (1 also for a ".qif" file);
  //  11..19 a price history in import layout code - 10;
  //  21..25 a price file of the current data source, number code - 20.
  // The file name's own extension is compared with each kind's current,
  // older and backup extensions, the first kind that matches deciding. A
  // bare file name of a data kind is looked for in the kind's data folder;
  // any other relative path is taken from callerDirectory. path receives
  // the full path that was classified.
  int Classify(std::string& path, const std::filesystem::path& callerDirectory) const;

 private:
  TFileContentProbe* probe_;
};

}  // namespace tw
