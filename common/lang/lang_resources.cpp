/*
 * Maps each table id to its generated bytes, its resource name and its required entry count, and
 * splits the bytes into lines. An id outside the three enum values gives empty text or zero.
 */
#include "common/lang/lang_resources.h"

namespace common {

std::string_view LangResource(LangTableId id) {
    switch (id) {
    case LangTableId::Editor:
        return EditorLangResource();
    case LangTableId::Viewer:
        return ViewerLangResource();
    case LangTableId::Search:
        return SearchLangResource();
    }
    return {};
}

std::string_view LangResourceName(LangTableId id) {
    switch (id) {
    case LangTableId::Editor:
        return "TRAM0006";
    case LangTableId::Viewer:
        return "tram0006";
    case LangTableId::Search:
        return "SQUAELNG";
    }
    return {};
}

int LangTableEntries(LangTableId id) {
    switch (id) {
    case LangTableId::Editor:
        return 900;
    case LangTableId::Viewer:
        return 35;
    case LangTableId::Search:
        return 301;
    }
    return 0;
}

LangTable LoadLangTable(LangTableId id) {
    // A missing resource has no bytes, so it splits into an empty table.
    return SplitLangTable(LangResource(id));
}

} // namespace common
