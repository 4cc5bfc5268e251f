/*
 * Stores a view's set-up values and tells the engine's component copying which of them a cloned
 * view receives.
 */
#include "game/field/actors/FieldActorView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace game {

void FieldActorView::Init(eng::Object* modelSource, std::string viewKey, std::int32_t viewId,
                          std::int32_t firstSetting, std::int32_t secondSetting) {
    source = modelSource;
    key = std::move(viewKey);
    id = viewId;
    settingA = firstSetting;
    settingB = secondSetting;
}

eng::Camera* FieldActorView::GetCamera() const {
    return gameObject()->GetComponent<eng::Camera>();
}

void FieldActorView::RegisterCopier() {
    // The static initializer runs once, even if several callers arrive together.
    static const bool registered = [] {
        eng::ComponentCopiers::Register<FieldActorView>(
            [](const FieldActorView& original, FieldActorView& copy) {
                // A new set-up field needs a line here for copies to carry it. The user callbacks
                // stay out, so a copy does not report its users as the original's.
                copy.id = original.id;
                copy.key = original.key;
                copy.settingA = original.settingA;
                copy.settingB = original.settingB;
                copy.source = original.source;
                copy.set_enabled(original.enabled());
            });
        return true;
    }();
    (void)registered;
}

}  // namespace game
