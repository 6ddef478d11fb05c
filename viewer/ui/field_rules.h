#pragma once
// The input rules of the panels' edit fields, bound to the widgets: the key
// filters (a key replaced by another or dropped) and the texts a field takes
// when it is left empty.

#include "viewer/core/size_fields.h"

class QLineEdit;

namespace viewer {

enum class KeyRule { SizeField, PercentField, ImageName };

// Filters the keys typed into `edit` by `rule`.
void BindKeyRule(QLineEdit* edit, KeyRule rule);

// Fills `edit` by FieldTextOnLeaving(kind) when the focus leaves it.
void BindLeavingRule(QLineEdit* edit, FieldKind kind);

} // namespace viewer
