#pragma once
// The program's Portfolio, Companies and Bank documents bound to the file
// services of TGenSwitch (core/Documents.h).
#include "core/Documents.h"

namespace tw {

class TDataDocuments : public TDocuments {
 public:
  bool Load(int kind, const std::string& path) override;
  int Save(int kind, const std::string& path) override;
  void Clear(int kind) override;
  // Every security of the Portfolio (name, code and price for the price
  // scale) becomes a name of the loaded Companies file.
  void CopySecuritiesToCompanies() override;
  int LinkedBankFileCount() override;
  // Appended unless the Portfolio already links a file of that name (case
  // ignored) or holds as many as it can; the Portfolio is then modified.
  void LinkBankFile(const std::string& name, const std::string& description) override;
};

}  // namespace tw
