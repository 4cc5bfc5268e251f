/*
 * Keeps the running main set's root in one static slot, which SetCurrent fills and Current, Reach
 * and IsCurrentActive read. The slot pairs the raw interface pointer with a component reference,
 * because the pointer alone cannot tell that its object was destroyed.
 */
#include "game/system/scenes/MainSceneOwner.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"

namespace game {

namespace {
struct CurrentOwner {
    MainSceneOwner* owner = nullptr;
    eng::Ref<eng::Component> component;
};

CurrentOwner& Slot() {
    static CurrentOwner current;
    ENG_REGISTER_STATIC_RESET([] { current = CurrentOwner{}; });
    return current;
}
}  // namespace

MainSceneOwner* MainSceneOwner::Current() {
    const CurrentOwner& current = Slot();
    return current.owner != nullptr && current.component ? current.owner : nullptr;
}

MainSceneOwner* MainSceneOwner::Reach(eng::Component* ownerRoot) {
    // The cast also yields null for a null ownerRoot, so an unbound root falls through to the
    // slot.
    if (auto* owner = dynamic_cast<MainSceneOwner*>(ownerRoot))
        return owner;
    return Current();
}

bool MainSceneOwner::IsCurrentActive() {
    const CurrentOwner& current = Slot();
    if (current.owner == nullptr || !current.component)
        return false;
    // Only a Behaviour has an enabled state; for another component the activity of its game object
    // in the hierarchy decides.
    const auto* behaviour = dynamic_cast<const eng::Behaviour*>(current.component.get());
    return behaviour != nullptr ? behaviour->isActiveAndEnabled()
                                : current.component->gameObject()->activeInHierarchy();
}

void MainSceneOwner::SetCurrent(MainSceneOwner* owner, eng::Component* component) {
    Slot() = CurrentOwner{owner, eng::Ref<eng::Component>(component)};
}

}  // namespace game
