#pragma once
// The rules of "Specify Associated Files Report" without its widgets: one
// choice of three, what each says, and what OK stores.
#include <array>

namespace tw {

struct TAssocFilesContentChoice {
  const char* Caption;
  const char* Hint;
};

class TAssocFilesReportForm {
 public:
  // "Portfolio &and Bank files", "&Portfolio files only", "&Bank files
  // only", in the order of their content numbers.
  static const std::array<TAssocFilesContentChoice, 3>& Choices();

  // Shows the stored content; one outside the choices shows the first.
  explicit TAssocFilesReportForm(int& content);

  int Checked() const { return checked_; }
  // A number outside the choices is ignored.
  void Check(int index);
  void Ok() { content_ = checked_; }

 private:
  int& content_;
  int checked_ = 0;
};

}  // namespace tw
