# The tests run as root in containers and CI, where the Chromium sandbox of
# the help browser cannot start; the shipped programs keep their sandbox.
# The settings and data homes point into the build, so that no test reads the
# developer's own serveur.ini or writes under their home.
set(SUITE_TEST_ENVIRONMENT
    "SUITE_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "SUITE_BINARY_DIR=${PROJECT_BINARY_DIR}"
    "QT_QPA_PLATFORM=offscreen"
    "QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox"
    "XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/test-homes/config"
    "XDG_DATA_HOME=${PROJECT_BINARY_DIR}/test-homes/data")

# suite_add_gtest(NAME SOURCES ... LIBS ...): one GoogleTest executable registered with CTest.
function(suite_add_gtest name)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    target_compile_options(${name} PRIVATE ${SUITE_TEST_CODE_OPTIONS})
    suite_use_pch(${name} suite_pch_gtest)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${SUITE_TEST_ENVIRONMENT}")
endfunction()

# suite_add_qtest(NAME SOURCES ... LIBS ...): one QtTest executable (offscreen platform) registered with CTest;
# its test classes are Qt objects, so moc runs on it.
function(suite_add_qtest name)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_compile_options(${name} PRIVATE ${SUITE_TEST_CODE_OPTIONS})
    suite_use_pch(${name} suite_pch_qt_widgets_tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${SUITE_TEST_ENVIRONMENT}")
endfunction()

# suite_long_tests(COST SECONDS TESTS NAME ...): the named tests (executables or
# discovered GoogleTest cases of this folder) take about SECONDS in the
# sanitizer build, so `ctest -j` starts them first instead of finishing on
# them alone. On a fresh build ctest has no timings of its own yet. Call it
# after the tests are added: the file runs after their discovery.
function(suite_long_tests)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(ARG "" "COST" "TESTS" ${ARGN})
    set(content "")
    foreach(test ${ARG_TESTS})
        string(APPEND content "set_tests_properties([==[${test}]==] PROPERTIES COST ${ARG_COST})\n")
    endforeach()
    string(MD5 key "${content}")
    set(file ${CMAKE_CURRENT_BINARY_DIR}/suite_long_tests_${key}.cmake)
    file(WRITE ${file} "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
