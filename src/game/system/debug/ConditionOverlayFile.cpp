/*
 * Turns the JSON text of the colour-overlay lists into three vectors of a BattleContextData.
 * LoadInto decides whether to load at all and passes Read as a callback to DataFileLoad::Read,
 * which fetches the text and turns an eng::Exception from it into a log line. Read parses, checks
 * everything into local vectors and only then touches the lists.
 */
#include "game/system/debug/ConditionOverlayFile.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/json/JsonMapping.h"
#include "game/system/debug/DataFileLoad.h"

namespace game::condition_overlay_file {

// Both defaults are values that Read rejects, so an entry left at them cannot reach the battle
// lists.
struct OverlayKeyData {
    std::int32_t Condition = 0;
    std::string Key;
};
// The file's form, as the JSON mapping reads it.
struct ConditionOverlaysFile {
    std::vector<std::int32_t> OverlayOrder;
    std::vector<OverlayKeyData> OverlayKeys;
    std::vector<std::int32_t> ListedMonsters;
};

FIELDS(OverlayKeyData, Condition, Key);
FIELDS(ConditionOverlaysFile, OverlayOrder, OverlayKeys, ListedMonsters);

}  // namespace game::condition_overlay_file

namespace game {

void ConditionOverlayFile::Read(std::string_view text, std::string_view source, BattleContextData& lists) {
    using condition_overlay_file::ConditionOverlaysFile;
    std::optional<ConditionOverlaysFile> file;
    try {
        file = eng::Json::FromJson<ConditionOverlaysFile>(text);
    } catch (const eng::Exception& error) {
        throw eng::FormatException(
            fmt::format("'{}' is not a JSON object of 'OverlayOrder', 'OverlayKeys' and "
                        "'ListedMonsters': {}",
                        source, error.what()));
    }
    // A parse can also end without a value and without an exception; the dereferences below rely
    // on this check.
    if (!file)
        throw eng::FormatException(fmt::format(
            "'{}' is not a JSON object of 'OverlayOrder', 'OverlayKeys' and 'ListedMonsters'", source));
    // UniqueIds keeps the file's order, which matters here because position is precedence.
    std::vector<std::int32_t> order =
        DataFileLoad::UniqueIds(file->OverlayOrder, "OverlayOrder", "condition", source);
    std::vector<std::int32_t> monsters =
        DataFileLoad::UniqueIds(file->ListedMonsters, "ListedMonsters", "monster", source);
    std::vector<BattleContextData::OverlayKey> keys;
    // Messages count entries from 1, so index 0 is reported as entry 1. The condition is checked
    // before the key: an entry with condition 0 and an empty key is reported for its condition.
    for (std::size_t i = 0; i < file->OverlayKeys.size(); ++i) {
        const auto& entry = file->OverlayKeys[i];
        if (entry.Condition < 1)
            throw eng::FormatException(
                fmt::format("'{}': 'OverlayKeys' entry {} names the condition {}, below 1", source, i + 1,
                            entry.Condition));
        if (entry.Key.empty())
            throw eng::FormatException(
                fmt::format("'{}': 'OverlayKeys' entry {} (condition {}) has an empty key", source, i + 1,
                            entry.Condition));
        // Searches the entries accepted so far. With the conditions 5, 7, 5 the third entry
        // matches the first and is reported as entry 3.
        if (std::any_of(keys.begin(), keys.end(),
                        [&entry](const auto& key) { return key.conditionId == entry.Condition; }))
            throw eng::FormatException(
                fmt::format("'{}': 'OverlayKeys' entry {} lists the condition {} a second time", source,
                            i + 1, entry.Condition));
        keys.push_back({entry.Condition, entry.Key});
    }
    // Nothing above writes to the lists, so a throw leaves them as they were. Keep new checks
    // above this point.
    lists.overlayOrder = std::move(order);
    lists.overlayKeys = std::move(keys);
    lists.listedMonsterIds = std::move(monsters);
}

bool ConditionOverlayFile::LoadInto(BattleContextData& lists) {
    // One filled list is enough to skip the file, since Read replaces all three together. False
    // therefore also means that nothing was tried.
    if (!lists.overlayOrder.empty() || !lists.overlayKeys.empty() || !lists.listedMonsterIds.empty())
        return false;
    return DataFileLoad::Read(kDataAddress, "no condition recolours its unit",
                              [&lists](const std::string& text) { Read(text, kDataAddress, lists); });
}

}  // namespace game
