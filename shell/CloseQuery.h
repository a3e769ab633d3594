#pragma once
// The main window's close: whether the program may close now, and what
// closing does first. The file questions come first, Portfolio, Companies,
// Bank (then the hidden Tips and Club kinds); the first Cancel, or a save
// that fails, keeps the program open with nothing more asked or written.
// Then the changed settings and the first-run marker are saved, so that a
// recent list changed by a "Yes" save is kept. A settings file that cannot
// be written is always reported, in one question naming it: Yes tries
// again, No closes without it, Cancel keeps the program open. With nobody
// there to answer (BatchMode) the files are not asked about: their
// changes go.
namespace tw {

class TGenSwitch;
class TMainFormHost;

// FormCloseQuery: true when the program may close. It then forgets the
// files the user chose not to save, undoes in the Bank files on disc what
// an unsaved Portfolio posted into them, keeps in a Bank file not saved
// the entries a saved Portfolio posted into its document, and sets
// TGenSwitch::Closing, after which no notification reaches the main window.
bool FormCloseQuery();

// FormClose: the service object's child windows are closed, unless the
// run is unattended or a long run still works through them
// (host.LongRunGoesOn); they then go with the main window.
void FormClose(TGenSwitch& gen, const TMainFormHost& host);

}  // namespace tw
