#include "game/field/actors/FieldActorView.h"

#include "engine/core/GameObject.h"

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

}  // namespace game
