#include "game/system/scenes/MainSceneOwner.h"

#include "engine/core/Component.h"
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

void MainSceneOwner::SetCurrent(MainSceneOwner* owner, eng::Component* component) {
    Slot() = CurrentOwner{owner, eng::Ref<eng::Component>(component)};
}

}  // namespace game
