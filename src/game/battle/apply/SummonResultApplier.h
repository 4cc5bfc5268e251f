#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

class BattleUnit;
class EnemyRecord;

// Brings a new foe into the battle: the monster of parameter A on the enemy slot of parameter B (0: the
// lowest slot no able foe holds), its unit made on the first done poll after its pictures have loaded, its
// entrance (motion 3) played and the battle's slot scripts started; with C 1 it comes in with the actor's
// current HP. With every slot held the action misses and the actor shows a miss number.
class SummonResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kSlotCount = 9;
    static constexpr std::int32_t kEntranceMotion = 3;
    static constexpr std::int32_t kCopyActorHp = 1;

    // The compute step: fixes the monster and the slot and gives the first target its result (a hit of 0,
    // a miss without a slot; a target that has a result keeps it). A monster id without a record is a
    // KeyNotFoundException naming it.
    void Prepare() override;
    // Ready at once without a slot, else once the battle's object spawner has loaded.
    bool IsHitFrameReached() const override;
    // The miss number on the actor when there is no slot.
    void ShowFirst() override;
    bool HasDoneTest() const override { return true; }
    // True without a slot; the first poll with one makes the unit; then true once the slot's unit is no
    // longer busy with its entrance.
    bool IsDone() override;
    bool HasEndTest() const override { return true; }
    bool IsEnded() const override { return !IsMissPopupAlive(); }

    bool HasNoSlot() const { return slot_ == 0; }
    bool IsAtSlot(const BattleUnit* unit) const;
    bool IsMissPopupAlive() const { return missPopup_ != nullptr && missPopup_->alive; }
    std::int32_t GetSlot() const { return slot_; }
    bool HasSpawned() const { return spawned_; }

    // The lowest slot of 1 to 9 that no foe able to act holds and that is not among the taken ones; 0 when
    // all are held.
    static std::int32_t FindFreeSlot(const std::set<std::int32_t>& taken = {});
    // Loads the battle's slot scripts and starts the loaded ones; nothing when none was loaded (a set of
    // foes without slot scripts) or there is no event manager.
    static void StartSlotScripts();
    // The running slot scripts stop, then StartSlotScripts: the foes in battle changed.
    static void RestartSlotScripts();

    // The foe in the slot leaves the field and the new one is made there (the script bridge's path for a foe
    // put on a slot), with the actor's current HP when copyHp is set, and plays its entrance. Null when no
    // unit could be made (logged). The slot scripts are the caller's.
    static BattleUnit* PlaceFoe(const EnemyRecord& monster, std::int32_t slot, const BattleUnit* actor,
                                bool copyHp);
    // The first target's result of the applier's action: a hit of 0, or a miss; a target that has one keeps
    // it.
    static void GiveFirstTargetResult(ActionResultHandler& applier, bool miss);
    // The miss number on the applier's actor.
    static std::shared_ptr<Popup> ShowMissOnActor(const ActionResultHandler& applier);
    // The first foe in battle on the slot; null when there is none.
    static BattleUnit* FindFoeAt(std::int32_t slot);

protected:
    // PlaceFoe, then the slot scripts start when the new foe has pictures.
    BattleUnit* Spawn(const EnemyRecord& monster, std::int32_t slot);

private:
    const EnemyRecord* monster_ = nullptr;
    bool spawned_ = false;
    bool spawnFailed_ = false;
    std::int32_t slot_ = 0;
    std::shared_ptr<Popup> missPopup_;
};

}  // namespace game
