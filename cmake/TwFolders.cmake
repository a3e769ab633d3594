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

  if(model_sources)
    add_library(tw_${name} STATIC ${model_sources})
    target_include_directories(tw_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(tw_${name} PUBLIC ${model_deps})
    set_target_properties(tw_${name} PROPERTIES AUTOMOC OFF)
  endif()

  if(ui_sources AND NOT TW_MODEL_ONLY)
    file(GLOB ui_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/ui/*.h)
    # Pictures built into the program (ui/*.qrc); a file using one calls
    # Q_INIT_RESOURCE, as a static library's resources need.
    file(GLOB ui_resources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/ui/*.qrc)
    add_library(tw_${name}_ui STATIC ${ui_sources} ${ui_headers} ${ui_resources})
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

# Every test file is its own executable so that one folder's tests can be
# built and run alone. Model tests (tests/<folder>/*Test.cpp) link the
# folder's model library and run in the sanitizer build too; ui tests
# (tests/<folder>/ui/*Test.cpp) link its ui library (or its model library
# where it has no widgets) and run on Qt's offscreen platform. A folder
# below another (charting/pictures) names its targets with underscores.
function(tw_tests folder)
  string(REPLACE "/" "_" name ${folder})
  file(GLOB model_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*Test.cpp)
  file(GLOB ui_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/ui/*Test.cpp)
  foreach(src IN LISTS model_tests)
    get_filename_component(base ${src} NAME_WE)
    set(target test_${name}_${base})
    add_executable(${target} ${src})
    target_link_libraries(${target} PRIVATE tw_${name} tw_test_support GTest::gmock_main)
    target_compile_options(${target} PRIVATE ${TW_TEST_OPTIONS})
    target_precompile_headers(${target} REUSE_FROM tw_test_pch)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
  endforeach()
  if(NOT TW_MODEL_ONLY)
    set(ui_lib tw_${name}_ui)
    if(NOT TARGET ${ui_lib})
      set(ui_lib tw_${name})
    endif()
    foreach(src IN LISTS ui_tests)
      get_filename_component(base ${src} NAME_WE)
      set(target test_${name}_ui_${base})
      add_executable(${target} ${src})
      target_link_libraries(${target} PRIVATE ${ui_lib} tw_test_support_ui Qt6::Test)
      target_compile_options(${target} PRIVATE ${TW_TEST_OPTIONS})
      target_precompile_headers(${target} REUSE_FROM tw_test_pch_ui)
      gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endforeach()
  endif()
endfunction()
