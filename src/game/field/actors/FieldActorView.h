#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/system/input/GroupMember.h"

namespace game {

// A view that renders one model into its own texture for an actor to show: the view prefab's component,
// with its orthographic camera (its size is half the height it sees). The actor view pool makes, places and
// shares these; a view tells the pool about its users through the two callbacks.
class FieldActorView : public GroupMember {
public:
    // The prefab's camera is the first Camera on the view's object.
    void Init(eng::Object* modelSource, std::string viewKey, std::int32_t viewId, std::int32_t settingA,
              std::int32_t settingB);
    eng::Camera* GetCamera() const;
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    void AddUser() {
        if (onAddRef)
            onAddRef();
    }
    void RemoveUser() {
        if (onRelease)
            onRelease();
    }

    std::int32_t GetCategoryMask() const override { return 1; }
    std::string TypeName() const override { return "FieldActorView"; }

    // Lets the engine copy the view (a copy of the view prefab): its set-up values, not the pool's
    // callbacks. Once per process; again is harmless.
    static void RegisterCopier();

    std::int32_t id = 0;
    std::string key;
    std::int32_t settingA = 0;
    std::int32_t settingB = 0;
    eng::Ref<eng::Object> source;
    std::function<void()> onAddRef;
    std::function<void()> onRelease;
};

// A map object that shows an actor view: it names the view by id.
class ActorViewDisplay : public GroupMember {
public:
    std::int32_t GetCategoryMask() const override { return 1; }
    std::string TypeName() const override { return "ActorViewDisplay"; }
    std::int32_t viewId = 0;
};

}  // namespace game
