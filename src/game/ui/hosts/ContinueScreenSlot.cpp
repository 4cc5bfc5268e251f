/*
 * Holds a screen interface pointer beside a reference to the object that carries it, and gives the
 * pointer out only while that reference holds. LoadRoutine waits for the prefab, copies it under
 * the parent, passes the copy through Attach and then runs the screen's own steps.
 */
#include "game/ui/hosts/ContinueScreenSlot.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/ui/hosts/IContinueScreen.h"

namespace game {

IContinueScreen* ContinueScreenSlot::Get() const {
    // The raw pointer cannot tell when its object is destroyed, so the object reference is what
    // gets tested.
    return object_ ? screen_ : nullptr;
}

IContinueScreen& ContinueScreenSlot::Required(const std::string& host) const {
    if (Get() == nullptr)
        throw eng::NullReferenceException(host + ": no continue screen is loaded");
    return *screen_;
}

IContinueScreen* ContinueScreenSlot::Attach(eng::GameObject* made) {
    auto* found = made != nullptr ? made->GetComponent<IContinueScreen>() : nullptr;
    // Both fields change together, so a failed attach also forgets any earlier screen.
    object_ = found != nullptr ? made : nullptr;
    screen_ = found;
    return found;
}

eng::Routine ContinueScreenSlot::LoadRoutine(std::string host, eng::GameObject* parent) {
    auto ok = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(host, kPrefabGroup, kPrefabKey, ok);
    if (!*ok)
        co_return;
    IContinueScreen* loaded = Attach(CopyNamedPrefab(kPrefabGroup, kPrefabKey, parent));
    if (loaded == nullptr) {
        eng::Debug::LogError(
            fmt::format("{}: the prefab {}/{} holds no continue screen", host, kPrefabGroup, kPrefabKey));
        co_return;
    }
    // Yielding the routine waits for its end, so FollowUp meets a finished set-up.
    co_yield loaded->OpeningRoutine();
    loaded->FollowUp();
    co_yield nullptr;
}

}  // namespace game
