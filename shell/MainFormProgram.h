#pragma once
// What the main window's presenter reads of the program, as plain values,
// and the follow-ups it asks of it. The program's own state stays where it
// is kept; tests give a fake.
#include <string>
#include <vector>

namespace tw {

// The current file of a kind.
struct TFileFacts {
  bool Loaded = false;
  bool Saved = true;
  bool Locked = false;
  std::string Name;  // without folder and extension
  std::string Description;
};

// The data sources, in their order.
struct TSourceFacts {
  std::vector<std::string> Names;
  int Current = 0;  // the selected source, 1-based; 0 for none
  bool CurrentUpdatesAutomatically = false;
};

// The security that charts and reports act on.
struct TActiveName {
  std::string Name;  // up to 24 characters
  std::string Code;  // up to 16
  std::string PortfolioFile;
  std::string CompaniesFile;

  bool operator==(const TActiveName&) const = default;
};

class TMainFormProgram {
 public:
  virtual ~TMainFormProgram() = default;

  virtual TFileFacts File(int kind) const = 0;
  // The Portfolio names a Companies file for its total value.
  virtual bool PortfolioKeepsTotal() const = 0;
  virtual int ChildWindowCount() const = 0;
  virtual bool Closing() const = 0;
  virtual TSourceFacts Sources() const = 0;
  // The file-bar position of the Presentation settings.
  virtual int FileBarSetting() const = 0;
  virtual bool HintsAsTips() const = 0;
  virtual TActiveName ActiveName() const = 0;

  virtual void SetActiveName(const TActiveName& name) = 0;
  // The kind's "+" or "L" changed: its controller renews its windows'
  // captions.
  virtual void RefreshCaptions(int kind) = 0;
  virtual void RefreshWindowsOfKind(int kind) = 0;
  virtual void ReleaseWindowsOfKind(int kind) = 0;
  virtual void NoteActiveWindow() = 0;
};

}  // namespace tw
