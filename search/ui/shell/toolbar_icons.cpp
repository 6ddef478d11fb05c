/*
 * Draws each toolbar button's picture with QPainter onto a 32 by 32 transparent pixmap.
 * ToolbarIcon creates the pixmap and painter and hands them to DrawCommand, whose switch builds
 * each command's picture from three helpers (a framed list of lines, a two-tinted shield, centred
 * bold text) plus direct shapes. The helpers leave pen, brush and font set on the shared painter,
 * so later shapes in the same picture inherit them and the order of calls inside a case matters.
 */
#include "search/ui/shell/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace search::ui {
namespace {

// Side of the icon in pixels; every coordinate below is laid out by hand for this square, and
// DrawText centres its text in a box of this size, so changing it moves only the text.
constexpr int kSize = 32;

// A small list of lines, the family lists.
void DrawList(QPainter& painter, QRect box) {
    painter.fillRect(box, Qt::white);
    painter.setPen(QPen(QColor(0, 32, 96), 1));
    // Shrinking by one on the right and bottom keeps the outline, which a pen draws beyond a
    // rectangle's far edges, within the white fill.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    // Lines every 4 pixels from 4 below the top until 2 above the bottom; for QRect(2, 4, 16, 24)
    // the bottom is 27, so lines fall at y = 8, 12, 16, 20, 24, each from x = 5 to 14.
    for (int y = box.top() + 4; y < box.bottom() - 2; y += 4) {
        painter.drawLine(box.left() + 3, y, box.right() - 3, y);
    }
}

// Builds a flat top, straight sides down to mid-height and two quadratic curves meeting at the
// bottom centre, fills it with the field colour, paints the top third in the charge colour and
// strokes the outline in black last so it lies over both fills.
void DrawShield(QPainter& painter, QRectF box, QColor field, QColor charge) {
    QPainterPath shield;
    shield.moveTo(box.left(), box.top());
    shield.lineTo(box.right(), box.top());
    shield.lineTo(box.right(), box.center().y());
    shield.quadTo(box.right(), box.bottom() - 2, box.center().x(), box.bottom());
    shield.quadTo(box.left(), box.bottom() - 2, box.left(), box.center().y());
    shield.closeSubpath();
    painter.fillPath(shield, field);
    // The band is cut to the shield's outline so it never paints outside the shape.
    painter.setClipPath(shield);
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), box.height() / 3), charge);
    // Clipping is turned off again so the outline and any later shape in the same icon, such as a
    // second shield or a magnifier, are not cut to this shield.
    painter.setClipping(false);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawPath(shield);
}

// Texts longer than two characters, such as "A-Z", get 10-pixel type to fit the width; single
// marks get 14; the text is always centred on the whole icon, not on the shape beneath it.
void DrawText(QPainter& painter, const QString& text, QColor colour) {
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(text.size() > 2 ? 10 : 14);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// Every Command value has a case here; the three colours are shared so the pictures keep one
// palette.
void DrawCommand(QPainter& painter, Command command) {
    const QColor navy(0, 32, 96);
    const QColor gold(220, 180, 40);
    const QColor red(190, 20, 30);
    switch (command) {
    case Command::LeftList:
        DrawList(painter, QRect(2, 4, 16, 24));
        break;
    case Command::BothLists:
        DrawList(painter, QRect(1, 4, 14, 24));
        DrawList(painter, QRect(17, 4, 14, 24));
        break;
    case Command::RightList:
        DrawList(painter, QRect(14, 4, 16, 24));
        break;
    case Command::Assistant:
        DrawShield(painter, QRectF(4, 3, 18, 22), navy, gold);
        // The mark is centred on the icon (x = 16) while the shield's middle is x = 13, so it sits
        // slightly right of the shield.
        DrawText(painter, "?", red);
        break;
    case Command::Results:
        painter.fillRect(QRect(6, 3, 20, 26), Qt::white);
        painter.setPen(navy);
        // One pixel smaller than the fill, for the same reason as in DrawList.
        painter.drawRect(QRect(6, 3, 19, 25));
        for (int y = 8; y < 26; y += 4) {
            painter.drawLine(9, y, 22, y);
        }
        break;
    case Command::ArmsPicture:
        DrawShield(painter, QRectF(6, 3, 20, 26), red, gold);
        break;
    case Command::SimpleSearch:
        painter.setPen(QPen(navy, 3));
        painter.drawEllipse(QPoint(13, 13), 8, 8);
        painter.drawLine(19, 19, 28, 28);
        break;
    case Command::SampleDrawings:
        DrawShield(painter, QRectF(2, 4, 13, 18), navy, gold);
        DrawShield(painter, QRectF(17, 10, 13, 18), red, gold);
        break;
    case Command::DrawingSearch:
        DrawShield(painter, QRectF(2, 3, 18, 22), navy, gold);
        painter.setPen(QPen(Qt::black, 2.5));
        painter.drawEllipse(QPoint(20, 19), 6, 6);
        painter.drawLine(24, 23, 30, 29);
        break;
    case Command::RegisterDrawings:
        DrawShield(painter, QRectF(7, 3, 18, 24), gold, navy);
        break;
    case Command::RegisterPlates:
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                // A 2 by 2 grid: columns start at x = 3 and 17, rows at y = 3 and 17, each shield
                // 11 by 12.
                DrawShield(painter, QRectF(3 + column * 14, 3 + row * 14, 11, 12), navy, gold);
            }
        }
        break;
    case Command::Works:
        painter.fillRect(QRect(5, 5, 9, 22), red);
        painter.fillRect(QRect(15, 5, 5, 22), navy);
        painter.fillRect(QRect(21, 7, 6, 20), gold);
        break;
    case Command::Dictionary:
        painter.fillRect(QRect(4, 4, 24, 24), QColor(110, 60, 20));
        DrawText(painter, "A-Z", Qt::white);
        break;
    case Command::Help:
        painter.setBrush(navy);
        // No outline for the disc; DrawText sets its own pen colour afterwards, so the text still
        // shows.
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRect(3, 3, 26, 26));
        DrawText(painter, "?", Qt::white);
        break;
    case Command::Language:
        painter.setPen(QPen(navy, 2));
        painter.drawEllipse(QRect(4, 4, 24, 24));
        painter.drawLine(4, 16, 28, 16);
        painter.drawEllipse(QRect(11, 4, 10, 24));
        break;
    case Command::About:
        painter.setBrush(QColor(0, 110, 60));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRect(3, 3, 26, 26));
        DrawText(painter, "i", Qt::white);
        break;
    case Command::Quit:
        painter.fillRect(QRect(8, 3, 16, 26), QColor(120, 80, 40));
        // The brush is set only here, so the small disc is filled gold while the current pen
        // outlines it.
        painter.setBrush(gold);
        painter.drawEllipse(QPoint(20, 17), 2, 2);
        break;
    }
}

} // namespace

QIcon ToolbarIcon(Command command) {
    QPixmap picture(kSize, kSize);
    // A new QPixmap's contents are undefined, so it is cleared to transparent before drawing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawCommand(painter, command);
    // Painting is finished before the pixmap is turned into an icon, while the painter would
    // otherwise stay active on it until the function returns.
    painter.end();
    return QIcon(picture);
}

} // namespace search::ui
