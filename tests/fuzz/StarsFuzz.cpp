// Fuzz target of the stars file's reader: any bytes must parse or be refused, never crash,
// and whatever parses must be written back in a form that reads to the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "progress/levels/JsonHelper.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto records = plumtrel::JsonHelper::FromJson(text)) {
        if (plumtrel::JsonHelper::FromJson(plumtrel::JsonHelper::ToJson(*records)) != records)
            std::abort();
    }
    return 0;
}
