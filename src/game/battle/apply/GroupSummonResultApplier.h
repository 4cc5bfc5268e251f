#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

class EnemyRecord;

// Brings a group of four foes into the battle (effect kind 70): group A (1 to 3) is rows (A - 1) x 4 to
// (A - 1) x 4 + 3 of the summon group table, each row a monster, its slot (0: the next free one) and whether
// it comes in with the actor's current HP. Free slots are handed out member by member, a slot given to one
// member counting as held for the next, so no member lands on another's slot; a member with no slot left
// stays out, and a group of which no member finds a slot misses with a miss number on the actor. The units
// are made on the first done poll, each playing its entrance, and the slot scripts start once after them.
class GroupSummonResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kMembers = 4;
    static constexpr std::int32_t kGroups = 3;

    // The compute step: the members and their slots, the first target's result. A group outside 1 to 3 is
    // an ArgumentOutOfRangeException, a row or monster the tables lack a KeyNotFoundException.
    void Prepare() override;
    bool IsHitFrameReached() const override;
    void ShowFirst() override;
    bool HasDoneTest() const override { return true; }
    // The first poll makes the units; then true once none of the members found on their slots is busy.
    bool IsDone() override;
    bool HasEndTest() const override { return true; }
    bool IsEnded() const override { return missPopup_ == nullptr || !missPopup_->alive; }

    bool HasNoSlot() const;
    const EnemyRecord* GetMember(int index) const { return members_.at(static_cast<std::size_t>(index)); }
    std::int32_t GetSlot(int index) const { return slots_.at(static_cast<std::size_t>(index)); }

private:
    std::array<const EnemyRecord*, kMembers> members_{};
    std::array<std::int32_t, kMembers> slots_{};
    std::array<bool, kMembers> copyHp_{};
    bool spawned_ = false;
    std::shared_ptr<Popup> missPopup_;
};

}  // namespace game
