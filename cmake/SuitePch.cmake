# Precompiled headers shared by many targets. Each is built once, on a small
# host target, and reused (REUSE_FROM) by targets compiled with the same flags;
# -Winvalid-pch reports a reuse the compiler refuses. GCC only: clang refuses a
# header built with other -D macros. Turn them all off with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    set(SUITE_PCH ON)
else()
    set(SUITE_PCH OFF)
endif()

# suite_pch_host(NAME LIBS ... HEADERS ... [OPTIONS ...]): a host target compiling HEADERS once,
# with the compile OPTIONS of the targets that reuse it.
function(suite_pch_host name)
    if(NOT SUITE_PCH)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "LIBS;HEADERS;OPTIONS" ${ARGN})
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# suite_use_pch(TARGET HOST): TARGET's sources start from HOST's precompiled headers.
function(suite_use_pch target host)
    if(TARGET ${host})
        target_precompile_headers(${target} REUSE_FROM ${host})
    endif()
endfunction()

set(suite_std_headers <algorithm> <filesystem> <functional> <map> <memory> <optional> <string> <string_view>
    <unordered_map> <vector>)
set(suite_qt_gui_headers <QColor> <QFont> <QFontMetrics> <QImage> <QPainter> <QPainterPath> <QRect> <QSize>
    <QString> ${suite_std_headers})

# Test code is compiled without optimisation. It is most of what the build
# compiles (the test macros expand to much code, which the optimiser works
# hard on), and it only calls the libraries: these keep the build type's
# flags, so the tests still run the optimised code. A Debug build (the
# sanitizer build) compiles everything so already.
set(SUITE_TEST_CODE_OPTIONS $<$<NOT:$<CONFIG:Debug>>:-O0>)

# GoogleTest, for every GoogleTest executable.
if(BUILD_TESTING)
    suite_pch_host(suite_pch_gtest LIBS GTest::gtest HEADERS <gtest/gtest.h> <filesystem> <string> <vector>
        OPTIONS ${SUITE_TEST_CODE_OPTIONS})
endif()

# The standard library alone, for the plain C++ libraries (models, parsers):
# they stay free of Qt, so they do not take Qt's headers.
suite_pch_host(suite_pch_std HEADERS ${suite_std_headers})

# Qt Gui, for the headless libraries that draw.
suite_pch_host(suite_pch_qt_gui LIBS Qt6::Gui HEADERS ${suite_qt_gui_headers})

# Qt Widgets, for the windows, and the same headers for their tests.
if(NOT SUITE_HEADLESS_ONLY)
    set(suite_qt_widgets_headers ${suite_qt_gui_headers} <QAction> <QCheckBox> <QComboBox> <QGridLayout>
        <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit> <QMainWindow> <QMessageBox> <QPushButton> <QRadioButton>
        <QStackedWidget> <QVBoxLayout> <QWidget>)
    suite_pch_host(suite_pch_qt_widgets LIBS Qt6::Widgets HEADERS ${suite_qt_widgets_headers})
    if(BUILD_TESTING)
        suite_pch_host(suite_pch_qt_widgets_tests LIBS Qt6::Widgets HEADERS ${suite_qt_widgets_headers}
            OPTIONS ${SUITE_TEST_CODE_OPTIONS})
    endif()
endif()
