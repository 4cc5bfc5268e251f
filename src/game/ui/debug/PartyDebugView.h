#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace game {

// The party page's widgets its prefab places, in this order; any may be absent. Main thread only.
class PartyDebugView : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "PartyDebugView"; }

    eng::Ref<eng::Button> addCharacterButton;
    eng::Ref<eng::Dropdown> characterChoice;
    eng::Ref<eng::InputField> rewardField;
    eng::Ref<eng::Button> rewardButton;
    eng::Ref<eng::InputField> moneyField;
    eng::Ref<eng::Button> moneyButton;
    eng::Ref<eng::InputField> counterField;
    eng::Ref<eng::Button> counterButton;
    eng::Ref<eng::Button> learnAllButton;
};

}  // namespace game
