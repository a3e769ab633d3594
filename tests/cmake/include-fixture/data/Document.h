#pragma once
#include "base/Dates.h"
