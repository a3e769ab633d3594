# One folder of the program becomes two libraries: tw_<folder> from the
# model files at its top (no Qt; a Qt include there fails to compile) and
# tw_<folder>_ui from its ui/ subfolder (Qt widgets and resources). Files are picked up by
# glob so adding a source file needs no edit here.
function(tw_folder name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB model_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
  file(GLOB ui_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/ui/*.cpp)

  set(model_deps "")
  set(ui_deps "")
  foreach(dep IN LISTS ARG_DEPENDS)
    if(TARGET tw_${dep})
      list(APPEND model_deps tw_${dep})
    endif()
    if(TARGET tw_${dep}_ui)
      list(APPEND ui_deps tw_${dep}_ui)
    endif()
  endforeach()

  set_property(GLOBAL APPEND PROPERTY TW_FOLDERS ${name})
  set_property(GLOBAL PROPERTY TW_USES_${name} ${name} ${ARG_DEPENDS})
  tw_check_includes(tw_${name}_includes ${name} ${name} ${ARG_DEPENDS})

  if(model_sources)
    add_library(tw_${name} STATIC ${model_sources})
    target_include_directories(tw_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(tw_${name} PUBLIC ${model_deps})
    set_target_properties(tw_${name} PROPERTIES AUTOMOC OFF)
    add_dependencies(tw_${name} tw_${name}_includes)
  endif()

  if(ui_sources AND NOT TW_MODEL_ONLY)
    file(GLOB ui_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/ui/*.h)
    # Pictures built into the program (ui/*.qrc); a file using one calls
    # Q_INIT_RESOURCE, as a static library's resources need.
    file(GLOB ui_resources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/ui/*.qrc)
    add_library(tw_${name}_ui STATIC ${ui_sources} ${ui_headers} ${ui_resources})
    add_dependencies(tw_${name}_ui tw_${name}_includes)
    set_target_properties(tw_${name}_ui PROPERTIES AUTORCC ON)
    target_include_directories(tw_${name}_ui PUBLIC ${PROJECT_SOURCE_DIR})
    set(own_model "")
    if(TARGET tw_${name})
      set(own_model tw_${name})
    endif()
    target_link_libraries(tw_${name}_ui PUBLIC ${own_model} ${model_deps} ${ui_deps}
      Qt6::Widgets Qt6::PrintSupport Qt6::Network)
  endif()
endfunction()

# The layering the folder's DEPENDS list states is checked on every build:
# a file under <folder> including a header of a folder not among the
# folders it may use (ARGN) fails the build (cmake/CheckIncludes.cmake),
# whether or not the linker would notice, and so does a model file of the
# folder that reaches for state it takes handed in
# (cmake/HandedInState.cmake). The custom target <target> runs the check.
function(tw_check_includes target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h
    ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(stamp ${PROJECT_BINARY_DIR}/includes/${target}.checked)
  set(calls ${PROJECT_SOURCE_DIR}/cmake/HandedInState.cmake)
  list(JOIN ARGN "," allowed)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DFOLDER=${folder}
      -DALLOWED=${allowed} -DCALLS=${calls} -DSTAMP=${stamp}
      -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${sources} ${calls} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking what ${folder}/ includes" VERBATIM)
  add_custom_target(${target} DEPENDS ${stamp})
endfunction()

# One test program per folder for its model tests (tests/<folder>/*Test.cpp,
# test_<folder>) and one for its ui tests (tests/<folder>/ui/*Test.cpp,
# test_<folder>_ui), so that one folder's tests can be built and run alone.
# Their files are compiled a batch at a time (a unity build): the test
# framework's headers cost far more to compile than a test file itself, and a
# batch reads them once. Model tests link the folder's model library and run
# in the sanitizer build too; ui tests link its ui library (or its model
# library where it has no widgets) and run on Qt's offscreen platform. A
# folder below another (charting/pictures) names its targets with
# underscores. A model test named after ALONE changes the whole program (a
# global test environment), so it is a program of its own,
# test_<folder>_<file>.
#
# A folder's tests may include what the folder itself may, and the shared
# test support; USES names the further folders they need, or, for a folder
# that tw_folder does not build (app, tools), every folder they may use. A
# folder below another is checked with the upper one's tests.
function(tw_tests folder)
  cmake_parse_arguments(ARG "" "" "ALONE;USES" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  string(REGEX REPLACE "/.*" "" top ${folder})
  set(check tw_test_${top}_includes)
  if(NOT TARGET ${check})
    get_property(uses GLOBAL PROPERTY TW_USES_${top})
    tw_check_includes(${check} tests/${top} ${uses} ${ARG_USES} support)
  endif()
  set(programs "")
  file(GLOB model_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*Test.cpp)
  file(GLOB ui_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/ui/*Test.cpp)
  foreach(base IN LISTS ARG_ALONE)
    set(src ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${base}.cpp)
    list(REMOVE_ITEM model_tests ${src})
    tw_model_test_program(test_${name}_${base} ${name} ${src})
    list(APPEND programs test_${name}_${base})
  endforeach()
  if(model_tests)
    tw_model_test_program(test_${name} ${name} ${model_tests})
    list(APPEND programs test_${name})
  endif()
  if(ui_tests AND NOT TW_MODEL_ONLY)
    set(ui_lib tw_${name}_ui)
    if(NOT TARGET ${ui_lib})
      set(ui_lib tw_${name})
    endif()
    set(target test_${name}_ui)
    add_executable(${target} ${ui_tests})
    target_link_libraries(${target} PRIVATE ${ui_lib} tw_test_support_ui Qt6::Test)
    tw_test_program(${target} tw_test_pch_ui)
    tw_add_test_run(${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    list(APPEND programs ${target})
  endif()
  foreach(program IN LISTS programs)
    add_dependencies(${program} ${check})
  endforeach()
endfunction()

function(tw_model_test_program target name)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE tw_${name} tw_test_support GTest::gmock_main)
  tw_test_program(${target} tw_test_pch)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  tw_add_test_run(${target})
endfunction()

# A test program runs whole, as one test: starting a process per test case
# cost ten times the tests' own work, and one process also shows a test that
# leaves program-wide state behind for the next. A failure prints only the
# failed cases with their messages.
function(tw_add_test_run target)
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
endfunction()

# Build settings every test program shares.
function(tw_test_program target pch_owner)
  target_compile_options(${target} PRIVATE ${TW_TEST_OPTIONS})
  target_precompile_headers(${target} REUSE_FROM ${pch_owner})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE ${TW_TEST_BATCH_SIZE})
endfunction()
