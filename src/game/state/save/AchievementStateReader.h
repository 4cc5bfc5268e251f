#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/system/platform/AchievementStateSource.h"

namespace game {

class MasterRecord;

// The party's answers to the achievement checks: the script flags, the owned characters (character id,
// capped level as the linked value, learn entries, job entries and the table of values), the user data's
// lists and money earned, the threshold constants AchievementThreshold10, 11, 13 and 14, the collection
// groups and the system record's flags. The mark, kind-19 and kind-20 tables are given by role by whoever
// makes the reader (start-up gives the sample's); each reads as empty without one. The flag tallies and
// AllFlagged are the flag counter's over the map-object records (kinds 1 and 2, repeats counted once).
class AchievementStateReader final : public AchievementStateSource {
public:
    using TableRows = std::function<std::vector<const MasterRecord*>()>;
    struct Tables {
        TableRows markTable;
        TableRows kind19Table;
        TableRows kind20Table;
    };
    static constexpr const char* kThresholdKeyPrefix = "AchievementThreshold";

    AchievementStateReader() = default;
    explicit AchievementStateReader(Tables tables) : tables_(std::move(tables)) {}

    std::vector<bool> FlagBlock() const override;
    std::vector<Character> Characters(bool includeInactive) const override;
    std::vector<std::int32_t> IntListA() const override;
    std::vector<std::int32_t> IntListB() const override;
    std::vector<std::int32_t> KnownAbilityIds() const override;
    std::vector<std::int32_t> OwnedItemIds() const override;
    std::int32_t MoneyEarnedTotal() const override;
    std::int32_t Threshold(std::int32_t kind) const override;
    std::int32_t ResolveValue(std::int32_t group, std::int32_t amount, std::int32_t curve) const override;
    std::int32_t CountFlagsA() const override;
    std::int32_t CountFlagsB() const override;
    bool AllFlagged(const std::vector<std::int32_t>& ids) const override;
    std::int32_t CountFlaggedGroups() const override;
    std::vector<MarkRow> MarkRows() const override;
    bool IsSystemMarked(std::int32_t index) const override;
    std::vector<std::int32_t> Kind19RowIds() const override;
    std::vector<KindRow> Kind20Rows() const override;

private:
    static std::vector<const MasterRecord*> Rows(const TableRows& table);

    Tables tables_;
};

}  // namespace game
