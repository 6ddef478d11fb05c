/*
 * Fills a text document with the detail pane's text for a list of families: each family's name,
 * then its first and second texts, each in its own block with its own character format, then an
 * empty block. All inserts run inside one edit block, so the document takes the whole text as a
 * single edit.
 */
#include "search/ui/lists/family_detail_text.h"

#include "search/ui/lists/lists_text.h"

#include <QTextCursor>
#include <QTextDocument>

namespace search::ui {
namespace {

QTextCharFormat textFormat(const QColor& colour, qreal points) {
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontPointSize(points);
    return format;
}

} // namespace

void WriteFamilyDetails(QTextDocument& document, const std::vector<FamilyDetail>& details) {
    document.clear();
    QTextCharFormat name = textFormat(kDetailNameColour, kDetailNamePoints);
    name.setFontWeight(QFont::Bold);
    name.setFontUnderline(true);
    const QTextCharFormat first = textFormat(kDetailFirstColour, kDetailTextPoints);
    const QTextCharFormat second = textFormat(kDetailSecondColour, kDetailTextPoints);

    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < details.size(); ++i) {
        // No block is opened before the first family, so the text does not start with an empty
        // line.
        if (i > 0) {
            cursor.insertBlock();
        }
        cursor.insertText(FromCp1252(details[i].name), name);
        cursor.insertBlock();
        cursor.insertText(FromCp1252(details[i].first), first);
        cursor.insertBlock();
        cursor.insertText(FromCp1252(details[i].second), second);
        // The trailing empty block takes the second text's format.
        cursor.insertBlock(QTextBlockFormat(), second); // the empty line after each family
    }
    cursor.endEditBlock();
}

} // namespace search::ui
