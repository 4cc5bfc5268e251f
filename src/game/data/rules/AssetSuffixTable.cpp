/*
 * Finds the suffix of an object id in a map built at the first lookup and unchanged afterwards.
 */
#include "game/data/rules/AssetSuffixTable.h"

namespace game {

const std::unordered_map<std::int32_t, std::string>& AssetSuffixTable::Entries() {
    static const std::unordered_map<std::int32_t, std::string> entries{
        {401, "_petrify"}, {402, "_toad"},  {403, "_shrink"}, {601, "_stone"},
        {621, "_small"},   {32, "_float"},  {34, "_hidden"},  {665, "_beast"},
        {666, "_beast"},   {681, "_beast"}, {684, "_small"},
    };
    return entries;
}

const std::string* AssetSuffixTable::Find(std::int32_t id) {
    const auto& entries = Entries();
    auto it = entries.find(id);
    // Points into the static map, so callers must not free it: 401 gives "_petrify", 400 gives
    // null.
    return it == entries.end() ? nullptr : &it->second;
}

}  // namespace game
