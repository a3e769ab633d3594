/*
 * Publishes the hooks through which documents reach the program under fixed names, and holds the
 * one host that carries them.
 */
#include "data/DocumentHost.h"

namespace tw {

void TDocumentHost::RegisterPoints(TWiring& wiring) {
  wiring.Add("DocumentHost.FileModified", FileModified);
  wiring.Add("DocumentHost.SaveFile", SaveFile);
  wiring.Add("DocumentHost.RefreshWindowsOfKind", RefreshWindowsOfKind);
  wiring.Add("DocumentHost.LoadCompaniesFile", LoadCompaniesFile);
  wiring.Add("DocumentHost.SetBusy", SetBusy);
  wiring.Add("DocumentHost.InIdle", InIdle);
  wiring.Add("DocumentHost.AddNameToIndex", AddNameToIndex);
  wiring.Add("DocumentHost.ResortNameIndex", ResortNameIndex);
}

TDocumentHost& DocumentHost() {
  // Built on the first call, so static objects elsewhere can use it whatever their order.
  static TDocumentHost host;
  return host;
}

}  // namespace tw
