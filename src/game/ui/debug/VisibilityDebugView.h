#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ui/debug/DebugToggle.h"

namespace game {

// The visibility page's widgets, placed by its prefab: the scene toggle prefab and where its copies go, the
// eleven layer toggles in their fixed order and the scene toggles, each labelled with a scene key (the
// prefab's, or added through AddSceneToggle). Main thread only.
class VisibilityDebugView : public eng::MonoBehaviour {
public:
    static constexpr std::size_t kLayerCount = 11;

    // A copy of the scene toggle prefab under the parent, labelled, with the change callback; appended to
    // the scene toggles. Nothing without a prefab.
    DebugToggle* AddSceneToggle(const std::string& label, std::function<void(bool)> onChanged);
    // Destroys every scene toggle's object and empties the list.
    void ClearSceneToggles();

    std::string TypeName() const override { return "VisibilityDebugView"; }

    // Scene settings.
    eng::Ref<eng::Object> firstReference;
    eng::Ref<DebugToggle> sceneTogglePrefab;
    eng::Ref<eng::Transform> sceneToggleParent;
    std::vector<eng::Ref<DebugToggle>> layerToggles;
    std::vector<eng::Ref<DebugToggle>> sceneToggles;
};

}  // namespace game
