#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/MonoSingleton.h"

namespace game {

class IActorWindow;
class SpriteIconSet;

// Hosts the actor window: makes it and its icon set under the parent from the name table's prefabs, opens it
// for a request beside an actor, steps it, and runs the opener's completion once when the window closes
// (or the cancel action instead, when the window's own close cancels). Main thread only.
class ActorWindowHost : public MonoSingleton<ActorWindowHost> {
public:
    static constexpr const char* kPrefabGroup = "ui_system";
    static constexpr const char* kWindowKey = "ActorWindow";
    static constexpr const char* kIconSetKey = "ActorIconSet";

    eng::Ref<eng::Component> parent;

    // The UI scene root starts it: both prefabs loaded over frames, then Load. A name table that names
    // neither is one line and nothing is made; a prefab that does not come is one error.
    eng::Routine LoadRoutine();
    // Makes the icon set (built) and the window (set up) from the loaded prefabs. A prefab missing, or one
    // without its part, is one error and nothing is kept.
    void Load();
    // The actor must be a component that faces (IFacingSource); its transform gives the position.
    void SetRequest(std::any request, eng::Component* actor, std::vector<std::any> entries);
    void Open(std::function<void()> completion, std::function<void()> cancel);
    // The window's frame (nothing without one); once it is no longer open the completion runs, once.
    void Tick();
    void OnDone();
    void OnCancel();
    bool IsOpen() const;
    void Release();

    IActorWindow* window() const;
    SpriteIconSet* iconSet() const { return iconSet_.get(); }
    eng::Vector2 position() const { return position_; }
    eng::Vector2 facing() const { return facing_; }
    const std::vector<std::any>& entries() const { return entries_; }
    // Keeps the objects' parts as the host's; null (and nothing kept) when either part is missing.
    IActorWindow* Attach(eng::GameObject* windowObject, eng::GameObject* iconObject);

    std::string TypeName() const override { return "ActorWindowHost"; }

private:
    IActorWindow& Required() const;

    eng::Ref<eng::GameObject> windowObject_;
    IActorWindow* window_ = nullptr;
    std::function<void()> completion_;
    std::function<void()> cancel_;
    std::any request_;
    eng::Vector2 position_{0.0f, 0.0f};
    eng::Vector2 facing_{0.0f, 0.0f};
    std::vector<std::any> entries_;
    eng::Ref<SpriteIconSet> iconSet_;
};

}  // namespace game
