#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "game/data/hooks/MenuEntryProvider.h"

namespace game {

// Build variant 6's entry tables of the interface menus: for an id below 330 that a screen reads from what
// it shows, the record whose name it shows (the caption table), the record of the 1000 series it follows to
// a picture and a name (the entry table, whose key 135 answers 1021 while the story flags 372 set and 375
// clear say so), and whether the id is the one whose name is a fixed text (135).
//
// A key the tables do not hold answers 0, unless a fallback was given: then the fallback answers it, so a
// game's own entries outside the variant's ids keep their answers (the fallback's list joins the entry
// table for those keys only).
class BattleIdRemapTable final : public MenuEntryProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kSpecialKey = 135;
    // Story flags of the first flag bank.
    static constexpr std::int32_t kSetFlag = 372;
    static constexpr std::int32_t kClearFlag = 375;
    // The special key's entry while the set flag is 1 and the clear flag 0.
    static constexpr std::int32_t kFlaggedEntry = 1021;

    explicit BattleIdRemapTable(std::shared_ptr<const MenuEntryProvider> fallback = nullptr);

    std::int32_t VariantId() const override { return kVariantId; }

    // The entry table itself (and the fallback's keys the table lacks).
    std::optional<std::map<std::int32_t, std::int32_t>> GetEntryList() const override;
    // The caption table's record; no flag is read.
    std::int32_t RecordIdFor(std::int32_t entry) const override;
    // The entry table's record with the special key's flag rule, read at every call.
    std::int32_t ValueFor(std::int32_t entry) const override;
    bool UsesFixedText(std::int32_t entry) const override;

private:
    std::map<std::int32_t, std::int32_t> captions_;
    std::map<std::int32_t, std::int32_t> entries_;
    std::shared_ptr<const MenuEntryProvider> fallback_;
};

}  // namespace game
