# Tests, benchmarks and fuzz targets. tests/, bench/ and fuzz/ each mirror src/.

enable_testing()
include(GoogleTest)

set(lower_folders base platform engine net model world)
set(upper_folders ${game_folders} sandbox journeys)

# tests/support/FOLDER holds fixtures for the tests of that folder and of those above it.
function(add_test_support name folders)
  add_folder(${name}_support DIRECTORY tests/support/${name} ON ${folders} LIBRARIES GTest::gtest GTest::gmock)
  target_include_directories(${name}_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
endfunction()

function(add_test_program name folders)
  find_sources(sources tests/${name})
  if(sources)
    add_program(${name}_tests FOLDERS ${folders} SOURCES ${sources} ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600 LABELS ${name})
  endif()
endfunction()

# Without clang the fuzz targets are only compiled, which keeps them from rotting.
function(add_fuzzers name folders)
  find_sources(sources fuzz/${name})
  if(sources AND NOT TALVANE_FUZZ)
    add_folder(${name}_fuzzers DIRECTORY fuzz/${name} ON ${folders})
    return()
  endif()
  foreach(source IN LISTS sources)
    get_filename_component(fuzzer ${source} NAME_WE)
    add_program(${fuzzer} FOLDERS ${folders} SOURCES ${source})
    target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${fuzzer})
  endforeach()
endfunction()

add_custom_target(fuzzers)

set(support)
foreach(folder IN LISTS lower_folders)
  add_test_support(${folder} "${folder};${support}")
  set(support ${folder}_support)
  add_test_program(${folder} ${support})
  add_fuzzers(${folder} ${support})
endforeach()

target_link_libraries(platform_tests PRIVATE PkgConfig::httplib OpenSSL::SSL)
add_test_program(developer "developer;engine_support")

set(whole_client)
foreach(folder IN LISTS upper_folders)
  add_test_support(${folder} "${game_folders};sandbox;${support}")
  list(APPEND whole_client ${folder}_support)
endforeach()
foreach(folder IN LISTS upper_folders)
  add_test_program(${folder} "${whole_client}")
  add_fuzzers(${folder} "${game_folders};sandbox")
endforeach()

# Some of these tests start the programs themselves.
add_dependencies(app_tests talvane talvane-demo)

# This test reads the sources, to find the translation tags that they use.
set_source_files_properties(tests/ui/text/LanguagePacksTest.cpp PROPERTIES
  COMPILE_DEFINITIONS TALVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

find_sources(benchmarks bench)
if(benchmarks)
  add_program(talvane-bench FOLDERS ${whole_client} SOURCES ${benchmarks})
  target_link_libraries(talvane-bench PRIVATE benchmark::benchmark_main)
endif()

add_test(NAME Includes.AnUpwardIncludeIsRefused COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/check-includes-test.sh)
