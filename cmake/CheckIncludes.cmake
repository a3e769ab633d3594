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

file(GLOB_RECURSE files ${SOURCE_DIR}/${FOLDER}/*.h ${SOURCE_DIR}/${FOLDER}/*.cpp)
set(faults "")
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
if(faults)
  string(REPLACE ";" ", " shownAllowed "${allowed}")
  message(FATAL_ERROR "${FOLDER}/ may include only ${shownAllowed}:${faults}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
