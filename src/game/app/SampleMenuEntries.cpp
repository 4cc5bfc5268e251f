/*
 * Derives record ids from the four item ids by fixed offsets: item 3 is listed with 203, ValueFor
 * gives 203 and RecordIdFor 103, while ids outside 1 to 4 give 0.
 */
#include "game/app/SampleMenuEntries.h"

namespace game {

std::optional<std::map<std::int32_t, std::int32_t>> SampleMenuEntries::GetEntryList() const {
    std::map<std::int32_t, std::int32_t> entries;
    for (std::int32_t item = kFirstItem; item <= kLastItem; ++item)
        entries.emplace(item, item + kEntryRecordOffset);
    return entries;
}

std::int32_t SampleMenuEntries::RecordIdFor(std::int32_t entry) const {
    return IsEntry(entry) ? entry + kCaptionRecordOffset : 0;
}

std::int32_t SampleMenuEntries::ValueFor(std::int32_t entry) const {
    return IsEntry(entry) ? entry + kEntryRecordOffset : 0;
}

}  // namespace game
