#pragma once

namespace game {

class BattleUnit;

// The variant's automatic-control visuals of a foe (UnitVisualRegistry's provider, on the transforms of the
// view's body and second renderer): attached as conditions 12 and 630 take a foe over and given back as they
// end. Nothing while no provider is selected; a foe without a view hands null transforms.
class UnitVisualSwitch {
public:
    UnitVisualSwitch() = delete;
    static void Change(BattleUnit& unit, bool attach);
};

}  // namespace game
