#include "data/AssocFiles.h"

#include <algorithm>
#include <utility>

#include "base/TextCompare.h"

namespace tw {

void ClearAssocFile(TAssocFile& file) { file = TAssocFile{}; }

TAssocFiles::TAssocFiles() : Records_(kCapacity + 1) { Clear(); }

void TAssocFiles::Clear() {
  SetCount(0);
  ClearAssocFile(Records_[0]);
  Sort = TPortfolioSortState{};
  Sort.Letter = 'A';
}

TAssocFile& TAssocFiles::Rec(int n) { return Records_[n >= 0 && n <= kCapacity ? n : 0]; }

const TAssocFile& TAssocFiles::Rec(int n) const {
  return Records_[n >= 0 && n <= kCapacity ? n : 0];
}

void TAssocFiles::SetCount(int count) {
  count = std::clamp(count, 0, kCapacity);
  for (int n = count + 1; n <= Count_; ++n) ClearAssocFile(Records_[n]);
  Count_ = count;
}

void TAssocFiles::InsertFile(int pos) {
  if (Count_ >= kCapacity) return;
  pos = std::clamp(pos, 1, Count_ + 1);
  for (int i = Count_; i >= pos; --i) Records_[i + 1] = Records_[i];
  ClearAssocFile(Records_[pos]);
  ++Count_;
}

void TAssocFiles::DeleteFile(int n) {
  if (n < 1 || n > Count_) return;
  for (int i = n; i < Count_; ++i) Records_[i] = Records_[i + 1];
  ClearAssocFile(Records_[Count_]);
  --Count_;
}

void TAssocFiles::ExchangeFiles(int& pos, int pos2) {
  if (pos < 1 || pos > Count_ || pos2 < 1 || pos2 > Count_) return;
  std::swap(Records_[pos], Records_[pos2]);
  pos = pos2;
}

void TAssocFiles::SortFiles(int& pos) {
  Sort.BeginSort(false);
  if (Sort.Letter != 'A') return;
  const std::string tracked = Rec(pos).FileName;
  std::stable_sort(Records_.begin() + 1, Records_.begin() + 1 + Count_,
                   [](const TAssocFile& a, const TAssocFile& b) {
                     return CompareText(a.FileName, b.FileName) < 0;
                   });
  pos = 1;
  for (int n = 1; n <= Count_; ++n) {
    if (Records_[n].FileName == tracked) {
      pos = n;
      break;
    }
  }
}

bool TAssocFiles::NameUsedElsewhere(std::string_view newName, std::string_view oldName) const {
  for (int n = 1; n <= Count_; ++n) {
    const std::string& name = Records_[n].FileName;
    if (SameText(name, newName) && !SameText(name, oldName)) return true;
  }
  return false;
}

}  // namespace tw
