// Every spelling here may stand in data/, which uses base/.
#include "data/Document.h"

#include <sys/stat.h>

#include <base/Dates.h>
#include <vector>

 #  include "base/Dates.h"
#include "Document.h"
#include "ui/Window.h"
// #include "services/GenSwitch.h" is not wanted here, nor is services/GenSwitch.h.
int table[2];
/* #include "services/GenSwitch.h" */
// Still reaching for the Bank account, as the list of state handed in
// allows this file alone.
TBankAccount& Account() { return BankAccount(); }
