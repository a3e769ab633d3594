#pragma once
// The question the version 4 bank conversion asks once per account: the
// name and description of the new Bank file. The program installs the
// Create Separate Bank File dialog; without it the question goes to the UI
// port as a New File question, which tests script.
#include <string>
#include <string_view>

namespace tw {

struct TBankFileProposal {
  static constexpr std::size_t kNameChars = 16;
  static constexpr std::size_t kDescriptionChars = 20;

  std::string Name;
  std::string Description;
};

class BankConversionAsk {
 public:
  virtual ~BankConversionAsk() = default;
  // Offers the proposal; true with the accepted name and description (OK),
  // false when the user cancelled. An accepted name is always free.
  virtual bool AskNewBankFile(const TBankFileProposal& proposal, TBankFileProposal& answer) = 0;
};

// The installed asker; the UI port's New File question when none is.
BankConversionAsk& BankConversionAsker();
// Installs an asker (not owned; nullptr restores the UI port's question).
void InstallBankConversionAsk(BankConversionAsk* ask);
bool BankConversionAskInstalled();

// A typed name as the dialog takes it: capitals become small letters and
// the characters a file name may not hold here (and the blank) are dropped.
std::string CleanBankFileName(std::string_view typed);
// Whether a Bank file may be created under the name: a plain base name
// that no file in the Banks folder carries yet.
bool IsFreeBankFileName(std::string_view name);

}  // namespace tw
