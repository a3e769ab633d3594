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
