cmake_minimum_required(VERSION 3.20)
# Run as a script (cmake -P): fails when a file under FOLDER (a path below
# SOURCE_DIR, such as "data" or "tests/data") includes a header of a folder
# it may not use. ALLOWED lists the folders it may use, separated by ";" or
# ","; STAMP, when given, is touched once every file passed.
#
# An include names a folder when its path begins with one of SOURCE_DIR's
# own folders, however the directive is spelt (blanks around "#", <> or "").
# Under tests/, "tests/<folder>/..." counts as <folder>, so a test reaches
# only the test helpers of the folders its own folder may use. A path that
# climbs with "..", starts at "/" or is a macro could reach any folder
# unseen, so it is refused wherever it is.
#
# CALLS, when given, is the list of program-wide state that model files
# take handed in and never reach for (cmake/HandedInState.cmake): a model
# file at the top of FOLDER (not under ui/) that calls an accessor the list
# names for FOLDER fails too, and so does a file the list excepts that no
# longer calls it, so that the exceptions only ever shrink. Comments, texts
# in quotes and longer names that hold the accessor's do not count. A call
# through a name the file gives the accessor's result counts as the call:
# with "GenSwitch().Quiet()" listed, "auto& g = GenSwitch();" (or
# "TGenSwitch* g = &GenSwitch();") and then "g.Quiet()" (or "g->Quiet()")
# is refused too.
string(REPLACE "," ";" allowed "${ALLOWED}")
file(GLOB children LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(treeFolders "")
foreach(child IN LISTS children)
  if(IS_DIRECTORY ${SOURCE_DIR}/${child})
    list(APPEND treeFolders ${child})
  endif()
endforeach()
string(REGEX MATCH "^tests/" underTests "${FOLDER}/")

set(blank "[ \t]*")
set(directive "^${blank}#${blank}include(_next)?${blank}")
# A comment may stand before the "#" on the directive's line.
set(comment "/\\*([^*]|\\*+[^*/])*\\*+/")

# Sets `fault` to why one include line is refused, or empty when it is not.
function(judge_include line)
  set(fault "" PARENT_SCOPE)
  string(REGEX REPLACE "${directive}" "" named "${line}")
  if(NOT named MATCHES "^[<\"]([^>\"]*)[>\"]")
    set(fault "a macro's value cannot be checked" PARENT_SCOPE)
    return()
  endif()
  set(path "${CMAKE_MATCH_1}")
  if(path MATCHES "^/" OR path MATCHES "(^|/)\\.\\.(/|$)")
    set(fault "reaches outside the folder's own path" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "^(\\./+)+" "" path "${path}")
  if(NOT path MATCHES "^([^/]+)/+(([^/]+)/)?")
    return()
  endif()
  set(used "${CMAKE_MATCH_1}")
  if(used STREQUAL "tests" AND underTests AND CMAKE_MATCH_3)
    set(used "${CMAKE_MATCH_3}")
  elseif(NOT used IN_LIST treeFolders)
    return()
  endif()
  if(NOT used IN_LIST allowed)
    set(fault "uses ${used}/" PARENT_SCOPE)
  endif()
endfunction()

# The accessors the list CALLS names for FOLDER, each with the files that
# still call it: refusedCalls holds the accessors, exceptedN the files of
# the Nth.
set(refusedCalls "")
function(model_never_calls folder accessor)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "EXCEPT")
  if(NOT folder STREQUAL FOLDER)
    return()
  endif()
  list(LENGTH refusedCalls n)
  set(excepted${n} "${ARG_EXCEPT}" PARENT_SCOPE)
  list(APPEND refusedCalls "${accessor}")
  set(refusedCalls "${refusedCalls}" PARENT_SCOPE)
endfunction()
if(CALLS)
  include(${CALLS})
endif()

# Sets `written` to a regular expression that finds the accessor as written
# ("GenSwitch().Quiet()"), with any blanks between its names and marks.
function(written_pattern accessor)
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*|[^ \t]" tokens "${accessor}")
  set(written "")
  foreach(token IN LISTS tokens)
    if(NOT token MATCHES "^[A-Za-z0-9_]")
      set(token "\\${token}")
    endif()
    if(NOT written STREQUAL "")
      string(APPEND written "[ \t\r\n]*")
    endif()
    string(APPEND written "${token}")
  endforeach()
  set(written "${written}" PARENT_SCOPE)
endfunction()

# Sets `pattern` to a regular expression that finds a call of the accessor
# as written, and not as part of a longer name.
function(call_pattern accessor)
  written_pattern("${accessor}")
  set(word "[A-Za-z0-9_]")
  set(pattern "${written}")
  if(accessor MATCHES "^${word}")
    set(pattern "(^|[^A-Za-z0-9_])${pattern}")
  endif()
  if(accessor MATCHES "${word}$")
    set(pattern "${pattern}([^A-Za-z0-9_]|$)")
  endif()
  set(pattern "${pattern}" PARENT_SCOPE)
endfunction()

