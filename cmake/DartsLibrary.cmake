# One static library per folder; its sources are every .cpp/.h in the folder.
function(darts_library target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT sources)
        set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# One test program per folder of tests/; every TEST in it is registered with CTest. A
# SERIAL program's tests (real servers, real time) are named "Serial.<suite>.<test>" in
# CTest and run after the rest, one at a time, so no other test's load skews what they
# measure.
function(darts_test target)
    cmake_parse_arguments(ARG "SERIAL" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE test_support ${ARG_DEPS})
    set(prefix "")
    if(ARG_SERIAL)
        set(prefix "Serial.")
    endif()
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        TEST_PREFIX "${prefix}"
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0"
                   TIMEOUT 120)
endfunction()
