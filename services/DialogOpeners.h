#pragma once
// The dialogs of the Companies and download controllers that the main
// window opens. Each does nothing while its controller is not bound.
namespace tw {

class TGenSwitch;

// The modal "Name Check" dialog, at page 1 (Portfolio files) or 2
// (Companies files) when page > 0.
void ShowNameCheck(TGenSwitch& gen, int page);
// The add-codes dialog in its "Add codes to names" or "Edit names to match
// codes" mode.
void ShowAddCodes(TGenSwitch& gen);
void ShowEditNamesToCodes(TGenSwitch& gen);
// The "Options: Download" dialog at a page. When the user switched to
// updating files by code names in it and a data source exists, offers to
// go straight to the add-codes dialog ("Update Files by Code Name").
void ShowDownloadOptions(TGenSwitch& gen, int page);

}  // namespace tw
