#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"

namespace game {

// The installation's own progress: counters by id with a running total, and the flags of script-variable
// bank A that were set at some save. The file holds the two texts and the total; the field names are keys
// of the file format.
struct SystemRecord {
    static constexpr std::int32_t kFlagCount = 1024;

    // Carried by countersText and flagsText; not written themselves.
    std::map<std::int32_t, std::int32_t> counters;
    std::vector<bool> flags;

    std::string flagsText;
    std::string countersText;
    std::int32_t runningTotal = 0;

    // Packs the two texts and answers the record's JSON.
    std::string ToJson();
    // Rebuilds counters and flags from the texts after a read. A flag list shorter than kFlagCount (a file
    // written before every flag existed) is padded with false, so merging a full bank never runs past it.
    void AfterRead();
    // The record of a JSON text, completed; none for an empty text.
    static std::optional<SystemRecord> FromJson(const std::string& text);
};

FIELDS(SystemRecord, flagsText, countersText, runningTotal);

}  // namespace game
