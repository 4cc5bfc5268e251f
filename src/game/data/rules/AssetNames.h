#pragma once

#include <cstdint>
#include <string>

namespace game {

// The asset name an object id uses in place of a base name (a look's group from the asset path table, a
// condition's fixed name): a few ids have fixed names of the game's data (the rule texts of 601, 665, 666 and
// 681), the others take their id's suffix (AssetSuffixTable) unless the hub's NameKeepHook keeps the name.
class AssetNames {
public:
    AssetNames() = delete;

    // Added to id 601's fixed name in the alternative (detailed) view.
    static constexpr const char* kDetailedSuffix = "_detail";

    // Id 601: its fixed name, followed by kDetailedSuffix when alternative. Ids 665 and 666: their fixed
    // names, or the name unchanged when alternative. Id 681: its fixed name, or the suffix rule when
    // alternative. Any other id: the name unchanged when the hook keeps it and not alternative, else the
    // suffix rule: the name followed by the id's suffix (the name alone for an id without one).
    static std::string ApplyIdVariant(const std::string& name, std::int32_t id, bool alternative);

private:
    static std::string WithSuffix(const std::string& name, std::int32_t id);
};

}  // namespace game
