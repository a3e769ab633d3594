// Headers nearly every test includes, compiled once for all test programs
// (each test file is a program of its own, so parsing them per file was
// most of the build).
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>
