#pragma once
// The texts the panels' edit fields take when they are left empty. Their key
// filters are common::FieldKeyFilter with the rules of common/output_size_fields.h.

#include "common/output_size_fields.h"

class QLineEdit;

namespace common {

// Fills `edit` by FieldTextOnLeaving(kind) when the focus leaves it.
void BindLeavingRule(QLineEdit* edit, FieldKind kind);

} // namespace common
