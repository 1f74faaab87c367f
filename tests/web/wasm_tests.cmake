# The core's tests that need no file system, built for wasm32-wasi like the page's module, to run
# under Node's WASI: the core proven on the target the page uses. GoogleTest is compiled from the
# sources that Debian's googletest package ships, without threads, exceptions or death tests,
# which WASI lacks.
set(gtest_root /usr/src/googletest/googletest)
add_library(velmo_wasm_gtest STATIC ${gtest_root}/src/gtest-all.cc ${gtest_root}/src/gtest_main.cc)
target_include_directories(velmo_wasm_gtest SYSTEM PUBLIC ${gtest_root}/include
  PRIVATE ${gtest_root})
target_compile_definitions(velmo_wasm_gtest PUBLIC GTEST_HAS_PTHREAD=0 GTEST_HAS_POSIX_RE=0
  GTEST_HAS_EXCEPTIONS=0 GTEST_HAS_STREAM_REDIRECTION=0 GTEST_HAS_DEATH_TEST=0
  PRIVATE _WASI_EMULATED_GETPID _WASI_EMULATED_SIGNAL _WASI_EMULATED_PROCESS_CLOCKS)
target_link_libraries(velmo_wasm_gtest PUBLIC wasi-emulated-getpid wasi-emulated-signal
  wasi-emulated-process-clocks)
# Built as the core is, so that GoogleTest and the tests agree on run-time type information.
target_compile_options(velmo_wasm_gtest PRIVATE $<$<CONFIG:MinSizeRel>:-fno-rtti>)

add_library(velmo_wasm_test_support STATIC ${PROJECT_SOURCE_DIR}/tests/support/memory_files.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/started_window.cpp)
target_include_directories(velmo_wasm_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(velmo_wasm_test_support PUBLIC velmo_ui velmo_forms velmo_options)

# GoogleTest and the standard headers, parsed once for all the tests, as in the desktop's build.
file(CONFIGURE OUTPUT wasm_test_pch.cpp CONTENT "// Only the precompiled header's own compile.\n")
add_library(velmo_wasm_test_pch OBJECT ${CMAKE_CURRENT_BINARY_DIR}/wasm_test_pch.cpp)
target_link_libraries(velmo_wasm_test_pch PRIVATE velmo_wasm_gtest velmo_options)
target_precompile_headers(velmo_wasm_test_pch PRIVATE <gtest/gtest.h> <algorithm> <array>
  <cstdint> <functional> <optional> <string> <string_view> <vector>)

include(${CMAKE_CURRENT_LIST_DIR}/wasm_test_names.cmake)
foreach(name ${VELMO_WASM_TESTS})
  add_executable(${name} ${PROJECT_SOURCE_DIR}/tests/${name}.cpp)
  target_link_libraries(${name} PRIVATE velmo_web_runtime velmo_ui velmo_challenges velmo_forms_web
    velmo_wasm_test_support velmo_wasm_gtest velmo_options)
  set_target_properties(${name} PROPERTIES SUFFIX .wasm)
  target_precompile_headers(${name} REUSE_FROM velmo_wasm_test_pch)
  # With an optimisation level on the link line, clang hands each linked module to binaryen's
  # wasm-opt whenever that is installed: four seconds a test, for tests that gain nothing by it, and
  # a test that would differ from one machine to the next. The last -O wins.
  target_link_options(${name} PRIVATE -O0)
endforeach()
