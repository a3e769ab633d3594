cmake_minimum_required(VERSION 3.20)
# Run as a script (cmake -P) by ctest: runs the include check (CHECKER) over
# a copy, in WORK, of a small tree (FIXTURE) where data/ may use base/ and
# not services/. The tree as it stands passes; each forbidden include below,
# written into a file of data/ or of its tests, is refused with that file
# named and the build's stamp left untouched.
#
# The same check holds data/'s model files to the state they take handed
# in (the list written below): each call of a listed accessor, however it
# is spelt, directly or through a name the file gives the result of its
# first call, is refused in a model file of data/, while what only looks
# like a call (in a comment or a text, a longer name, another folder's
# entry, another member through such a name, the member of a handed-in
# object) passes, and so does any call in data/ui/. An exception that no
# longer holds is refused.

# {TAB}, {CR}, {NL}, {LB}, {RB} and {SC} stand for a tab, a carriage
# return, a line break, square brackets and a semicolon, which a CMake list
# would not keep.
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

set(handedIn [[
model_never_calls(data "DataPaths")
model_never_calls(data "GenSwitch().Quiet()")
model_never_calls(data "BankAccount()" EXCEPT Document.cpp)
model_never_calls(data "SelectedList()")
model_never_calls(base "GenSwitch()")
]])
set(callsRefused
  [[auto& folders = DataPaths{SC}]]
  [[const std::string& folder = tw::DataPaths{LB}3{RB}{SC}]]
  [[bool quiet = GenSwitch().Quiet(){SC}]]
  [[bool quiet = GenSwitch ( ) . Quiet ( ){SC}]]
  [[bool quiet = GenSwitch(){NL}    .Quiet(){SC}]]
  [[bool quiet = GenSwitch().\{NL}Quiet(){SC}]]
  [[TBankAccount& account = BankAccount(){SC}]]
  [[/* the folder */ auto folders = DataPaths{SC}]]
  [[const char* text = "a\"b"{SC} auto folders = DataPaths{SC}]]
  [[char quote = '"'{SC} auto folders = DataPaths{SC}]]
  [[Fetch("http://host/", DataPaths){SC}]]
  [[int n = 1{SC}  // a comment{NL}auto folders = DataPaths{SC}]]
  [[TSelectedList& lists = SelectedList(){SC}]]
  [[int source = SelectedList().Source(){SC}]]
  [[auto& g = GenSwitch(){SC} bool quiet = g.Quiet(){SC}]]
  [[TGenSwitch& gen = GenSwitch(){SC}{NL}if (gen{NL}    .Quiet()) return{SC}]]
  [[const auto& g = tw::GenSwitch(){SC} bool quiet = g.Quiet(){SC}]]
  [[auto* g = &GenSwitch(){SC} bool quiet = g->Quiet(){SC}]]
  [[TGenSwitch *g = & GenSwitch (){SC} bool quiet = g -> Quiet(){SC}]]
)
set(callsPassed
  [[// DataPaths and BankAccount() are handed in]]
  [[/* GenSwitch().Quiet(){NL}   DataPaths */]]
  [[const char* why = "DataPaths, \"BankAccount()\" and GenSwitch().Quiet()"{SC}]]
  [[char quote = '\''{SC} int MyDataPaths = 0, DataPathsCount = 0{SC}]]
  [[auto account = std::make_unique<TBankAccount>(){SC} TBankAccount& a = OwnBankAccount(){SC}]]
  [[bool quiet = gen.Quiet(){SC} auto& splash = GenSwitch().Splash{SC}]]
  [[auto& splash = GenSwitch().Splash{SC} bool quiet = splash.Quiet(){SC}]]
  [[auto& g = GenSwitch(){SC} g.Closing = true{SC} bool quiet = gen.Quiet(){SC}]]
  [[auto& g = GenSwitch(){SC} bool quiet = g.QuietRun(){SC} // g.Quiet()]]
  [[TSelectedList& lists = OwnSelectedList(){SC} int n = lists.Source(){SC}]]
)

set(tree ${WORK}/tree)
set(stamp ${WORK}/checked)
set(calls ${WORK}/HandedInState.cmake)
file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURE}/ DESTINATION ${tree})
file(WRITE ${calls} "${handedIn}")
set(failures "")

# Sets `text` to the line with its stand-ins replaced.
function(expand line)
  string(REPLACE "{TAB}" "\t" line "${line}")
  string(REPLACE "{CR}" "\r" line "${line}")
  string(REPLACE "{NL}" "\n" line "${line}")
  string(REPLACE "{LB}" "[" line "${line}")
  string(REPLACE "{RB}" "]" line "${line}")
  string(REPLACE "{SC}" ";" line "${line}")
  set(text "${line}" PARENT_SCOPE)
endfunction()

# Runs the check of <folder>; sets `passed` and `said` (what it printed).
function(run_check folder allowed)
  file(REMOVE ${stamp})
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DFOLDER=${folder}
    -DALLOWED=${allowed} -DCALLS=${calls} -DSTAMP=${stamp} -P ${CHECKER}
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
      expand("${line}")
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

# Writes each line of the list <cases> into a new file <probe> of data/ in
# turn and expects the check to pass it (as `refused` FALSE) or to refuse
# it, naming the file.
function(expect_calls probe cases refused)
  foreach(line IN LISTS ${cases})
    expand("${line}")
    file(WRITE ${tree}/data/${probe} "#pragma once\n${text}\n")
    run_check(data data,base)
    string(FIND "${said}" "data/${probe}: calls " named)
    if(refused AND (passed OR named EQUAL -1))
      string(APPEND failures "\n  not refused in data/${probe}: ${line}\n${said}")
    elseif(NOT refused AND NOT passed)
      string(APPEND failures "\n  refused in data/${probe}: ${line}\n${said}")
    endif()
    file(REMOVE ${tree}/data/${probe})
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Sets `failures` unless the check of data/ under the list <entries>
# refuses the exception of <file>.
function(expect_stale_exception entries file)
  file(WRITE ${calls} "${entries}")
  run_check(data data,base)
  string(FIND "${said}" "data/${file}: " named)
  if(passed OR named EQUAL -1)
    set(failures "${failures}\n  the exception of data/${file} stood:\n${said}" PARENT_SCOPE)
  endif()
  file(WRITE ${calls} "${handedIn}")
endfunction()

expect_passed(data data,base)
expect_passed(tests/data data,base,support)
expect_refused(data data,base refusedInData)
expect_refused(tests/data data,base,support refusedInTests)
foreach(probe Probe.cpp Probe.h)
  expect_calls(${probe} callsRefused TRUE)
endforeach()
expect_calls(Probe.cpp callsPassed FALSE)
expect_calls(ui/Probe.h callsRefused FALSE)
expect_stale_exception([[model_never_calls(data "BankAccount()" EXCEPT Document.cpp Document.h)]]
  Document.h)
expect_stale_exception([[model_never_calls(data "BankAccount()" EXCEPT Document.cpp Gone.cpp)]]
  Gone.cpp)

if(failures)
  message(FATAL_ERROR "The include check went wrong:${failures}")
endif()
