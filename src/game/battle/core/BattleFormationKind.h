#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace game {

class BattleUnit;
class MasterRecord;

// The battle's opening kind (0 to 5; -1 while not chosen): how the two sides are placed and which encounter
// message shows. It is chosen once per battle by a weighted roll: six enable columns of the formation record
// switch each kind on or off, one of two sets of game constants gives the weights (set A when the party's
// average level is above the enemies', else set B), a lone party member rules out kind 5 and a lone enemy
// kind 4, and the build variant's rules may adjust each weight. Main thread only.
class BattleFormationKind {
public:
    static constexpr std::int32_t kNone = -1;
    static constexpr int kKindCount = 6;
    // The formation record's enable column of each kind 0 to 5.
    static constexpr std::array<int, kKindCount> kEnableColumns{5, 9, 6, 10, 7, 8};
    // The game constants of the two weight sets, kinds 0 to 5 (a missing constant weighs 0).
    static constexpr std::array<const char*, kKindCount> kWeightKeysA{"OpeningWeightA0", "OpeningWeightA1",
                                                                      "OpeningWeightA2", "OpeningWeightA3",
                                                                      "OpeningWeightA4", "OpeningWeightA5"};
    static constexpr std::array<const char*, kKindCount> kWeightKeysB{"OpeningWeightB0", "OpeningWeightB1",
                                                                      "OpeningWeightB2", "OpeningWeightB3",
                                                                      "OpeningWeightB4", "OpeningWeightB5"};
    static constexpr std::int32_t kAllowedVariant = 6;
    static constexpr std::int32_t kAllowedFormationId = 470;

    using Weights = std::array<std::int32_t, kKindCount>;

    BattleFormationKind() = default;

    void Reset() { kind_ = kNone; }
    std::int32_t GetKind() const { return kind_; }
    void SetKind(std::int32_t kind) { kind_ = kind; }
    const std::array<std::int32_t, kKindCount>& GetEnableFlags() const { return enableFlags_; }

    // The kind of this battle: the one chosen before when there is one; else the enable flags are read from
    // the record, the weights computed and a kind rolled (kind 0, with a log line, when every weight is 0).
    // An empty side averages 0.
    std::int32_t Choose(const MasterRecord& record, const std::vector<BattleUnit*>& party,
                        const std::vector<BattleUnit*>& enemies);
    // The six weights from the current enable flags (see the class comment).
    Weights ComputeWeights(const std::vector<BattleUnit*>& party, const std::vector<BattleUnit*>& enemies,
                           std::int32_t formationId) const;
    // Build variant 6 with the spawner's formation 470.
    static bool IsVariant6Formation470();

    // A unit's value the sides are compared by (its level).
    static std::int32_t UnitValue(const BattleUnit& unit);

private:
    std::int32_t kind_ = kNone;
    std::array<std::int32_t, kKindCount> enableFlags_{};
};

}  // namespace game
