/*
 * Turns a mode name into a number and acts on the target by it: two modes change its sorting
 * layer, the rest show a notice.
 */
#include "game/field/actors/LayerSwitch.h"

#include "engine/core/Transform.h"
#include "game/core/log/Log.h"
#include "game/field/actors/LayerSwitchNames.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {

void MoveTo(eng::GameObject& target, std::int32_t sortingLayer) {
    eng::Vector3 position = target.transform()->localPosition();
    // Depth and layer change together: z is the new layer's base order, while x and y stay.
    position.z = static_cast<float>(SortingLayerUtil::LayerToBaseOrder(sortingLayer));
    target.transform()->set_localPosition(position);
    target.set_layer(sortingLayer);
}

}  // namespace

void LayerSwitch::Apply() {
    Log::Instance().WriteDebug(LogLevel::General, "LayerSwitch: " + modeName);
    if (!target)
        return;
    // An unknown name throws here, so onDone is not called either.
    switch (LayerSwitchNames::Get(modeName)) {
        case 0:
            MoveTo(*target, 9);
            break;
        case 1:
            MoveTo(*target, 10);
            break;
        default:
            MessageWindowPresenter::Instance().Show(kNoticeKey, 0, 0, false, 0, false, 0, 0.0f);
            break;
    }
    // Runs after a notice as well as after a move.
    if (onDone)
        onDone();
}

}  // namespace game
