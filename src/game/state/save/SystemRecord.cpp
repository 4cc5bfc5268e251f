/*
 * Converts a record between its working counters and flags and the JSON that carries them as two
 * packed texts.
 */
#include "game/state/save/SystemRecord.h"

#include "game/core/JsonDictionary.h"
#include "game/core/JsonList.h"

namespace game {

// Overwrites both texts from counters and flags, so a change made only to the texts is lost here.
std::string SystemRecord::ToJson() {
    countersText = JsonDictionary<std::int32_t, std::int32_t>::ToText(counters);
    flagsText = JsonList<bool>::ToText(flags);
    return eng::Json::ToJson(*this);
}

void SystemRecord::AfterRead() {
    counters = JsonDictionary<std::int32_t, std::int32_t>::FromText(countersText);
    flags = JsonList<bool>::FromText(flagsText);
    if (flags.size() < static_cast<std::size_t>(kFlagCount))
        flags.resize(kFlagCount, false);
}

std::optional<SystemRecord> SystemRecord::FromJson(const std::string& text) {
    auto record = eng::Json::FromJson<SystemRecord>(text);
    if (record)
        record->AfterRead();
    return record;
}

}  // namespace game
