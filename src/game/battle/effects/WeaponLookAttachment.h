#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class GameObject;
}

namespace game {

class BattleAction;
class BattleResourceSet;
class MasterRecord;

// The look of the weapon in the acting hand during an attack: the weapon record's id picks a look effect
// (the look table; weapon 30 looks by the latest action's result value instead), which loads through the
// attachment's own resource set with the unit view as owner; a pinned weapon's look is kept at the position
// the unit's placement stores. One per unit animator: it is the actor's effect slot list, set up for an
// attack's hand (BattleUnitActor::PrepareEffectSlots), kept in place while a special weapon's strike waits
// and stopped when the hand strikes, is thrown or takes its pose. Main thread only.
class WeaponLookAttachment {
public:
    static constexpr std::int32_t kValueLookWeaponId = 30;
    static constexpr std::int32_t kLowValueLook = 1124;
    static constexpr std::int32_t kHighValueLook = 1129;
    static constexpr std::int32_t kLowValueLimit = 500;
    static constexpr std::int32_t kHighValueLimit = 1000;

    WeaponLookAttachment();
    ~WeaponLookAttachment();
    WeaponLookAttachment(const WeaponLookAttachment&) = delete;
    WeaponLookAttachment& operator=(const WeaponLookAttachment&) = delete;

    // Chooses the look of the weapon (its record id, int 0, picks it) and starts its load; answers 0.
    std::int32_t Setup(const BattleAction* action, eng::Object* unitView, const MasterRecord* weapon);
    // Weapon 30's look: 1124 below a result value of 500, 1129 below 1000, none otherwise or without a
    // finished action with a result.
    void SetupValueLook();
    // Per frame: a pinned look, once loaded, keeps the stored position.
    void KeepInPlace();
    // The look ends: the attachment goes inactive and its look object is destroyed (at the end of the
    // frame, as every destroyed object); its load is kept for the next look of the same attack.
    void Stop();
    // The same, and the look's load dropped too.
    void StopAll();
    // The look effect of a weapon item id; 0 for one the table lacks.
    static std::int32_t LookIdOf(std::int32_t weaponId);
    // The ten weapons whose look is pinned to the stored position (content data).
    static std::vector<std::int32_t>& PinnedWeapons();

    bool IsActive() const { return active_; }
    bool IsValueLook() const { return valueLook_; }
    bool IsPinned() const { return pinned_; }
    std::int32_t GetLookId() const { return lookId_; }
    BattleResourceSet& GetResources() { return *resources_; }
    // Where the placement routine keeps the look (local position).
    eng::Vector3 position;
    eng::Ref<eng::GameObject> lookObject;

private:
    void StartLook(std::int32_t lookId);

    std::unique_ptr<BattleResourceSet> resources_;
    bool active_ = false;
    eng::Ref<eng::Object> owner_;
    const MasterRecord* weapon_ = nullptr;
    bool valueLook_ = false;
    bool pinned_ = false;
    std::int32_t lookId_ = 0;
};

}  // namespace game
