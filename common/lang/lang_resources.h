#pragma once
// The three language tables compiled into the programs. Each is built from its
// UTF-8 source in common/lang/tables/ into the exact resource bytes at build time.

#include "common/lang/lang_table.h"

#include <string_view>

namespace common {

enum class LangTableId { Editor, Viewer, Search };

// The resource bytes (empty when the build had no source for the table).
std::string_view LangResource(LangTableId id);
// The resource name: "TRAM0006" (editor), "tram0006" (viewer), "SQUAELNG" (search program).
std::string_view LangResourceName(LangTableId id);
// The number of entries the table must hold: 900, 35 and 301.
int LangTableEntries(LangTableId id);
// The resource split into its lines; empty when the resource is missing.
LangTable LoadLangTable(LangTableId id);

// Generated at build time, one per table.
std::string_view EditorLangResource();
std::string_view ViewerLangResource();
std::string_view SearchLangResource();

} // namespace common
