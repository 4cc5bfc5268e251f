// The particle meshes' colour file (particles/mesh_colours.json): its entries read into the table, a file
// that does not read, a name left empty or given twice refused with the table left empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/system/assets/MeshColourTable.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    game::MeshColourTable table;
    bool refused = false;
    try {
        table.LoadFromText(std::string(fuzz::AsText(data, size)), "fuzz/mesh_colours");
    } catch (const std::exception&) {
        refused = true;
    }
    if (refused && table.size() != 0)
        std::abort();  // a refused file left part of what it read
    if (table.Find("") != nullptr)
        std::abort();  // an entry without a name was kept
    return 0;
}
