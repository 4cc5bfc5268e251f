#pragma once

#include <array>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

// The battle page's controls, placed by its prefab; any may be absent. Main thread only.
class BattleDebugPageView : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "BattleDebugPageView"; }

    eng::Ref<eng::Button> defeatEnemiesButton;
    eng::Ref<eng::Button> defeatPartyButton;
    eng::Ref<eng::Button> applyConditionButton;
    // The battle settings' toggles, in the page's order (switch, value, second switch, second value).
    std::array<eng::Ref<eng::Toggle>, 4> settingsToggles;
    eng::Ref<eng::Toggle> logToggle;
    eng::Ref<eng::Button> anyAbilityButton;
    eng::Ref<eng::Button> ownAbilityButton;
    eng::Ref<eng::Button> enteredAbilityButton;
    eng::Ref<eng::InputField> abilityIdField;
    eng::Ref<eng::Button> conditionToolButton;
    eng::Ref<eng::Button> numberFieldButton;
    eng::Ref<eng::InputField> numberField;
    eng::Ref<eng::Text> infoLabel;
    eng::Ref<eng::Button> fullCureButton;
    eng::Ref<eng::Button> partialCureButton;
    eng::Ref<eng::Button> commandToolButton;
};

}  // namespace game
