#include "data/Dividends.h"

#include <algorithm>
#include <utility>

namespace tw {

void ClearDividendRecord(TDividendRec& dividend) { dividend = TDividendRec{}; }

bool SameDividend(const TDividendRec& a, const TDividendRec& b) {
  return a.Security == b.Security && a.Kind == b.Kind && a.DateText == b.DateText &&
         a.NumberHeld == b.NumberHeld && a.ForeignTax == b.ForeignTax &&
         a.ForeignNet == b.ForeignNet && a.TaxCredit == b.TaxCredit &&
         a.NetDividend == b.NetDividend && a.Equalisation == b.Equalisation &&
         a.Reference == b.Reference && a.BankFile == b.BankFile;
}

TDividends::TDividends() : Records_(kRoom + 1) { Clear(""); }

void TDividends::Clear(const std::string& deleteBeforeDate) {
  SetCount(0);
  ClearForReader(deleteBeforeDate);
}

void TDividends::ClearForReader(const std::string& deleteBeforeDate) {
  Uncleared_ = std::max(Uncleared_, Count_);
  Count_ = 0;
  ClearDividendRecord(Records_[0]);
  Sort = TPortfolioSortState{};
  Sort.Letter = 'A';
  DeleteBeforeDate = deleteBeforeDate;
  DeleteBeforeSerial = 0;
  CountBeforeDelete = 0;
  OrdinaryTotal = 0;
}

void TDividends::SetCount(int count) {
  count = std::clamp(count, 0, kRoom);
  const int used = std::max(Count_, Uncleared_);
  for (int n = count + 1; n <= used; ++n) ClearDividendRecord(Records_[n]);
  Count_ = count;
  Uncleared_ = 0;
}

void TDividends::InsertDividend(int pos) {
  if (Count_ >= kRoom) return;
  pos = std::clamp(pos, 1, Count_ + 1);
  for (int i = Count_; i >= pos; --i) Records_[i + 1] = Records_[i];
  ClearDividendRecord(Records_[pos]);
  ++Count_;
}

void TDividends::DeleteDividend(int n) {
  if (n < 1 || n > Count_) return;
  for (int i = n; i < Count_; ++i) Records_[i] = Records_[i + 1];
  ClearDividendRecord(Records_[Count_]);
  --Count_;
}

void TDividends::DeleteForSecurity(int n) {
  for (int i = Count_; i >= 1; --i) {
    if (Records_[i].Security == n) DeleteDividend(i);
  }
  for (int i = 1; i <= Count_; ++i) {
    if (Records_[i].Security > n) --Records_[i].Security;
  }
}

int TDividends::CountForSecurity(int n) const {
  return static_cast<int>(std::count_if(Records_.begin() + 1, Records_.begin() + 1 + Count_,
                                        [n](const TDividendRec& d) { return d.Security == n; }));
}

void TDividends::ExchangeDividends(int& pos, int pos2) {
  if (pos < 1 || pos > Count_ || pos2 < 1 || pos2 > Count_) return;
  std::swap(Records_[pos], Records_[pos2]);
  pos = pos2;
}

void TDividends::AddToOrdinaryTotal(int n) {
  const TDividendRec& dividend = Rec(n);
  if (n >= 1 && n <= Count_ && dividend.Kind == 'O')
    OrdinaryTotal += dividend.NetDividend + dividend.ForeignNet;
}

void TDividends::SubtractFromOrdinaryTotal(int n) {
  const TDividendRec& dividend = Rec(n);
  if (n >= 1 && n <= Count_ && dividend.Kind == 'O')
    OrdinaryTotal -= dividend.NetDividend + dividend.ForeignNet;
}

int TDividends::CountBeforeDeleteDate() const {
  return static_cast<int>(
      std::count_if(Records_.begin() + 1, Records_.begin() + 1 + Count_,
                    [this](const auto& d) { return DatedBefore(d, DeleteBeforeSerial); }));
}

int TDividends::OldestDividend() const {
  int oldest = 0;
  for (int i = 1; i <= Count_; ++i) {
    if (oldest == 0 || Records_[i].DateSerial < Records_[oldest].DateSerial) oldest = i;
  }
  return oldest;
}

void TDividends::TrimToCapacity() {
  while (Count_ > kCapacity) DeleteDividend(OldestDividend());
  CountBeforeDelete = CountBeforeDeleteDate();
}

}  // namespace tw
