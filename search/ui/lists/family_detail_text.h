#pragma once
// The detail pane's text: for each family its name in red, 11 points, bold
// and underlined; the first text of its blazon record in green, 10 points; the
// second in black, 10 points; then an empty line.

#include "search/engine/family_list_model.h"

#include <QColor>

#include <vector>

class QTextDocument;

namespace search::ui {

inline const QColor kDetailNameColour{0xFF, 0x00, 0x00};
inline const QColor kDetailFirstColour{0x00, 0x80, 0x00};
inline const QColor kDetailSecondColour{0x00, 0x00, 0x00};
inline constexpr qreal kDetailNamePoints = 11;
inline constexpr qreal kDetailTextPoints = 10;

// Replaces the document's text by the families' texts, in order.
void WriteFamilyDetails(QTextDocument& document, const std::vector<FamilyDetail>& details);

} // namespace search::ui
