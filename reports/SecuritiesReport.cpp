/*
 * Lists the securities either as a name and type table or as indented names grouped under their
 * types. Build writes the titles and a hidden line to measure the columns, then
 * BuildSubdividedList calls back for each group's securities. The byType_ flag picks the layout at
 * every step, so titles, measuring line and body agree.
 */
#include "reports/SecuritiesReport.h"

#include <algorithm>
#include <string>

#include "data/Portfolio.h"
#include "portfolio/SecuritiesModel.h"
#include "reports/SubdividedList.h"

namespace tw {
namespace {

constexpr int kTypeWidth = 17;
constexpr char kIndent[] = "    ";

class TBuilder {
 public:
  TBuilder(TReportContent& r, const TPortfolio& p, bool byType, const TPortReportOptions& o)
      : r_(r), p_(p), byType_(byType), o_(o) {}

  void Build() {
    if (byType_) {
      Titles({"Security Category", std::string(kIndent) + "Name"});
      GroupedLine("");
    } else {
      r_.AddTitleLeft("Name");
      r_.AddTitleLeft("Type");
      r_.EndTitleLine();
      // Record 0 serves only to measure; it is not listed.
      TableLine(p_.Securities.Rec(0));
    }
    r_.EndBodyLineHidden();
    BuildSubdividedList(r_, List());
  }

 private:
  // In the securities window's order.
  const TSecurityRec& At(int pos) const {
    return p_.Securities.Rec(p_.Securities.Order(TSecuritiesModel::kOrder).At(pos));
  }
  int TypeOfGroup(int group) const { return p_.Instruments.Order().At(group); }

  void Titles(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) {
      r_.AddTitleLeft(line);
      r_.EndTitleLine();
    }
  }

  void TableLine(const TSecurityRec& s) {
    // Without the lower bound, a negative NameChars would turn into a huge size and let the whole
    // name through.
    r_.AddBodyText(s.Name.substr(0, static_cast<std::size_t>(std::max(o_.NameChars, 0))),
                   o_.NameChars + 1);
    r_.AddBodyText(p_.Instruments.Rec(s.SecurityType).Name, kTypeWidth);
  }

  // Shares its indent with the "Name" title, so both start at the same place.
  void GroupedLine(const std::string& name) { r_.AddBodyText(kIndent + name, 0); }

  TSubdividedList List() {
    TSubdividedList list;
    // With totals off, Print ignores its totals argument and no Rule or Total callback is set.
    list.Totals = false;
    list.Divided = byType_;
    list.Groups = byType_ ? p_.Instruments.Count() : 1;
    list.Items = p_.Securities.Count();
    list.GroupName = [this](int g) { return p_.Instruments.Rec(TypeOfGroup(g)).Name; };
    list.Listed = [this](int g, int pos) {
      // Undivided, the single group takes every security and its type is not looked up.
      return !byType_ || At(pos).SecurityType == TypeOfGroup(g);
    };
    list.Print = [this](int pos, TReportTotals&) {
      if (byType_)
        GroupedLine(At(pos).Name);
      else
        TableLine(At(pos));
      r_.EndBodyLine();
    };
    return list;
  }

  TReportContent& r_;
  const TPortfolio& p_;
  const bool byType_;
  const TPortReportOptions& o_;
};

}  // namespace

// Any order other than kSecuritiesByType gives the plain table.
void BuildSecuritiesReport(TReportContent& content, const TPortfolio& portfolio, int order,
                           const TPortReportOptions& options) {
  TBuilder(content, portfolio, order == kSecuritiesByType, options).Build();
}

}  // namespace tw
