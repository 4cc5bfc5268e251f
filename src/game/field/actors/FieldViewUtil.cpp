/*
 * Answers questions about the view's shape from the screen manager and about taps from a fixed
 * list of map kinds, with no state of its own.
 */
#include "game/field/actors/FieldViewUtil.h"

#include <algorithm>

#include "game/field/actors/ScreenManager.h"

namespace game {

float FieldViewUtil::GetAspectRatio() {
    return ScreenManager::Instance().GetReferenceAspect();
}

bool FieldViewUtil::IsTapInteractionOff(std::int32_t mapKind) {
    return std::find(kNoTapInteractionKinds.begin(), kNoTapInteractionKinds.end(), mapKind) !=
           kNoTapInteractionKinds.end();
}

float FieldViewUtil::GetScreenAspect() {
    const float aspect = ScreenManager::Instance().GetAspect();
    // Zero or less counts as not measured yet.
    return aspect > 0.0f ? aspect : GetAspectRatio();
}

}  // namespace game
