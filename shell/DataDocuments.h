#pragma once
// The program's Portfolio, Companies and Bank documents bound to the file
// services of TGenSwitch (base/Documents.h). A load reads into a work copy
// of its own, which becomes the document only when the file read whole: a
// file that does not load leaves the open document as it was, and its work
// copy waits until the next load, for KeepWhatWasRead. A file whose
// header shows another kind is refused before it is read whole; the
// Portfolio and Bank loads check the header on the first bytes of their
// own read.
#include <memory>

#include "base/Documents.h"

namespace tw {

class TPortfolio;
class TCompanies;
class TBankAccount;
class TSelectedList;

class TDataDocuments : public TDocuments {
 public:
  // lists: the program's download list, which the loads' passes look codes
  // and names and the Portfolio's prices up in.
  explicit TDataDocuments(TSelectedList& lists);
  ~TDataDocuments() override;

  TLoadedFile Load(int kind, const std::string& path, bool quiet) override;
  void KeepWhatWasRead(int kind) override;
  // The readers of the loads below, without the options applied after a
  // load and without a version 4 file's bank accounts made into Bank files.
  TStatus CheckLoads(int kind, const std::string& path) override;
  TFileBytes Bytes(int kind) override;
  // The Portfolio's passes after a load (data/PortfolioLoadPasses.h).
  bool RunLoadPasses(int kind, TLoadPassHost& host, bool quiet) override;
  void Clear(int kind) override;
  // Every security of the Portfolio (name, code and price for the price
  // scale) becomes a name of the loaded Companies file.
  void CopySecuritiesToCompanies() override;
  int LinkedBankFileCount() override;
  // Added to the loaded Portfolio's associated Bank files unless it links
  // a file of that name already (case ignored), holds as many as it can or
  // the name is no plain file name; the Portfolio is then modified.
  void LinkBankFile(const std::string& name, const std::string& description) override;

 private:
  // A file whose header shows another kind, or that cannot be read, is
  // not read further.
  TLoadedFile Refuse(int kind, TStatus why);
  TLoadedFile LoadPortfolio(const std::string& path, bool quiet);
  std::unique_ptr<TPortfolio> PortfolioWorkCopy();
  TLoadedFile LoadCompanies(const std::string& path, bool quiet);
  TLoadedFile LoadBank(const std::string& path);

  TSelectedList& lists_;
  // What the last failed load of each kind read whole.
  std::unique_ptr<TPortfolio> readPortfolio_;
  std::unique_ptr<TCompanies> readCompanies_;
  std::unique_ptr<TBankAccount> readBank_;
  // What the Portfolio document held before its last load.
  std::unique_ptr<TPortfolio> replacedPortfolio_;
  // The version of the Portfolio file loaded last.
  int portfolioVersion_ = 0;
};

}  // namespace tw
