// The record list of the host's records viewer: rows of a party member, its gate and its sub-items' gates,
// as a JSON text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/app/SampleRecordList.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::AsText(data, size));
    std::vector<game::SampleRecordRow> rows;
    std::string problem;
    static_cast<void>(game::ParseSampleRecordRows(text, rows, problem));
    return 0;
}
