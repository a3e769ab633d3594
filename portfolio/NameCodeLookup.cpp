#include "portfolio/NameCodeLookup.h"

#include "data/DownloadList.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {

class TCurrentDownloadLookup : public TNameCodeLookup {
 public:
  std::string CodeOfName(std::string_view name) override {
    TDownloadList* list = SelectedList();
    return list ? list->CodeOfName(name) : std::string();
  }
  std::string NameOfCode(std::string_view code) override {
    TDownloadList* list = SelectedList();
    return list ? list->NameOfCode(code) : std::string();
  }

 private:
  static TDownloadList* SelectedList() {
    if (MasterFiles.CurrentSource <= 0) return nullptr;
    DownloadList().SelectSource(MasterFiles.CurrentSource);
    return &DownloadList();
  }
};

}  // namespace

TNameCodeLookup& CurrentDownloadLookup() {
  static TCurrentDownloadLookup lookup;
  return lookup;
}

}  // namespace tw
