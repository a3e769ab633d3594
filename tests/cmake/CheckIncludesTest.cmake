cmake_minimum_required(VERSION 3.20)
# Run as a script (cmake -P) by ctest: runs the include check (CHECKER) over
# a copy, in WORK, of a small tree (FIXTURE) where data/ may use base/ and
# not services/. The tree as it stands passes; each forbidden include below,
# written into a file of data/ or of its tests, is refused with that file
# named and the build's stamp left untouched.

# {TAB}, {CR}, {NL}, {LB} and {RB} stand for a tab, a carriage return, a
# line break and square brackets, which a CMake list would not keep.
set(refusedInData
  [[#include "services/GenSwitch.h"]]
  [[#include <services/GenSwitch.h>]]
  [[# include "services/GenSwitch.h"]]
  [[ #include "services/GenSwitch.h"]]
  [[#  include  "services/GenSwitch.h"]]
  [[{TAB}#{TAB}include{TAB}<services/GenSwitch.h>]]
  [[#include "services/GenSwitch.h"{CR}]]
  [[#include "services//GenSwitch.h"]]
  [[#include "./services/GenSwitch.h"]]
  [[#include "../services/GenSwitch.h"]]
  [[#include "../data/Document.h"]]
  [[#include "ui/../../services/GenSwitch.h"]]
  [[#include "/home/me/tree/services/GenSwitch.h"]]
  [[/* the switch */ #include "services/GenSwitch.h"]]
  [[#\{NL}include "services/GenSwitch.h"]]
  [[// a{LB}{NL}#include "services/GenSwitch.h"]]
  [[#include GEN_SWITCH_HEADER]]
  [[#include_next <services/GenSwitch.h>]]
  [[#include "tests/support/TestFiles.h"]]
)
set(refusedInTests
  [[#include "services/GenSwitch.h"]]
  [[#include "tests/services/GenSwitchTestSupport.h"]]
  [[#include <tests/services/GenSwitchTestSupport.h>]]
  [[#include "../../services/GenSwitch.h"]]
)

set(tree ${WORK}/tree)
set(stamp ${WORK}/checked)
file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURE}/ DESTINATION ${tree})
set(failures "")

# Runs the check of <folder>; sets `passed` and `said` (what it printed).
function(run_check folder allowed)
  file(REMOVE ${stamp})
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DFOLDER=${folder}
    -DALLOWED=${allowed} -DSTAMP=${stamp} -P ${CHECKER}
    RESULT_VARIABLE rc OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(rc EQUAL 0 AND EXISTS ${stamp})
    set(passed TRUE PARENT_SCOPE)
  else()
    set(passed FALSE PARENT_SCOPE)
  endif()
  set(said "${said}" PARENT_SCOPE)
endfunction()

# Writes each line of the list <cases> into a new file of <folder> in turn
# and expects the check to refuse it and name the file.
function(expect_refused folder allowed cases)
  foreach(probe Probe.cpp ui/Probe.h)
    foreach(line IN LISTS ${cases})
      string(REPLACE "{TAB}" "\t" text "${line}")
      string(REPLACE "{CR}" "\r" text "${text}")
      string(REPLACE "{NL}" "\n" text "${text}")
      string(REPLACE "{LB}" "[" text "${text}")
      string(REPLACE "{RB}" "]" text "${text}")
      file(WRITE ${tree}/${folder}/${probe} "#pragma once\n${text}\n")
      run_check(${folder} ${allowed})
      string(FIND "${said}" "${folder}/${probe}: " named)
      if(passed OR named EQUAL -1)
        string(APPEND failures "\n  not refused in ${folder}/${probe}: ${line}\n${said}")
      endif()
      file(REMOVE ${tree}/${folder}/${probe})
    endforeach()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Sets `failures` when <folder> as it stands is refused.
function(expect_passed folder allowed)
  run_check(${folder} ${allowed})
  if(NOT passed)
    set(failures "${failures}\n  ${folder}/ as it stands was refused:\n${said}" PARENT_SCOPE)
  endif()
endfunction()

expect_passed(data data,base)
expect_passed(tests/data data,base,support)
expect_refused(data data,base refusedInData)
expect_refused(tests/data data,base,support refusedInTests)

if(failures)
  message(FATAL_ERROR "The include check went wrong:${failures}")
endif()
