// Fuzz target of the save journal's reader: any bytes must read without a crash, and what is
// read must be written back as a journal that reads as the same files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/io/SaveJournal.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace journal = platform::saveJournal;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto files = journal::parse(text);
    if (files && journal::parse(journal::text(*files)) != files)
        std::abort();
    return 0;
}
