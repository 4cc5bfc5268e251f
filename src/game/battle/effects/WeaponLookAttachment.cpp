/*
 * Picks a weapon's look effect and starts its load with the unit view as owner. Setup resets the
 * state and either starts the table's look at once or, for the value weapon, leaves the attachment
 * inactive until SetupValueLook reads the latest action result. KeepInPlace then holds a pinned
 * look at the stored position until Stop ends it. Setup has to run before SetupValueLook, which
 * loads for the owner Setup stored.
 */
#include "game/battle/effects/WeaponLookAttachment.h"

#include <algorithm>
#include <any>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/ActionResult.h"
#include "game/state/owned/ActionHistory.h"

namespace game {

namespace {

struct LookRow {
    std::int32_t look;
    std::vector<std::int32_t> weapons;
};

// The rows list weapons by look and are turned round once, on first use, into a map from weapon to
// look: weapon 24 finds 102. With emplace, the first row would win if a weapon stood in two.
const std::map<std::int32_t, std::int32_t>& LookTable() {
    static const std::map<std::int32_t, std::int32_t> table = [] {
        const std::array<LookRow, 26> rows{{
            {93, {2, 3, 6, 9, 11, 12, 13, 16, 18, 21, 23, 39, 40, 42, 43, 46, 47, 48, 75, 76}},
            {94, {4, 5, 10, 22, 45, 66}},
            {95, {7}},
            {96, {8, 15, 41}},
            {97, {14, 17, 44}},
            {98, {63, 65, 77}},
            {99, {19}},
            {101, {20}},
            {102, {24, 27}},
            {103, {25, 50}},
            {104, {49, 51}},
            {106, {26, 28, 29, 52}},
            {107, {64, 70, 72}},
            {108, {53}},
            {109, {54, 58, 60}},
            {110, {55}},
            {111, {56, 59}},
            {112, {57}},
            {113, {62}},
            {114, {67, 68, 79, 89}},
            {115, {69, 90}},
            {116, {81, 86, 87}},
            {117, {91}},
            {118, {71, 82}},
            {119, {74}},
            {120, {80}},
        }};
        std::map<std::int32_t, std::int32_t> byWeapon;
        for (const LookRow& row : rows)
            for (const std::int32_t weapon : row.weapons)
                byWeapon.emplace(weapon, row.look);
        return byWeapon;
    }();
    return table;
}

// The value of the first result of the latest finished action; none without one.
bool LatestResultValue(std::int32_t& value) {
    // The history, its last entry and that entry's results may each be absent; on false the
    // caller's value is left untouched.
    const auto entries = ActionHistory::Entries();
    if (entries == nullptr || entries->empty() || entries->back().results == nullptr ||
        entries->back().results->empty())
        return false;
    const std::any& first = entries->back().results->front();
    const ActionResult* result = nullptr;
    // any_cast matches the exact stored type, so the shared and the raw pointer form are tried in
    // turn; anything else counts as no result.
    if (const auto* shared = std::any_cast<std::shared_ptr<ActionResult>>(&first))
        result = shared->get();
    else if (const auto* raw = std::any_cast<ActionResult*>(&first))
        result = *raw;
    if (result == nullptr)
        return false;
    value = result->GetValue(false);
    return true;
}

}  // namespace

WeaponLookAttachment::WeaponLookAttachment() : resources_(std::make_unique<BattleResourceSet>()) {}

WeaponLookAttachment::~WeaponLookAttachment() = default;

// One list shared by all attachments and open to change. Setup reads it, so a change reaches an
// attachment only at its next Setup.
std::vector<std::int32_t>& WeaponLookAttachment::PinnedWeapons() {
    // The sample's swords and spears hold their look where the placement puts it.
    static std::vector<std::int32_t> pinned{2, 3, 6, 9, 11, 12, 24, 27, 53, 57};
    return pinned;
}

std::int32_t WeaponLookAttachment::LookIdOf(std::int32_t weaponId) {
    const auto found = LookTable().find(weaponId);
    return found != LookTable().end() ? found->second : 0;
}

std::int32_t WeaponLookAttachment::Setup(const BattleAction* /*action*/, eng::Object* unitView,
                                         const MasterRecord* weapon) {
    active_ = false;
    valueLook_ = false;
    pinned_ = false;
    // Only the reference is dropped here; destroying the look object is Stop's work.
    lookObject = nullptr;
    lookId_ = 0;
    weapon_ = weapon;
    owner_ = unitView;
    const std::int32_t weaponId = MasterRecord::IntOrZero(weapon_, 0);
    if (weaponId == kValueLookWeaponId) {
        // The placement routine asks for the look by value.
        valueLook_ = true;
        return 0;
    }
    const std::int32_t look = LookIdOf(weaponId);
    const auto& pinned = PinnedWeapons();
    pinned_ = std::find(pinned.begin(), pinned.end(), weaponId) != pinned.end();
    // A weapon the table lacks, or a missing view, starts no load and leaves the attachment
    // inactive, even if the weapon is pinned.
    if (owner_ && look != 0)
        StartLook(look);
    return 0;
}

void WeaponLookAttachment::SetupValueLook() {
    std::int32_t value = 0;
    // The limits are exclusive: 499 gives look 1124, 500 and 999 give 1129, and 1000 gives none.
    if (!LatestResultValue(value) || value >= kHighValueLimit) {
        active_ = false;
        return;
    }
    StartLook(value < kLowValueLimit ? kLowValueLook : kHighValueLook);
}

void WeaponLookAttachment::StartLook(std::int32_t lookId) {
    active_ = true;
    lookId_ = lookId;
    resources_->StartLoad(owner_.get(), lookId);
}

void WeaponLookAttachment::KeepInPlace() {
    // The look object may not exist yet while the load runs, so every condition is tested again on
    // each call.
    if (!active_ || !resources_->AllLoaded() || !lookObject || weapon_ == nullptr || !pinned_)
        return;
    lookObject->transform()->set_localPosition(position);
}

void WeaponLookAttachment::Stop() {
    active_ = false;
    if (lookObject)
        eng::Object::Destroy(lookObject.get());
    // Clearing the reference lets Stop be called again without destroying the object twice.
    lookObject = nullptr;
}

void WeaponLookAttachment::StopAll() {
    Stop();
    resources_->ClearExtraEffect();
}

}  // namespace game
