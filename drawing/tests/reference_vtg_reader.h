#pragma once
// A plain reading of a drawing's text, field by field through the general
// number readers: what the reader must give, bit for bit, however it is made
// fast.

#include "drawing/vtg_reader.h"

#include <optional>
#include <string_view>

namespace drawing::testing {

ReadResult ReferenceReadDocumentText(std::string_view text, const ReadOptions& options);
std::optional<Calq> ReferenceReadLayerText(std::string_view text, const ReadOptions& options);

} // namespace drawing::testing
