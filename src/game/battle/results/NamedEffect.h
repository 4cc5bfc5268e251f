#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// The special effects a command record may name, by role. The literal name each role answers to is data
// (NamedEffectTables); a name no role has is None.
enum class NamedEffect : std::int32_t {
    None,
    SetEnemyCounter,
    AddEnemyCounter,
    AddEnemyCounterPair,
    StepEnemyCounter2,
    StepEnemyCounter3,
    ClearEnemyCounter4,
    ReleaseCondition627,
    SetActorGauge,
    ForceOutcome4,
    ForceOutcome6,
    ShareActorHp,
    DrainHpMp,
    FixedDamage1000,
    HalfLevelDrop,
    TakeItem,
    LevelDamage,
    RecordCounterDamage,
    KnockOut,
    NoResultAll,
    Grant673,
    ShiftActorSprite,
    RegisterHpEffect,
    BorrowEnemyCommand,
    CaptureReward,
    CaptureRewardTrimmed,
    InflictCondition34,
    ShuffleAffinities,
    NullifyRandomElement,
    MoneyAttack,
    QueueCommand159,
    EquipmentConditionHit,
    ReversalConditions,
};

// The roles' keys in the data file, in the enumeration's order from SetEnemyCounter on.
inline constexpr std::array<std::string_view, 32> kNamedEffectKeys{
    "SetEnemyCounter",
    "AddEnemyCounter",
    "AddEnemyCounterPair",
    "StepEnemyCounter2",
    "StepEnemyCounter3",
    "ClearEnemyCounter4",
    "ReleaseCondition627",
    "SetActorGauge",
    "ForceOutcome4",
    "ForceOutcome6",
    "ShareActorHp",
    "DrainHpMp",
    "FixedDamage1000",
    "HalfLevelDrop",
    "TakeItem",
    "LevelDamage",
    "RecordCounterDamage",
    "KnockOut",
    "NoResultAll",
    "Grant673",
    "ShiftActorSprite",
    "RegisterHpEffect",
    "BorrowEnemyCommand",
    "CaptureReward",
    "CaptureRewardTrimmed",
    "InflictCondition34",
    "ShuffleAffinities",
    "NullifyRandomElement",
    "MoneyAttack",
    "QueueCommand159",
    "EquipmentConditionHit",
    "ReversalConditions",
};

}  // namespace game
