cmake_minimum_required(VERSION 3.20)
# Run as a script (cmake -P) by tw_folder: fails the build when a file of
# FOLDER includes a header of a folder that FOLDER may not use. ALLOWED is
# the folder itself and the folders it DEPENDS on, separated by ";" or ",";
# STAMP is touched once every file passed.
string(REPLACE "," ";" allowed "${ALLOWED}")
file(GLOB_RECURSE files ${SOURCE_DIR}/${FOLDER}/*.h ${SOURCE_DIR}/${FOLDER}/*.cpp)
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^#include \"[a-z]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" used "${line}")
    if(NOT used IN_LIST allowed)
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      string(APPEND faults "\n  ${shown}: ${line}")
    endif()
  endforeach()
endforeach()
if(faults)
  string(REPLACE ";" ", " shownAllowed "${allowed}")
  message(FATAL_ERROR "${FOLDER}/ may include only ${shownAllowed}:${faults}")
endif()
file(TOUCH ${STAMP})
