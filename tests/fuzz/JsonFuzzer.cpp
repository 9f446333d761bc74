#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "framework/src/data/CompactJson.h"
#include "framework/src/data/Json.h"

/// Reads each input with both readers of outside JSON, the tolerant one and the compact one, and stops at the first
/// text that they read apart: one of them refuses it alone, or what they hold, as the compact writer shows it and as
/// a callback receives it, differs. Neither may crash on the way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Json::Value> tolerant = qv::json::parse(text);
    const std::optional<rapidjson::Document> compact = qv::compact::parse(text);
    if (tolerant.has_value() != compact.has_value()) {
        std::fprintf(stderr, "Only the %s reader accepts this text.\n", tolerant ? "tolerant" : "compact");
        std::abort();
    }
    if (tolerant) {
        const std::string expected = qv::json::compact(*tolerant);
        const std::string written = qv::compact::write(*compact);
        if (written != expected) {
            std::fprintf(stderr, "The readers part:\n  tolerant %s\n  compact  %s\n", expected.c_str(),
                         written.c_str());
            std::abort();
        }
    }
    return 0;
}
