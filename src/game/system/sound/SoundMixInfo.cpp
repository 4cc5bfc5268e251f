/*
 * Turns the engine's category, effect-preset and event lists into vectors of id and name. The
 * three readers differ in the query and record type they give one shared template, which lends the
 * engine a native buffer, copies the records out and frees it.
 */
#include "game/system/sound/SoundMixInfo.h"

#include <algorithm>
#include <cstring>

#include "engine/native/sound/NativeMemory.h"
#include "engine/native/sound/Vorn.h"

namespace game {

namespace {

using InfoQuery = eng::vorn::VornResult (*)(void*, std::int32_t*);

template <class Info>
std::vector<Info> Read(InfoQuery query) {
    void* buffer = eng::NativeMemory::Alloc(SoundMixInfo::kRecordBytes * SoundMixInfo::kRecordCount);
    std::int32_t count = SoundMixInfo::kRecordCount;
    // count goes in as the room in the buffer, 64, and is then read as the number of records
    // delivered.
    query(buffer, &count);
    // The buffer holds 64 records; an engine that claims more is read up to them.
    count = std::clamp(count, 0, SoundMixInfo::kRecordCount);
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    std::vector<Info> records(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Record 2, for example, starts at byte 520: its id takes bytes 520 to 523 and its name
        // starts at 524.
        const unsigned char* record = bytes + SoundMixInfo::kRecordBytes * i;
        std::memcpy(&records[i].id, record, sizeof(std::int32_t));
        for (std::size_t j = 0; j < SoundMixInfo::kNameBytes; ++j) {
            const unsigned char c = record[4 + j];
            records[i].name.push_back(static_cast<char>(c));
            // Tested after the push, so "abc" is stored with length 4.
            if (c == 0)
                break;
        }
    }
    eng::NativeMemory::Free(buffer);
    return records;
}

}  // namespace

std::vector<CategoryInfo> SoundMixInfo::ReadCategoryInfo() {
    return Read<CategoryInfo>(&eng::vorn::vornGetCategoryInfo);
}

std::vector<EffectPresetInfo> SoundMixInfo::ReadEffectPresetInfo() {
    return Read<EffectPresetInfo>(&eng::vorn::vornGetEffectPresetInfo);
}

std::vector<EventInfo> SoundMixInfo::ReadEventInfo() {
    return Read<EventInfo>(&eng::vorn::vornGetEventInfo);
}

}  // namespace game
