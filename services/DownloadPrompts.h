#pragma once
// The two start-up prompts that offer a download from the current data
// source: the names of its download list when the user's period has run
// out, and the prices when new ones should be available. Their questions go
// through the UI port; the download-list windows and the load-days service
// through the download controller. Nothing is asked while no controller is
// bound or no internet or teletext source is current.
#include <string>

namespace tw {

class TDownController;

// The names-update period of a code 1..8: its days and its text in the
// ask-again hint ("2 weeks"); 0 days for any other code.
struct TNamesPeriod {
  int days = 0;
  const char* text = "";
};
TNamesPeriod NamesPeriod(int code);

// Asked at the first idle moment when the names period has run out. A Yes
// opens the source's download list and rebuilds it. A ticked box, or a
// period code above 8 brought back to 8, marks the Download settings changed.
void AskUpdateNamesList(TDownController* down);

// At the first idle moment (always false) or from the Download prices
// command (always = the "Prompt on download" option). A Yes opens the
// source's download list and runs its complete update; the command opens
// the list also on No. A changed "Don't ask again" state marks the
// Operation settings changed.
void AskDownloadPrices(TDownController* down, bool always, bool firstIdleCall);

}  // namespace tw
