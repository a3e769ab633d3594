/*
 * Settles the name and description of a new Bank file, through an installed asker or, without one,
 * through the UI port. A typed name is cleaned and then checked against the disk, and the question
 * accepts it only when it is free.
 */
#include "data/BankConversionAsk.h"

#include <algorithm>
#include <filesystem>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/TextHelpers.h"
#include "base/UiPort.h"
#include "data/BankFile.h"
#include "data/PortfolioFileNames.h"

namespace tw {

namespace {

constexpr std::string_view kRefusedChars = "\"*?+=;:[]<>,./\\| ";

// The proposal stands as offered; what the user typed is cleaned.
std::string Taken(const TBankFileProposal& proposal, const std::string& given) {
  // Cleaning would turn an offered "Bank0001" into "bank0001", so an unchanged proposal bypasses
  // it.
  return given == proposal.Name ? given : CleanBankFileName(given);
}

// Asks through the UI port; a refused name gets the "Duplicate Name"
// warning and the question stays open.
class PortBankConversionAsk : public BankConversionAsk {
 public:
  bool AskNewBankFile(const TBankFileProposal& proposal, TBankFileProposal& answer) override {
    FileNameRequest request;
    request.question = FileQuestion::NewFile;
    request.kind = fkBank;
    request.title = "Create Separate Bank File";
    request.defaultExtension = std::string(FileExtension(fkBank));
    request.folder = DataPaths[fkBank];
    request.fileName = proposal.Name;
    // Checks the name in the form that is returned below. Both places must go through Taken(), or
    // the name checked and the name used could differ.
    request.accept = [&proposal](const FileNameAnswer& given) {
      if (IsFreeBankFileName(Taken(proposal, given.name))) return true;
      ShowStandardWarning(0);
      return false;
    };
    FileNameAnswer given;
    if (!Ui().AskFileName(request, given)) return false;
    answer.Name = Taken(proposal, given.name);
    answer.Description = given.description.empty() ? proposal.Description : given.description;
    answer.Description.resize(
        std::min(answer.Description.size(), TBankFileProposal::kDescriptionChars));
    return true;
  }
};

PortBankConversionAsk portAsk;
// Held as a plain pointer, so an installed asker must outlive its use or be replaced first.
BankConversionAsk* installed = nullptr;

}  // namespace

BankConversionAsk& BankConversionAsker() { return installed ? *installed : portAsk; }

void InstallBankConversionAsk(BankConversionAsk* ask) { installed = ask; }
bool BankConversionAskInstalled() { return installed != nullptr; }

// "My Bank.x" becomes "mybankx". The length is cut after the refused characters are gone, so they
// don't use up any of it. The result may be empty, which IsFreeBankFileName() refuses.
std::string CleanBankFileName(std::string_view typed) {
  std::string name;
  for (char c : typed) {
    if (kRefusedChars.find(c) != std::string_view::npos) continue;
    name += c >= 'A' && c <= 'Z' ? LowerChar(c) : c;
  }
  return name.substr(0, TBankFileProposal::kNameChars);
}

bool IsFreeBankFileName(std::string_view name) {
  // These names have no path of their own: BankFilePath() gives an empty one, which would not
  // exist and so pass for free below.
  if (name.empty() || name == "-" || !IsPlainBaseName(name)) return false;
  std::error_code ec;
  return !std::filesystem::exists(BankFilePath(name), ec);
}

}  // namespace tw
