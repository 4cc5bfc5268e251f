/*
 * Writes a unit's condition ids into a text child. The text is a snapshot taken by SetUnit, so a
 * condition added later appears only after another SetUnit.
 */
#include "game/battle/windows/UnitInfoLabel.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

UnitInfoLabel* UnitInfoLabel::Build(eng::GameObject* object) {
    return object->AddComponent<UnitInfoLabel>();
}

void UnitInfoLabel::SetUnit(BattleUnit* shownUnit) {
    unit_ = shownUnit;
    // A text that is already set is reused, so repeated calls do not pile up children.
    if (!text) {
        eng::GameObject* child = eng::GameObject::CreateUI("Text");
        child->transform()->SetParent(transform(), false);
        text = child->AddComponent<eng::Text>();
    }
    text->set_text(ConditionText(shownUnit));
}

std::string UnitInfoLabel::ConditionText(const BattleUnit* shownUnit) {
    std::string out;
    if (shownUnit == nullptr)
        return out;
    for (const std::shared_ptr<IdBehaviourBase>& behaviour : shownUnit->GetConditionBehaviours()) {
        // Skipped before the separator is added, so behaviours with ids 3, null and 7 give "3 7"
        // with a single space.
        if (!behaviour)
            continue;
        if (!out.empty())
            out += ' ';
        out += std::to_string(behaviour->GetConditionId());
    }
    return out;
}

}  // namespace game
