#include "shell/DataDocuments.h"

#include "core/GenSwitch.h"
#include "core/Globals.h"
#include "core/SafeFile.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "data/Companies.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"

namespace tw {

bool TDataDocuments::Load(int kind, const std::string& path) {
  switch (kind) {
    case fkPortfolio:
      return LoadPortfolioFile(path);
    case fkCompanies:
      return LoadCompaniesFile(path);
    case fkBank:
      return LoadBankFile(path);
  }
  return false;
}

int TDataDocuments::Save(int kind, const std::string& path) {
  switch (kind) {
    case fkPortfolio:
      return SavePortfolioFile(path);
    case fkCompanies:
      return SaveCompaniesFile(path);
    case fkBank:
      return SaveBankFile(path);
  }
  return wrCannotWrite;
}

void TDataDocuments::Clear(int kind) {
  switch (kind) {
    case fkPortfolio:
      Portfolio().Clear();
      break;
    case fkCompanies:
      Companies().Clear();
      break;
    case fkBank:
      BankAccount().Reset();
      break;
  }
}

void TDataDocuments::CopySecuritiesToCompanies() {
  const TSecurities& securities = Portfolio().Securities;
  for (int n = 1; n <= securities.Count(); ++n) {
    const TSecurityRec& security = securities.Rec(n);
    Companies().AddName(security.Name, security.Code, security.Price);
  }
}

int TDataDocuments::LinkedBankFileCount() { return Portfolio().BankFiles.Count(); }

void TDataDocuments::LinkBankFile(const std::string& name, const std::string& description) {
  TAssocFiles& files = Portfolio().BankFiles;
  if (!CurrentLoaded[fkPortfolio] || files.Count() >= TAssocFiles::kCapacity ||
      files.NameUsedElsewhere(name, {}))
    return;
  files.InsertFile(files.Count() + 1);
  TAssocFile& added = files.Rec(files.Count());
  added.FileName = name;
  added.Description = description.substr(0, TAssocFile::kDescriptionChars);
  GenSwitch().FileModified(fkPortfolio);
}

}  // namespace tw
