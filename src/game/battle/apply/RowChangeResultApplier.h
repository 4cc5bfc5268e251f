#pragma once

#include <cstdint>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

class OwnedCharacter;

// Switches party members between the two battle rows. Its compute step works one result per target out (a
// target that has one keeps it); its apply step flips the rows: nothing under formation kind 4, the first
// target alone for a single-target action (target type 1 or 6), else every party target and every other
// member the spawner placed, so that each placed member is flipped once. A row is the member's party slot
// value (1 or 2; anything else flips to 1), changed in the user data, in the spawner's copy and on its
// battle unit. Its first show step plays the step motion of the new row (5 for row 1, 6 for row 2); its done
// poll waits until no target is busy, then settles each party target (motion mode 0, motion value 0).
class RowChangeResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kKind = 45;
    // The opening kind that keeps the rows (the party split on both sides).
    static constexpr std::int32_t kFixedRowsFormationKind = 4;
    static constexpr std::int32_t kRowOneMotion = 5;
    static constexpr std::int32_t kRowTwoMotion = 6;

    void Start() override { FlipRows(); }
    void ShowFirst() override { PlayRowMotions(); }
    bool HasDoneTest() const override { return true; }
    bool IsDone() override { return RefreshWhenIdle(); }

    void FlipRows();
    void PlayRowMotions();
    // True (after settling the targets) once no target is busy; false, changing nothing, before.
    bool RefreshWhenIdle();

    // The member's row: its battle unit's when set (1 or 2), else the spawner's slot entry's, else the
    // unit's (1 without a unit).
    static std::int32_t RowOf(const OwnedCharacter& character);

private:
    static void Flip(const OwnedCharacter& character);
};

}  // namespace game