# Sets `aliased` to whether the code calls the accessor ("GenSwitch().Quiet()")
# through a name it declares for the result of the accessor's first call
# ("GenSwitch()"), by reference or by pointer. Nothing for an accessor
# without a member after a call: any alias of it names it already.
function(calls_through_alias code accessor)
  set(aliased FALSE PARENT_SCOPE)
  if(NOT accessor MATCHES "^([^.]*\\))\\.(.+)$")
    return()
  endif()
  set(member "${CMAKE_MATCH_2}")
  written_pattern("${CMAKE_MATCH_1}")
  set(blank "[ \t\r\n]*")
  # A declaration: its type ending in "&", "*" or a name, the alias, and
  # the result (its address for a pointer), its name qualified or not, as
  # the whole initialiser.
  set(name "[A-Za-z_][A-Za-z0-9_]*")
  set(declared "([&*]|[A-Za-z0-9_>][ \t\r\n])${blank}${name}${blank}=${blank}&?${blank}")
  string(APPEND declared "(::${blank})?(${name}${blank}::${blank})*")
  # Characters that would split a CMake list become commas, so that each
  # declaration found is one item.
  string(REGEX REPLACE "[][;\\]" "," flat "${code}")
  string(REGEX MATCHALL "${declared}${written}${blank}[^ \t\r\n.(A-Za-z0-9_-]" found "${flat}")
  foreach(declaration IN LISTS found)
    string(REGEX REPLACE "^.*[^A-Za-z0-9_](${name})${blank}=.*$" "\\1" alias "${declaration}")
    foreach(through "." "->")
      call_pattern("${alias}${through}${member}")
      if(code MATCHES "${pattern}")
        set(aliased TRUE PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
endfunction()

# Texts in quotes, characters in quotes and comments: what the compiler
# never reads as code.
set(notCode "\"([^\"\\\n]|\\\\.)*\"|'([^'\\\n]|\\\\.)*'|${comment}|//[^\n]*")

# Appends to `reached` each listed accessor that the model file calls, and
# each it is excepted from but no longer calls.
function(judge_calls file)
  file(RELATIVE_PATH name ${SOURCE_DIR}/${FOLDER} ${file})
  file(READ ${file} text)
  set(stripped FALSE)
  set(n 0)
  foreach(accessor IN LISTS refusedCalls)
    call_pattern("${accessor}")
    set(calls FALSE)
    string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_]*" firstName "${accessor}")
    string(FIND "${text}" "${firstName}" mentioned)
    if(NOT mentioned EQUAL -1)
      if(NOT stripped)
        string(REPLACE "\\\n" "" code "${text}")
        string(REGEX REPLACE "${notCode}" " " code "${code}")
        set(stripped TRUE)
      endif()
      if(code MATCHES "${pattern}")
        set(calls TRUE)
      else()
        calls_through_alias("${code}" "${accessor}")
        set(calls ${aliased})
      endif()
    endif()
    if(name IN_LIST excepted${n})
      if(NOT calls)
        string(APPEND reached
          "\n  ${FOLDER}/${name}: no longer calls ${accessor}; take it off the exceptions")
      endif()
    elseif(calls)
      string(APPEND reached "\n  ${FOLDER}/${name}: calls ${accessor}; take it handed in")
    endif()
    math(EXPR n "${n} + 1")
  endforeach()
  set(reached "${reached}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files ${SOURCE_DIR}/${FOLDER}/*.h ${SOURCE_DIR}/${FOLDER}/*.cpp)
set(faults "")
set(reached "")
if(refusedCalls)
  file(GLOB modelFiles ${SOURCE_DIR}/${FOLDER}/*.h ${SOURCE_DIR}/${FOLDER}/*.cpp)
  foreach(file IN LISTS modelFiles)
    judge_calls(${file})
  endforeach()
  set(n 0)
  foreach(accessor IN LISTS refusedCalls)
    foreach(name IN LISTS excepted${n})
      if(NOT EXISTS ${SOURCE_DIR}/${FOLDER}/${name})
        string(APPEND reached
          "\n  ${FOLDER}/${name}: is no model file of the folder; take it off the exceptions")
      endif()
    endforeach()
    math(EXPR n "${n} + 1")
  endforeach()
endif()
foreach(file IN LISTS files)
  file(READ ${file} text)
  # A backslash at a line's end joins the next line to it, as the compiler
  # reads it.
  string(REPLACE "\\\n" "" text "${text}")
  # Brackets, ";" and backslashes would change how a CMake list splits lines.
  string(REGEX REPLACE "[][;\\]" "_" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  list(FILTER lines INCLUDE REGEX "include")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^${blank}(${comment}${blank})+" "" line "${line}")
    if(NOT line MATCHES "${directive}")
      continue()
    endif()
    judge_include("${line}")
    if(fault)
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      string(APPEND faults "\n  ${shown}: ${line}  (${fault})")
    endif()
  endforeach()
endforeach()
set(refusal "")
if(faults)
  string(REPLACE ";" ", " shownAllowed "${allowed}")
  string(APPEND refusal "${FOLDER}/ may include only ${shownAllowed}:${faults}\n")
endif()
if(reached)
  get_filename_component(list ${CALLS} NAME)
  string(APPEND refusal "The model files of ${FOLDER}/ take the state that ${list} lists "
    "handed in, never reaching for it:${reached}\n")
endif()
if(refusal)
  message(FATAL_ERROR "${refusal}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
