// The master table text reader: the first byte picks the table (its record class and column template), the
// rest is the table's text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/MasterTableCatalogue.h"
#include "support/FuzzWorld.h"

namespace {

using Parser = void (*)(std::string_view text);

#define KESTREL_FUZZ_PARSER(Id, Class, asset) \
    +[](std::string_view text) { game::MasterRecord::Parse<game::Class>(text, asset); },
constexpr std::array kParsers{KESTREL_MASTER_TABLES(KESTREL_FUZZ_PARSER)};
#undef KESTREL_FUZZ_PARSER

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const Parser parse = kParsers[data[0] % kParsers.size()];
    fuzz::Expecting([&] { parse(fuzz::AsText(data + 1, size - 1)); });
    return 0;
}
