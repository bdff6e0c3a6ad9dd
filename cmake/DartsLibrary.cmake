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

# One test program per folder of tests/; every TEST in it is registered with CTest, and the
# suite runs them side by side. PROPERTIES go to each of them: what a test process takes of
# the machine beyond one processor (PROCESSORS), or a thing it cannot share with another
# test (RESOURCE_LOCK).
function(darts_test target)
    cmake_parse_arguments(ARG "" "" "DEPS;PROPERTIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE test_support ${ARG_DEPS})
    # A parameterised test's CTest name is its GoogleTest name; the parameter's printed value
    # after it would put spaces in the name, which CTest's record of test times cannot hold.
    # The properties reach the tests as one flat list, so no value may hold a list of its
    # own; build.sh gives the time limit and the sanitizers' options.
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen ${ARG_PROPERTIES})
endfunction()
