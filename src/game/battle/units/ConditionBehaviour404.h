#pragma once

#include <cstdint>

#include "game/battle/units/CountdownConditionBehaviour.h"

namespace game {

// Condition 404: a countdown from the record's int 8; a unit that goes down stops it. At zero the guard item
// takes the condition away with a popup of 0; in build variant 6 a unit that can revive comes back; else the
// unit is knocked out (condition 5), and the record leaves the character's granted list.
class ConditionBehaviour404 : public CountdownConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 404;
    static constexpr int kStartValueColumn = 8;
    ConditionBehaviour404() { SetConditionId(kConditionId); }

protected:
    std::int32_t StartValue() override { return RecordInt(kStartValueColumn); }
    bool StopsWhenDown() const override { return true; }
    void Resolve() override;
    virtual void Finish();
};

}  // namespace game
