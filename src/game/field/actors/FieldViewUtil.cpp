#include "game/field/actors/FieldViewUtil.h"

#include "game/field/actors/ScreenManager.h"

namespace game {

float FieldViewUtil::GetAspectRatio() {
    return ScreenManager::Instance().GetReferenceAspect();
}

float FieldViewUtil::GetScreenAspect() {
    const float aspect = ScreenManager::Instance().GetAspect();
    return aspect > 0.0f ? aspect : GetAspectRatio();
}

}  // namespace game
