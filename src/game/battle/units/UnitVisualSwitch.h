#pragma once

namespace game {

class BattleUnit;

// A unit's view turned by the variant's unit visual provider (UnitVisualRegistry: Flip on the transforms of
// the view's body and second renderer) as conditions 12 and 630 take a foe over or 515 links a unit, and
// turned back (ResetFacing) as they end. Nothing while no provider is selected; a unit without a view hands
// null transforms.
class UnitVisualSwitch {
public:
    UnitVisualSwitch() = delete;
    static void Change(BattleUnit& unit, bool attach);
};

}  // namespace game
