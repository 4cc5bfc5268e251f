#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class BattleUnit;

// The label laid over one battle unit: it keeps the unit and shows, in a text it makes on first use, the
// condition ids of the unit's live condition behaviours in the order they were added (empty for a unit
// without any). Main thread only.
class UnitInfoLabel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> text;

    // The plain label on the object (its text is made by SetUnit).
    static UnitInfoLabel* Build(eng::GameObject* object);

    // Keeps the unit, makes the text object when there is none and writes the unit's conditions into it.
    void SetUnit(BattleUnit* shownUnit);
    BattleUnit* unit() const { return unit_; }
    // The condition ids of the unit's behaviours, separated by spaces; empty for no unit.
    static std::string ConditionText(const BattleUnit* shownUnit);

    std::string TypeName() const override { return "UnitInfoLabel"; }

private:
    BattleUnit* unit_ = nullptr;
};

}  // namespace game
