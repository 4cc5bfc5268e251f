#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "game/app/GameBuildVariant.h"
#include "game/data/hooks/MenuEntryProvider.h"

namespace game {

// The sample game's entries of the interface menus: its four items, each with its entry record (the item id
// plus 200 in the kind-3 item detail table, whose int column 31 names the picture set) and its caption
// record (the picture set: the item id plus 100 in the creature table, whose int column 61 names the
// picture).
class SampleMenuEntries final : public MenuEntryProvider {
public:
    static constexpr std::int32_t kFirstItem = 1;
    static constexpr std::int32_t kLastItem = 4;
    static constexpr std::int32_t kEntryRecordOffset = 200;
    static constexpr std::int32_t kCaptionRecordOffset = 100;

    std::int32_t VariantId() const override { return GameBuildVariant::kVariantId; }

    std::optional<std::map<std::int32_t, std::int32_t>> GetEntryList() const override;
    std::int32_t RecordIdFor(std::int32_t entry) const override;
    std::int32_t ValueFor(std::int32_t entry) const override;

private:
    static bool IsEntry(std::int32_t entry) { return entry >= kFirstItem && entry <= kLastItem; }
};

}  // namespace game
