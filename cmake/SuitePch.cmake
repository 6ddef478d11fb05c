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

# suite_pch_host(NAME LIBS ... HEADERS ...): a host target compiling HEADERS once.
function(suite_pch_host name)
    if(NOT SUITE_PCH)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# suite_use_pch(TARGET HOST): TARGET's sources start from HOST's precompiled headers.
function(suite_use_pch target host)
    if(TARGET ${host})
        target_precompile_headers(${target} REUSE_FROM ${host})
    endif()
endfunction()

set(suite_qt_gui_headers <QColor> <QFont> <QFontMetrics> <QImage> <QPainter> <QPainterPath> <QRect> <QSize>
    <QString> <filesystem> <functional> <string> <vector>)

# GoogleTest, for every GoogleTest executable.
if(BUILD_TESTING)
    suite_pch_host(suite_pch_gtest LIBS GTest::gtest HEADERS <gtest/gtest.h> <filesystem> <string> <vector>)
endif()

# Qt Gui, for the headless libraries that draw.
suite_pch_host(suite_pch_qt_gui LIBS Qt6::Gui HEADERS ${suite_qt_gui_headers})

# Qt Widgets, for the windows and their tests.
if(NOT SUITE_HEADLESS_ONLY)
    suite_pch_host(suite_pch_qt_widgets LIBS Qt6::Widgets HEADERS ${suite_qt_gui_headers} <QAction> <QCheckBox>
        <QComboBox> <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit> <QMainWindow> <QMessageBox>
        <QPushButton> <QRadioButton> <QStackedWidget> <QVBoxLayout> <QWidget>)
endif()
