#pragma once
// The questions, messages and print dialog of the lists and results pages,
// behind functions that tests replace.

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace search::ui {

struct ListsInteraction {
    // A Yes/No question; true for Yes.
    std::function<bool(QWidget* parent, const QString& text)> ask;
    // An information box.
    std::function<void(QWidget* parent, const QString& text)> inform;
    // A warning box.
    std::function<void(QWidget* parent, const QString& text)> warn;
    // The platform's print dialog on `printer`; false when cancelled.
    std::function<bool(QWidget* parent, QPrinter& printer)> choosePrinter;

    // Message boxes captioned "S_QUAERO" and the platform's print dialog.
    static ListsInteraction Platform();
};

} // namespace search::ui
