/*
 * Fills the callbacks of a TDocumentHost with lambdas that forward to the saver, the file services
 * and the Companies controller of one TGenSwitch. The lambdas hold that object by reference, so it
 * must outlive their use.
 */
#include "services/DocumentHostBinding.h"

#include "base/FileKinds.h"
#include "data/DocumentHost.h"
#include "services/Controllers.h"
#include "services/GenSwitch.h"

namespace tw {

void BindDocumentHost(TDocumentHost& host, TGenSwitch& gen) {
  host.FileModified = [&gen](int kind) { gen.FileModified(kind); };
  host.SaveFile = [&gen](int kind, bool quiet) { gen.Saver.SaveFile(kind, {}, quiet); };
  host.RefreshWindowsOfKind = [&gen](int kind) { gen.Files.RefreshWindowsOfKind(kind); };
  // The reason is copied to why on failure alone; after a success the caller's status is left as
  // it was, and the current-file display and the menus are brought up to date.
  host.LoadCompaniesFile = [&gen](const std::string& path, bool quiet, TStatus& why) {
    if (!gen.Files.LoadFileQuiet(fkCompanies, path, quiet)) {
      why = gen.Files.LastLoadStatus();
      return false;
    }
    gen.ShowCurrentFile(fkCompanies);
    gen.UpdateMenus();
    return true;
  };
  host.SetBusy = [&gen](bool busy) { gen.SetBusy(busy); };
  host.InIdle = [&gen] { return gen.InIdle; };
  host.AddNameToIndex = [&gen](const std::string& file, const std::string& name,
                               const std::string& code, const std::string& date) {
    // The controller is looked up at call time, so one bound after this function ran is still
    // found. False tells the caller that nothing was indexed.
    if (!gen.CompSwitch) return false;
    gen.CompSwitch->AddNameToIndex(file, name, code, date, 0);
    return true;
  };
  host.ResortNameIndex = [&gen] {
    if (!gen.CompSwitch) return false;
    gen.CompSwitch->ResortNameIndex();
    return true;
  };
}

}  // namespace tw
