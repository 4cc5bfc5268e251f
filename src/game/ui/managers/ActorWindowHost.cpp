/*
 * Stores an actor's place and heading with a request, shows them in a window made from prefabs,
 * and tells the opener how it ended. LoadRoutine brings in the two prefabs, and Load copies,
 * attaches and wires them. SetRequest comes before Open, which hands the stored values to the
 * window. The end is noticed by Tick or reported through OnDone or OnCancel, and each of them
 * empties a callback before running it, so none runs twice.
 */
#include "game/ui/managers/ActorWindowHost.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "game/core/log/Log.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/ui/managers/IActorWindow.h"
#include "game/ui/managers/IFacingSource.h"
#include "game/ui/managers/SpriteIconSet.h"

namespace game {

namespace {
// Runs the action held in `slot` once: the slot is emptied first, so the action may store a new one.
void RunOnce(std::function<void()>& slot) {
    std::function<void()> action = std::move(slot);
    // A moved-from std::function has an unspecified value, so the slot is emptied explicitly.
    slot = nullptr;
    if (action)
        action();
}
}  // namespace

IActorWindow* ActorWindowHost::window() const {
    // The interface pointer counts only while the window's object lives; the reference is what
    // notices its destruction.
    return windowObject_ ? window_ : nullptr;
}

IActorWindow& ActorWindowHost::Required() const {
    if (window() == nullptr)
        throw eng::NullReferenceException("ActorWindowHost: no actor window is loaded");
    return *window_;
}

IActorWindow* ActorWindowHost::Attach(eng::GameObject* windowObject, eng::GameObject* iconObject) {
    auto* found = windowObject != nullptr ? windowObject->GetComponent<IActorWindow>() : nullptr;
    auto* icons = iconObject != nullptr ? iconObject->GetComponent<SpriteIconSet>() : nullptr;
    // Window and icon set are kept as a pair: if either is missing, the earlier pair is dropped
    // too, and a non-null window here means an icon set was found with it.
    if (found == nullptr || icons == nullptr) {
        windowObject_ = nullptr;
        window_ = nullptr;
        iconSet_ = nullptr;
        return nullptr;
    }
    windowObject_ = windowObject;
    window_ = found;
    iconSet_ = icons;
    return found;
}

eng::Routine ActorWindowHost::LoadRoutine() {
    const NameMapTable& names = NameMapTable::Instance();
    // Only when both names are empty does the load end with a plain log line. With one name
    // present it goes on, and the flags below decide.
    if (names.GetName<eng::GameObject>(kPrefabGroup, kWindowKey).empty() &&
        names.GetName<eng::GameObject>(kPrefabGroup, kIconSetKey).empty()) {
        Log::Instance().Write(LogLevel::General,
                              fmt::format("{}: the name table names no actor window for {}; none is shown",
                                          TypeName(), kPrefabGroup));
        co_return;
    }
    auto iconsLoaded = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, kIconSetKey, iconsLoaded);
    auto windowLoaded = std::make_shared<bool>(false);
    // The window prefab is awaited even if the icon prefab failed, so both loads are tried before
    // the flags are compared.
    co_yield LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, kWindowKey, windowLoaded);
    if (*iconsLoaded && *windowLoaded)
        Load();
}

void ActorWindowHost::Load() {
    eng::GameObject* under = parent ? parent->gameObject() : gameObject();
    eng::GameObject* icons = CopyNamedPrefab(kPrefabGroup, kIconSetKey, under);
    eng::GameObject* made = CopyNamedPrefab(kPrefabGroup, kWindowKey, under);
    if (Attach(made, icons) == nullptr) {
        eng::Debug::LogError(fmt::format("{}: the prefabs {}/{} and {}/{} give no actor window and icon set",
                                         TypeName(), kPrefabGroup, kWindowKey, kPrefabGroup, kIconSetKey));
        // Either copy may exist without the other, or without its part, so whichever was made is
        // destroyed rather than left under the parent.
        for (eng::GameObject* copy : {icons, made})
            if (copy != nullptr)
                eng::Object::Destroy(copy);
        return;
    }
    // The icon set is built before the window receives it in SetUp.
    iconSet_->Build();
    // The window may keep this action longer than the host lives, so it captures a reference that
    // it tests instead of a bare this.
    eng::Ref<ActorWindowHost> self = this;
    window_->SetUp(iconSet_.get(), [self] {
        if (self)
            self->OnCancel();
    });
}

void ActorWindowHost::SetRequest(std::any request, eng::Component* actor, std::vector<std::any> entries) {
    if (!eng::Alive(actor))
        throw eng::NullReferenceException("ActorWindowHost: SetRequest was given no actor");
    // A cross-cast: the facing interface is looked up on the actor's actual type. Both checks come
    // before any field changes, so a rejected actor leaves the previous request whole.
    const auto* facing = dynamic_cast<const IFacingSource*>(actor);
    if (facing == nullptr)
        throw eng::ArgumentException("ActorWindowHost: the actor '" + actor->gameObject()->name() +
                                     "' has no facing");
    entries_.clear();
    request_ = std::move(request);
    const eng::Vector3 place = actor->transform()->position();
    // Only x and y are kept, so a position of (3, 4, 5) is stored as (3, 4); the heading is cut
    // the same way.
    position_ = eng::Vector2{place.x, place.y};
    const eng::Vector3 heading = facing->GetFacing();
    facing_ = eng::Vector2{heading.x, heading.y};
    entries_ = std::move(entries);
}

void ActorWindowHost::Open(std::function<void()> completion, std::function<void()> cancel) {
    // Throws when no window is loaded. Callbacks left from an earlier Open have been replaced by
    // now without being run.
    completion_ = std::move(completion);
    cancel_ = std::move(cancel);
    Required().Open(request_, position_, facing_, entries_);
}

void ActorWindowHost::Tick() {
    IActorWindow* shown = window();
    if (shown == nullptr)
        return;
    shown->Tick();
    // This holds on every frame the window stays closed; the emptied slot is what limits the
    // completion to the first of them.
    if (!shown->IsOpen())
        RunOnce(completion_);
}

void ActorWindowHost::OnDone() {
    RunOnce(completion_);
}

void ActorWindowHost::OnCancel() {
    // Dropped first, so the next Tick finds nothing to complete after a cancel. Clearing it after
    // the cancel action would also wipe the completion of a window which that action had opened
    // anew.
    completion_ = nullptr;
    RunOnce(cancel_);
}

bool ActorWindowHost::IsOpen() const {
    return window() != nullptr && window_->IsOpen();
}

void ActorWindowHost::Release() {
    // The icon set is released and its object destroyed, while the window is only told to release
    // its parts. Clearing the references afterwards makes a second call do nothing.
    if (eng::Alive(iconSet_.get())) {
        iconSet_->Release();
        eng::Object::Destroy(iconSet_->gameObject());
    }
    if (window() != nullptr)
        window_->Release();
    iconSet_ = nullptr;
    windowObject_ = nullptr;
    window_ = nullptr;
}

}  // namespace game
