// Any text as a settings file, a downloaded text and a URL to scope the
// data-server credentials by: never a crash, and the parsed addresses are
// always usable bases.

#include "common/net/server_settings.h"
#include "common/text_lines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const common::ServerSettings settings = common::ParseServerSettings(text);
    for (const std::string* base : {&settings.site, &settings.donnees}) {
        if (base->empty() || base->back() != '/') {
            std::abort();
        }
    }
    common::TextLines(text);
    common::IsUnderBaseUrl(text, settings.donnees);
    common::IsUnderBaseUrl(settings.donnees + std::string(text), settings.donnees);
    return 0;
}
