#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class CharacterIconList;
class ConditionRecord;

// The condition icons beside a name: it keeps the conditions it was given, in their order, and draws them
// with its icon row (one icon per distinct icon number, as the member panels draw a member's conditions).
// Without an icon row it only keeps the list. Main thread only.
class ConditionStrip : public eng::MonoBehaviour {
public:
    eng::Ref<CharacterIconList> icons;

    // Keeps the conditions and shows their icons (the earlier icons hidden first).
    void SetConditions(const std::vector<const ConditionRecord*>& shown);
    // No condition kept and every icon hidden.
    void Reset();
    const std::vector<const ConditionRecord*>& Conditions() const { return conditions_; }

    std::string TypeName() const override { return "ConditionStrip"; }

private:
    std::vector<const ConditionRecord*> conditions_;
};

}  // namespace game
