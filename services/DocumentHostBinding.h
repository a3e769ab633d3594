#pragma once
// The documents' requests (data/DocumentHost.h) answered by the service
// object: the program binds them at start, the tests that load and change
// documents as the program does bind them the same way.
namespace tw {

class TDocumentHost;
class TGenSwitch;

void BindDocumentHost(TDocumentHost& host, TGenSwitch& gen);

}  // namespace tw
