#include "search/ui/assistant/type_ahead_key.h"

#include <string_view>

namespace squaero {

char TypeAheadKey(char key) {
    // Backspace, tab, the signs and the accented letters, in Windows-1252.
    static constexpr std::string_view kKept = "\x08\x09 '*-.[]"
                                              "\xE0\xE2\xE4\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC";
    if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') ||
        kKept.find(key) != std::string_view::npos) {
        return key;
    }
    return 0;
}

} // namespace squaero
