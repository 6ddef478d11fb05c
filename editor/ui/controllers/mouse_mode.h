#pragma once
// A mode that takes a drawing window's mouse and keys from its tools while
// it runs (the free transformation's frame). The drawing input controller
// stays the one dispatcher of the picture's events: it hands each of them to
// the drawing's mode when there is one, else to the tools, and shows the
// mode's cursor.

#include "drawing/model.h"
#include "editor/core/input/modifiers.h"

#include <QObject>

namespace editor {

class MouseMode : public QObject {
public:
    using QObject::QObject;

    // Positions are screen pixels of the picture.
    virtual void mousePressed(drawing::PointI pos, const Modifiers& modifiers) = 0;
    virtual void mouseMoved(drawing::PointI pos, const Modifiers& modifiers) = 0;
    virtual void mouseReleased(drawing::PointI pos, const Modifiers& modifiers) = 0;
    virtual void doubleClicked(drawing::PointI pos, const Modifiers& modifiers) = 0;
    // A key pressed on the drawing (a Qt key code): the mode takes them all.
    virtual void keyPressed(int key) = 0;
    // The tool number whose cursor shows over the picture.
    virtual int cursor() const = 0;
};

} // namespace editor
