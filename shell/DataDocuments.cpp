/*
 * Moves the Portfolio, Companies and Bank documents between disc and memory, with the file kind
 * choosing the branch. Load fills a separate object and puts its contents into the global document
 * only when the status is good; otherwise the object waits in the read member of its kind.
 * KeepWhatWasRead moves such a waiting object into the document when the caller wants it after
 * all. The Portfolio also keeps the object its last load replaced, to be filled again by the next
 * one, and the file version, which RunLoadPasses needs after the load.
 */
#include "shell/DataDocuments.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "base/MessageBox.h"
#include "base/SafeFile.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "data/BankFileImage.h"
#include "data/Companies.h"
#include "data/CompaniesFileReading.h"
#include "data/DataFileHeader.h"
#include "data/DatePrices.h"
#include "data/FileKindCheck.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioLoadPasses.h"
#include "services/GenSwitch.h"
#include "settings/OptTaxCosts.h"
#include "settings/SetupFile.h"

namespace tw {

namespace {

// Told in a box: a status text would be cleared by the window the load
// opens before anyone could read it. A run over files tells no one.
void SayRatesReplaced(bool quiet) {
  if (quiet) return;
  TaskMsgDlg("Tax Rates Replaced",
             "The Portfolio's tax rates were replaced by those of the options (\"Tax rates "
             "same\").\r\rSaving the Portfolio keeps them.",
             true, MsgKind::Information, mbOK);
}

// Reads the Bank file at path into an image that is thrown away.
TStatus ReadBankFileAt(const std::string& path) {
  std::string bytes;
  if (TStatus read = ReadWholeFile(path, bytes); !read.ok()) return read;
  TBankFileImage image;
  return ReadBankFileImage(std::move(bytes), image);
}

// disc: the file read.
TLoadedFile Loaded(const TStatus& status, const TDataFileHeader& header, bool modified,
                   const TDiscStamp& disc) {
  // The header knows nothing of the file on disc, so the stamp is added afterwards.
  TLoadedFile loaded{status, CurrentFileOfHeader(header), modified};
  loaded.File.Disc = disc;
  return loaded;
}

}  // namespace

TDataDocuments::TDataDocuments(TSelectedList& lists) : lists_(lists) {}
TDataDocuments::~TDataDocuments() = default;

TLoadedFile TDataDocuments::Load(int kind, const std::string& path, bool quiet) {
  switch (kind) {
    case fkPortfolio:
      return LoadPortfolio(path, quiet);
    case fkCompanies:
      return LoadCompanies(path, quiet);
    case fkBank:
      return LoadBank(path);
  }
  // Reached only for a kind that has no document, so no work copy is made or replaced here.
  return TLoadedFile::Failed(
      TStatus::Of(StatusCode::WrongKind, "this is not a data file of the program"));
}

// Nothing of the file is read: what is kept, should the user open it all
// the same, is an empty document.
TLoadedFile TDataDocuments::Refuse(int kind, TStatus why) {
  // The empty object also takes the place of one left by an earlier failed load. Without this,
  // KeepWhatWasRead would bring in the contents of that other file.
  if (kind == fkPortfolio) readPortfolio_ = std::make_unique<TPortfolio>();
  if (kind == fkCompanies) readCompanies_ = std::make_unique<TCompanies>();
  if (kind == fkBank) readBank_ = std::make_unique<TBankAccount>();
  return TLoadedFile::Failed(std::move(why));
}

// Hands out an object already at hand before making a new one, and leaves the member it came from
// null. The object may still hold an earlier document, so the load must not count on an empty one.
std::unique_ptr<TPortfolio> TDataDocuments::PortfolioWorkCopy() {
  if (readPortfolio_) return std::move(readPortfolio_);
  if (replacedPortfolio_) return std::move(replacedPortfolio_);
  return std::make_unique<TPortfolio>();
}

TLoadedFile TDataDocuments::LoadPortfolio(const std::string& path, bool quiet) {
  const std::filesystem::path file(path);
  std::string bytes;
  FileInfo opened;
  if (TStatus refused = ReadFileOfKind(fkPortfolio, file, bytes, &opened); !refused.ok())
    return Refuse(fkPortfolio, std::move(refused));
  const TDiscStamp disc = TDiscStamp::Of(opened);
  std::unique_ptr<TPortfolio> read = PortfolioWorkCopy();
  const TPortfolioLoadResult result = tw::LoadPortfolio(*read, std::move(bytes), file);
  // On failure the open document, replacedPortfolio_ or its absence, and portfolioVersion_ are
  // left alone; only the waiting copy is set.
  if (!result.Status.ok()) {
    readPortfolio_ = std::move(read);
    return Loaded(result.Status, result.Header, false, disc);
  }
  // Swapping the contents leaves the document object itself in place, so references to it stay
  // valid, and read now holds the old document. readPortfolio_ needs no reset, since
  // PortfolioWorkCopy has already emptied it.
  std::swap(Portfolio(), *read);
  replacedPortfolio_ = std::move(read);
  // Kept because the load passes run later, when this header is gone.
  portfolioVersion_ = result.Header.Version;
  if (result.Rates.OptionsChanged) SetupFile().CostChanged = true;
  if (result.Rates.FileChanged) SayRatesReplaced(quiet);
  // The document differs from its file when the file has another version, when something was
  // dropped in reading or when the options replaced its rates. Any one of these is enough to mark
  // it modified.
  const bool modified = !result.Header.IsCurrentVersion(fkPortfolio) || !result.Dropped.empty() ||
                        result.Rates.FileChanged;
  return Loaded(result.Status, result.Header, modified, disc);
}

// The Companies load refuses some names before it reads the file, so it
// reads the file itself, after the kind is checked by the header.
TLoadedFile TDataDocuments::LoadCompanies(const std::string& path, bool quiet) {
  if (TStatus other = CheckFileKindByHeader(fkCompanies, path); !other.ok())
    return Refuse(fkCompanies, std::move(other));
  auto read = std::make_unique<TCompanies>();
  TCompaniesLoadResult result = read->Load(path, lists_, quiet);
  if (!result.Status.ok()) {
    // The result carries the table that was read apart from the object, so it is put in here for
    // KeepWhatWasRead to find.
    read->TakeTable(std::move(result.WhatWasRead));
    readCompanies_ = std::move(read);
    return Loaded(result.Status, result.Header, false, result.Disc);
  }
  // A copy waiting from an earlier failed load is dropped, or a later KeepWhatWasRead would write
  // it over the document just loaded.
  readCompanies_.reset();
  Companies() = std::move(*read);
  return Loaded(result.Status, result.Header, result.Modified, result.Disc);
}

TLoadedFile TDataDocuments::LoadBank(const std::string& path) {
  std::string bytes;
  FileInfo opened;
  if (TStatus refused = ReadFileOfKind(fkBank, path, bytes, &opened); !refused.ok())
    return Refuse(fkBank, std::move(refused));
  const TDiscStamp disc = TDiscStamp::Of(opened);
  auto read = std::make_unique<TBankAccount>();
  const TBankLoadResult result = tw::LoadBank(*read, std::move(bytes));
  if (!result.Status.ok()) {
    readBank_ = std::move(read);
    return Loaded(result.Status, result.Header, false, disc);
  }
  // As for Companies, a stale waiting copy must not outlive a good load.
  readBank_.reset();
  BankAccount() = std::move(*read);
  return Loaded(result.Status, result.Header, result.Modified, disc);
}

// Reads into objects that are thrown away, so neither the open documents nor the copies waiting
// for KeepWhatWasRead change.
TStatus TDataDocuments::CheckLoads(int kind, const std::string& path) {
  if (TStatus other = CheckFileKindByHeader(kind, path); !other.ok()) return other;
  switch (kind) {
    case fkPortfolio:
      // The temporary Portfolio lives to the end of this statement, long enough for the status to
      // be taken from the result.
      return ReadPortfolioFile(*std::make_unique<TPortfolio>(), path).Status;
    case fkCompanies: {
      auto image = std::make_unique<TDatePrices>();
      return ReadCompaniesFileImage(path, *image);
    }
    case fkBank:
      return ReadBankFileAt(path);
  }
  return TStatus::Of(StatusCode::WrongKind, "this is not a data file of the program");
}

void TDataDocuments::KeepWhatWasRead(int kind) {
  // Acts only when a copy waits, and resets it after the move, so a second call changes nothing.
  if (kind == fkPortfolio && readPortfolio_) {
    // Rates a damaged file may never have held are not taken from it.
    ApplyLoadOptions(*readPortfolio_, false);
    Portfolio() = std::move(*readPortfolio_);
    readPortfolio_.reset();
  }
  if (kind == fkCompanies && readCompanies_) {
    Companies() = std::move(*readCompanies_);
    readCompanies_.reset();
  }
  if (kind == fkBank && readBank_) {
    BankAccount() = std::move(*readBank_);
    readBank_.reset();
  }
}

TFileBytes TDataDocuments::Bytes(int kind) {
  // The header comes from the current file of the kind, not from the document, and is handed to
  // the writer together with it.
  const TDataFileHeader header = HeaderOfCurrentFile(kind);
  switch (kind) {
    case fkPortfolio:
      return PortfolioFileBytes(Portfolio(), header);
    case fkCompanies:
      return Companies().FileBytes(header);
    case fkBank:
      return BankFileBytes(BankAccount(), header);
  }
  return {TStatus::Of(StatusCode::Refused, "this is not a data file of the program"), {}};
}

bool TDataDocuments::RunLoadPasses(int kind, TLoadPassHost& host, bool quiet) {
  // Other kinds have no passes and give false without touching the host.
  return kind == fkPortfolio &&
         RunPortfolioLoadPasses(Portfolio(), portfolioVersion_, host, lists_, quiet);
}

// Empties the open document only: copies waiting from a failed load stay, and an unknown kind does
// nothing.
void TDataDocuments::Clear(int kind) {
  switch (kind) {
    case fkPortfolio:
      Portfolio().Clear();
      // A new Portfolio starts from the rates the options hold: opened
      // again, it neither shows as changed by them nor gives them others.
      Portfolio().TaxRatesToPortfolio();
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
  // Records are numbered from 1 to Count() inclusive.
  for (int n = 1; n <= securities.Count(); ++n) {
    const TSecurityRec& security = securities.Rec(n);
    Companies().AddName(security.Name, security.Code, security.Price);
  }
}

int TDataDocuments::LinkedBankFileCount() { return Portfolio().BankFiles.Count(); }

void TDataDocuments::LinkBankFile(const std::string& name, const std::string& description) {
  // The order of the tests matters: nothing is added without a loaded Portfolio, and the file is
  // marked modified only when the link was really added.
  if (Current(fkPortfolio).Loaded && Portfolio().AddAssociatedBankFile(name, description))
    GenSwitch().FileModified(fkPortfolio);
}

}  // namespace tw
