#pragma once
// The download-list commands' dialogs in the running program
// (ListDialogs.h): the download name dialog, "Download prices files" and
// "Update list/files", modal over the main window. The name dialog's model
// is kept from one use to the next, as its file kind is.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "download/ListDialogs.h"

namespace tw {

class TDownloadNameModel;

class TListDialogsQt : public TListDialogs {
 public:
  explicit TListDialogsQt(QWidget* owner);
  ~TListDialogsQt() override;

  bool NameDialog(const TNameDialogRequest& request, TNameDialogAnswer& answer) override;
  bool ChooseDaysToLoad(int source, std::vector<std::string>& files) override;
  bool ChooseFilesToUpdate(const TFilesToUpdateRequest& request, std::vector<std::string>& files,
                           std::string& folder) override;

 private:
  QPointer<QWidget> owner_;
  std::unique_ptr<TDownloadNameModel> names_;
};

}  // namespace tw
