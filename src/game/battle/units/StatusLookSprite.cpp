/*
 * Resolves a sprite's look id from its unit's conditions and reads the position offset for that
 * look from a table. UpdateLookId derives lookId from baseLookId, and ComputeOffset turns the
 * motion name into a record kind and asks FindLook for the record of the look, kind and frame. The
 * table and its records are only pointed to, so they must outlive their use here. Setup drops the
 * table, so SetLookTable has to follow it.
 */
#include "game/battle/units/StatusLookSprite.h"

#include "engine/render/Material.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

constexpr std::int32_t kShadeCondition = 681;
constexpr std::int32_t kShiftCondition = 607;
constexpr std::int32_t kPairedCondition = 601;

constexpr std::int32_t kDefaultKind = 1;
constexpr std::int32_t kGuardKind = 2;
constexpr std::int32_t kChantKind = 4;

}  // namespace

void StatusLookSprite::Setup(std::int32_t look, std::int32_t first, std::int32_t second) {
    baseLookId = look;
    lookId = look;
    BattleSpriteActorBase::Setup(first, second);
    lookTable = nullptr;
    cachedLook = nullptr;
}

void StatusLookSprite::CopyFrom(const StatusLookSprite& other) {
    eng::Material* mine = body ? body->GetMaterial() : nullptr;
    eng::Material* theirs = other.body ? other.body->GetMaterial() : nullptr;
    if (mine != nullptr && theirs != nullptr)
        mine->SetTexture(BattleSpriteRenderer::kSpriteTextureProperty,
                         theirs->GetTexture(BattleSpriteRenderer::kSpriteTextureProperty));
    // The other's resolved look becomes the base here, not its own base: a source with base 100
    // and look 130 gives 130 for both. The stored offset is not copied and stays until the next
    // StoreOffset.
    baseLookId = other.lookId;
    lookId = other.lookId;
    cachedLook = nullptr;
    lookTable = other.lookTable;
}

void StatusLookSprite::ClearLookTable() {
    // The cached record goes with the table, because FindLook tries the cache first and would
    // still answer from it without a table.
    lookTable = nullptr;
    cachedLook = nullptr;
}

void StatusLookSprite::UpdateLookId(const ConditionList& conditions, std::int32_t defaultConditionId) {
    // Starting from baseLookId each time keeps repeated calls from adding the shift twice. With
    // base 100, shade 500 and shift 1000, conditions 681 and 607 together give 1500; adding 601
    // gives the paired constant alone. A shade constant of zero or less leaves the base as it is.
    std::int32_t base = baseLookId;
    const std::int32_t shade = GameConstants::GetInt(kLookShadeKey);
    if (BattleUtility::HasCondition(conditions, kShadeCondition) && shade > 0)
        base = shade;
    if (BattleUtility::HasCondition(conditions, kShiftCondition)) {
        lookId = BattleUtility::HasCondition(conditions, kPairedCondition)
                     ? GameConstants::GetInt(kLookPairedKey)
                     : base + GameConstants::GetInt(kLookShiftKey);
        return;
    }
    switch (BattleUtility::GetLookId(conditions, defaultConditionId)) {
        case 401:
            lookId = GameConstants::GetInt(kLook401Key);
            break;
        case 402:
            lookId = GameConstants::GetInt(kLook402Key);
            break;
        case 403:
            lookId = GameConstants::GetInt(kLook403Key);
            break;
        case kPairedCondition:
            lookId = GameConstants::GetInt(kLook601Key);
            break;
        default:
            lookId = base;
            break;
    }
}

const MasterRecord* StatusLookSprite::FindLook(std::int32_t frameId, std::int32_t kind) {
    // The cached record is reused only while its own look, kind and frame columns all match, which
    // is why UpdateLookId can change lookId without dropping it.
    if (cachedLook != nullptr && cachedLook->GetInt(1) == lookId && cachedLook->GetInt(3) == kind &&
        cachedLook->GetInt(2) == frameId)
        return cachedLook;
    // A look id, kind or frame the table lacks answers none: keeping the earlier record would hand out the
    // offset of another look after the look id changed.
    cachedLook = nullptr;
    if (lookTable == nullptr)
        return nullptr;
    const auto look = lookTable->find(lookId);
    if (look == lookTable->end())
        return nullptr;
    const auto records = look->second.find(kind);
    if (records == look->second.end())
        return nullptr;
    // The first record with the frame wins, and null entries are passed over.
    for (const MasterRecord* record : records->second)
        if (record != nullptr && record->GetInt(2) == frameId) {
            cachedLook = record;
            break;
        }
    return cachedLook;
}

eng::Vector2 StatusLookSprite::ComputeOffset(std::int32_t frameId, std::string_view motionName) {
    std::int32_t kind = kDefaultKind;
    if (motionName == kGuardMotionName)
        kind = kGuardKind;
    else if (motionName == kChantMotionName)
        kind = kChantKind;
    const MasterRecord* look = FindLook(frameId, kind);
    if (look == nullptr)
        return {};
    // The hurt motion has no kind of its own: it uses the kind 1 record but other columns. With
    // ints 5 to 8 as 3, -2, 6, 0, "damage" gives (6, 0) and any other motion of that kind gives
    // (3, -2).
    if (motionName == kHurtMotionName)
        return {static_cast<float>(look->GetInt(7)), static_cast<float>(look->GetInt(8))};
    return {static_cast<float>(look->GetInt(5)), static_cast<float>(look->GetInt(6))};
}

}  // namespace game
