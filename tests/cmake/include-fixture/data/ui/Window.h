#pragma once
#include "data/Document.h"
