/*
 * Draws the toolbar icons in code. Each command gets a transparent 32-pixel square holding a
 * simple glyph, plus up to three initials in French or English along a strip at the bottom.
 * ToolbarPicture is the only entry point. Of the two helpers in the anonymous namespace, one
 * chooses the caption and the other paints the glyph.
 */
#include "viewer/ui/toolbar_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace viewer {

namespace {

constexpr int kSize = 32;

// Next, Previous and Quit fall to the default case and get an empty string, so their icons show
// the glyph alone.
QString initials(ToolbarCommand command, bool french) {
    switch (command) {
    case ToolbarCommand::Open:
        return french ? QStringLiteral("Ouv") : QStringLiteral("Opn");
    case ToolbarCommand::Close:
        return french ? QStringLiteral("Fer") : QStringLiteral("Cls");
    case ToolbarCommand::Save:
        return french ? QStringLiteral("Enr") : QStringLiteral("Sav");
    case ToolbarCommand::Print:
        return french ? QStringLiteral("Imp") : QStringLiteral("Prn");
    case ToolbarCommand::Parameters:
        return french ? QStringLiteral("Par") : QStringLiteral("Set");
    default:
        return {};
    }
}

void drawGlyph(QPainter& p, ToolbarCommand command) {
    // One dark blue pen, 2 pixels wide, outlines every glyph. The cross replaces it with its own
    // red pen.
    const QColor ink(40, 60, 110);
    p.setPen(QPen(ink, 2));
    switch (command) {
    case ToolbarCommand::Open: // a folder
        p.setBrush(QColor(236, 196, 80));
        p.drawPolygon(QPolygon({{4, 8}, {12, 8}, {14, 11}, {27, 11}, {27, 22}, {4, 22}}));
        break;
    case ToolbarCommand::Close: // a cross
        p.setPen(QPen(QColor(180, 40, 40), 3));
        p.drawLine(8, 5, 23, 20);
        p.drawLine(23, 5, 8, 20);
        break;
    case ToolbarCommand::Next:
    case ToolbarCommand::Previous: { // an arrow
        // Next and Previous share one right-pointing arrow polygon. Previous mirrors it.
        const bool next = command == ToolbarCommand::Next;
        p.setBrush(QColor(60, 130, 60));
        p.setPen(Qt::NoPen);
        QPolygon arrow({{6, 12}, {18, 12}, {18, 6}, {27, 16}, {18, 26}, {18, 20}, {6, 20}});
        if (!next) {
            // Mirrors the arrow across the square: x becomes 32 minus x. The tip at (27,16) lands
            // at (5,16), so the arrow points left.
            arrow = QTransform(-1, 0, 0, 1, kSize, 0).map(arrow);
        }
        p.drawPolygon(arrow);
        break;
    }
    case ToolbarCommand::Save: // a disk
        p.setBrush(QColor(70, 100, 170));
        p.drawRect(6, 3, 20, 19);
        p.setBrush(Qt::white);
        p.drawRect(10, 4, 12, 7);
        break;
    case ToolbarCommand::Print: // a printer
        p.setBrush(Qt::white);
        p.drawRect(10, 3, 12, 8);
        p.setBrush(QColor(150, 150, 160));
        p.drawRect(5, 10, 22, 10);
        break;
    case ToolbarCommand::Parameters: { // a wheel
        p.setBrush(QColor(150, 150, 160));
        p.drawEllipse(QPoint(16, 13), 9, 9);
        p.setBrush(Qt::white);
        p.drawEllipse(QPoint(16, 13), 3, 3);
        break;
    }
    case ToolbarCommand::Quit: // a door
        p.setBrush(QColor(150, 90, 50));
        p.drawRect(9, 4, 14, 24);
        p.setBrush(QColor(240, 200, 80));
        p.drawEllipse(QPoint(19, 16), 1, 1);
        break;
    }
}

} // namespace

// Every icon is built fresh at 32 by 32, the same size the window sets for its toolbar icons.
QIcon ToolbarPicture(ToolbarCommand command, bool french) {
    QPixmap pixmap(kSize, kSize);
    // The transparent fill keeps unpainted parts see-through on any toolbar background.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawGlyph(p, command);
    const QString text = initials(command, french);
    // An empty caption skips the font setup and the text entirely.
    if (!text.isEmpty()) {
        QFont font = p.font();
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::black);
        // The initials are centred in a 10-pixel strip running from y 22 to the bottom edge, in a
        // 9-pixel bold black font.
        p.drawText(QRect(0, 22, kSize, 10), Qt::AlignCenter, text);
    }
    // Painting is ended before the pixmap is wrapped in an icon.
    p.end();
    return QIcon(pixmap);
}

} // namespace viewer
