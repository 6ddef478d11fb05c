/*
 * Builds a stacked pair of auto-repeating arrow buttons whose clicks become one stepped(up)
 * signal.
 */
#include "editor/ui/spin_buttons.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace editor {
namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Holding a button down repeats clicked, and so repeats stepped.
    button->setAutoRepeat(true);
    button->setFixedSize(16, 11);
    // Clicking leaves the keyboard focus in the field beside the buttons.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

SpinButtons::SpinButtons(const QString& name, QWidget* parent)
    : QWidget(parent), up_(arrowButton(Qt::UpArrow, this)), down_(arrowButton(Qt::DownArrow, this)) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // No margins and no spacing: two 16x11 buttons make a 16x22 pair.
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(true); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(false); });
}

} // namespace editor
