#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// The settings panel's two page frames. Main thread only.
class SettingsPanelView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> languageFrame;
    eng::Ref<eng::GameObject> filterFrame;

    std::string TypeName() const override { return "SettingsPanelView"; }
};

}  // namespace game
