// The asset-name table (ui/name_map.json): its groups and names, then a look-up in every group it read.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/system/assets/NameMapTable.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld::Engine().BeginInput();
    fuzz::Expecting([&] {
        const std::unique_ptr<game::NameMapTable> table =
            game::NameMapTable::FromJson(std::string(fuzz::AsText(data, size)));
        for (const auto& [group, names] : table->prefabNames())
            for (const auto& [key, name] : names)
                table->GetName<eng::GameObject>(group, key);
        for (const auto& [group, names] : table->spriteNames())
            for (const auto& [key, name] : names)
                table->GetName<eng::Sprite>(group, key);
    });
    return 0;
}
