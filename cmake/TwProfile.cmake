# Profile-guided optimisation (GCC) of the model code that reads, totals and
# writes the data files (tw_base, tw_settings, tw_data). A second build tree beside this
# one compiles them instrumented and runs tools/training over generated
# files of a user's shape; this tree then compiles them from the counts that
# run left. Loads and holding totals come out several per cent faster, and
# the program a user runs is the one the benchmarks time. Release builds with
# GCC only; -DTW_PROFILE=OFF skips it for quick rebuilds while editing.
option(TW_PROFILE "Optimise the data-file and holding code from a training run" ON)

# Set in the instrumented tree only.
set(TW_PROFILE_TRAINING OFF CACHE BOOL "This tree is the profile build's instrumented one")
set(TW_PROFILE_COUNTS "" CACHE PATH "Where the training run leaves its counts")
mark_as_advanced(TW_PROFILE_TRAINING TW_PROFILE_COUNTS)

if(TW_PROFILE_TRAINING)
  # The counts are named by each object's path below its build tree, so that
  # the two trees find the same ones.
  add_compile_options(-fprofile-generate=${TW_PROFILE_COUNTS}
    -fprofile-prefix-path=${PROJECT_BINARY_DIR} -fprofile-update=single)
  add_link_options(-fprofile-generate=${TW_PROFILE_COUNTS})
endif()

function(tw_profile_guided)
  if(NOT TW_PROFILE OR TW_PROFILE_TRAINING OR TW_SANITIZE
     OR NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  include(ExternalProject)
  set(counts ${PROJECT_BINARY_DIR}/profile-counts)
  set(trained ${counts}/trained)
  ExternalProject_Add(tw_profile_training
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${PROJECT_BINARY_DIR}/profile-training
    CMAKE_CACHE_ARGS
      -DCMAKE_BUILD_TYPE:STRING=Release
      -DCMAKE_CXX_COMPILER:FILEPATH=${CMAKE_CXX_COMPILER}
      -DCMAKE_CXX_FLAGS:STRING=${CMAKE_CXX_FLAGS}
      -DCMAKE_CXX_COMPILER_LAUNCHER:STRING=${CMAKE_CXX_COMPILER_LAUNCHER}
      -DTW_MODEL_ONLY:BOOL=ON
      -DTW_PROFILE_TRAINING:BOOL=ON
      -DTW_PROFILE_COUNTS:PATH=${counts}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR>
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${trained})
  foreach(lib base settings data)
    # Objects the training run never reached have no counts, and are
    # compiled as they would be without them.
    target_compile_options(tw_${lib} PRIVATE -fprofile-use=${counts}
      -fprofile-prefix-path=${PROJECT_BINARY_DIR} -fprofile-partial-training
      -Wno-missing-profile)
    get_target_property(sources tw_${lib} SOURCES)
    set_source_files_properties(${sources} TARGET_DIRECTORY tw_${lib}
      PROPERTIES OBJECT_DEPENDS ${trained})
  endforeach()
endfunction()
