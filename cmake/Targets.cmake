include(GoogleTest)

set(PLUMEO_COMMON_HEADERS
    <algorithm> <array> <atomic> <cmath> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <vector> <json/json.h>)

# A static library of every source file under `folder`.
function(plumeo_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC PkgConfig::jsoncpp ${ARGN})
    list(LENGTH sources count)
    if(count GREATER 8)
        target_precompile_headers(${name} PRIVATE ${PLUMEO_COMMON_HEADERS})
    endif()
endfunction()

# A program that ./play builds.
function(plumeo_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    add_dependencies(programs ${name})
endfunction()

# A test program of every *Test.cpp under `folder`. CTest runs each case in a process of its own; the fixtures put the
# shared state back, so the program also passes run whole.
function(plumeo_tests name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*Test.cpp)
    list(FILTER sources EXCLUDE REGEX "/support/")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main PkgConfig::jsoncpp ${ARGN})
    target_precompile_headers(${name} PRIVATE ${PLUMEO_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
    # Optimising test bodies costs minutes of build time and saves nothing.
    target_compile_options(${name} PRIVATE -O0)
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
