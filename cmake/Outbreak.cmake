# Shared build rules for our own targets.

include(GNUInstallDirs)
# Installed as Debian keeps a game: the program in games/, our libraries, which serve it alone, in
# a folder of its own under lib/games/, found from the program wherever the prefix is moved.
set(OUTBREAK_PROGRAM_DIR games)
set(OUTBREAK_LIBRARY_DIR lib/games/outbreak)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../${OUTBREAK_LIBRARY_DIR}")

# Warnings are errors in our code only; third-party headers come in as system includes.
function(outbreak_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
endfunction()

# A library of one layer or subsystem: every .cpp beside the CMakeLists, public headers found
# from the project root ("platform/engine/scene_object.h").
function(outbreak_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  outbreak_warnings(${name})
endfunction()

# Component classes register themselves with static registrars when their library loads. Our
# libraries are shared, so every one a program names is loaded, whether or not the program
# calls into it directly.
function(outbreak_link_whole target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
endfunction()

# One GoogleTest program per module; each test case becomes a ctest test.
function(outbreak_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  outbreak_link_whole(${name} ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main outbreak_testing)
  outbreak_warnings(${name})
  # Parameters show as their index: a value printed as raw bytes would change the name per run.
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# Every platform and game library: what a program needs to load the real scenes of assets/, since
# each library registers the components its scene files name.
set(OUTBREAK_GAME_LIBRARIES
  outbreak_engine outbreak_store outbreak_profile outbreak_ui outbreak_audio outbreak_physics
  outbreak_nav outbreak_kit outbreak_input outbreak_session outbreak_effects outbreak_levelplay outbreak_services outbreak_ads outbreak_frontend
  outbreak_scripting outbreak_enemies outbreak_retention)
