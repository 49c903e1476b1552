# Our own targets build with strict warnings; third-party code is left alone.
function(clipora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# A GoogleTest executable registered test by test with CTest.
#   clipora_add_gtest(NAME <name> SOURCES <files...> LIBS <targets...>)
function(clipora_add_gtest)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  clipora_warnings(${ARG_NAME})
  gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# The test programs' own code is checked, not timed: what they exercise is built
# optimised in the libraries they link, and compiling the test bodies without optimisation
# takes about half as long. A Debug build compiles them so already.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(CLIPORA_TEST_CODE_OPTIONS "")
else()
  set(CLIPORA_TEST_CODE_OPTIONS -O0)
endif()

# Qt's and GoogleTest's headers take longer to read than most of our files take to
# compile, so every target that uses them shares one precompiled header of the ones most
# files include: one for the Qt targets, one for the other tests, and the same two again
# for the test programs, built with their options. GCC uses a precompiled header only
# where the flags match, and reads the headers as usual where they do not.
function(clipora_precompiled_headers)
  set(suffixes "")
  if(CLIPORA_TEST_CODE_OPTIONS)
    list(APPEND suffixes "_test")
  endif()
  foreach(suffix IN ITEMS "" ${suffixes})
    add_library(clipora_qt${suffix}_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    target_link_libraries(clipora_qt${suffix}_pch PRIVATE Qt6::Widgets Qt6::Svg)
    clipora_warnings(clipora_qt${suffix}_pch)  # -Wpedantic changes what the compiler predefines
    target_precompile_headers(clipora_qt${suffix}_pch PRIVATE
      <QAction> <QApplication> <QImage> <QKeyEvent> <QLabel> <QPainter> <QString> <QTimer> <QWidget>
      <functional> <memory> <string> <vector>)

    add_library(clipora_gtest${suffix}_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    target_link_libraries(clipora_gtest${suffix}_pch PRIVATE GTest::gtest)
    clipora_warnings(clipora_gtest${suffix}_pch)
    target_precompile_headers(clipora_gtest${suffix}_pch PRIVATE
      <gtest/gtest.h> <algorithm> <cmath> <functional> <memory> <string> <vector>)
  endforeach()
  if(CLIPORA_TEST_CODE_OPTIONS)
    target_compile_options(clipora_qt_test_pch PRIVATE ${CLIPORA_TEST_CODE_OPTIONS})
    target_compile_options(clipora_gtest_test_pch PRIVATE ${CLIPORA_TEST_CODE_OPTIONS})
  endif()
endfunction()

# Gives every executable and library below `dir` the shared precompiled header it can use:
# Qt's where it links Qt's widgets or our Qt layers, GoogleTest's where it is a test without
# them. The programs below `tests/` are built with the test programs' options.
function(clipora_use_precompiled_headers dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(suffix "")
  if(CLIPORA_TEST_CODE_OPTIONS AND dir MATCHES "^${PROJECT_SOURCE_DIR}/tests(/|$)")
    set(suffix "_test")
  endif()
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(target MATCHES "_pch$" OR NOT type MATCHES "EXECUTABLE|STATIC_LIBRARY")
      continue()
    endif()
    if(suffix)
      target_compile_options(${target} PRIVATE ${CLIPORA_TEST_CODE_OPTIONS})
    endif()
    if(libs MATCHES "clipora_view|clipora_app|Qt6::Widgets")
      target_precompile_headers(${target} REUSE_FROM clipora_qt${suffix}_pch)
    elseif(libs MATCHES "GTest::")
      target_precompile_headers(${target} REUSE_FROM clipora_gtest${suffix}_pch)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    clipora_use_precompiled_headers(${subdir})
  endforeach()
endfunction()
