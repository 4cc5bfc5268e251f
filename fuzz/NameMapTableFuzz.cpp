// The asset-name table (ui/name_map.json): its groups and names in their three forms, the groups and tag
// sprites made from master records, the kind sprites, then a look-up in every group it read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/system/assets/NameMapTable.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    fuzz::Expecting([&] {
        game::NameMapTable::Sources sources;
        sources.ruleMode = size % 2 == 0 ? 0 : 1;
        sources.records = [](const std::string& table, int column) {
            std::vector<std::pair<std::int32_t, std::string>> records;
            if (column >= 0 && column < 4)
                records = {{1, table + "_a"}, {2, ""}, {3, table + "_b"}};
            return records;
        };
        const std::unique_ptr<game::NameMapTable> table =
            game::NameMapTable::FromJson(std::string(fuzz::AsText(data, size)), sources);
        for (const auto& [group, names] : table->prefabNames())
            for (const auto& [key, name] : names)
                table->GetName<eng::GameObject>(group, key);
        for (const auto& [group, names] : table->spriteNames())
            for (const auto& [key, name] : names)
                table->GetName<eng::Sprite>(group, key);
        for (const auto& [group, names] : table->atlasNames())
            for (const auto& [key, name] : names)
                table->GetName<eng::SpriteAtlas>(group, key);
    });
    return 0;
}
