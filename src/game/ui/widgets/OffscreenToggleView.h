#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace game {

// Hides a window's panel by moving it far to the side instead of deactivating it, so its components keep
// running and keep their state while out of sight; showing puts it back at its parent's origin. The five
// parts are the panel's places a window's prefab sets (a battle window's row area, its cursor layer); the
// view reads none of them. Main thread only.
class OffscreenToggleView : public eng::MonoBehaviour {
public:
    static constexpr float kHiddenX = 10000.0f;

    eng::Ref<eng::GameObject> target;
    eng::Ref<eng::Component> partA;
    eng::Ref<eng::Component> partB;
    eng::Ref<eng::Component> partC;
    eng::Ref<eng::Component> partD;
    eng::Ref<eng::Component> partE;

    // Local position (0, 0, 0) when shown, (10000, 0, 0) when hidden; nothing else changes. Nothing without
    // a target.
    void SetVisible(bool show);

    eng::Component* GetPartA() const { return partA.get(); }
    eng::Component* GetPartB() const { return partB.get(); }
    eng::Component* GetPartC() const { return partC.get(); }
    eng::Component* GetPartD() const { return partD.get(); }
    eng::Component* GetPartE() const { return partE.get(); }

    std::string TypeName() const override { return "OffscreenToggleView"; }
};

}  // namespace game
