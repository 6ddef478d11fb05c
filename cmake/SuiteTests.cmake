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
    suite_use_pch(${name} suite_pch_qt_widgets)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${SUITE_TEST_ENVIRONMENT}")
endfunction()
