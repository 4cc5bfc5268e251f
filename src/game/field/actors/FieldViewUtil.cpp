#include "game/field/actors/FieldViewUtil.h"

#include "game/field/actors/ScreenManager.h"

namespace game {

float FieldViewUtil::GetAspectRatio() {
    return ScreenManager::Instance().GetReferenceAspect();
}

}  // namespace game
