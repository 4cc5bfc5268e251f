#include "game/ui/managers/TouchInputBinding.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "game/system/input/AreaPressHandler.h"
#include "game/system/input/DoubleTapHandler.h"
#include "game/system/input/LatchedTouchArea.h"
#include "game/system/input/LongPressHandler.h"
#include "game/system/input/SwipeHandler.h"
#include "game/system/input/TouchArea2D.h"
#include "game/system/input/TouchArea3D.h"
#include "game/system/input/TouchPressHandler.h"

namespace game {

TouchInputBinding::TouchInputBinding()
    : handlers{std::make_unique<TouchPressHandler>(), std::make_unique<AreaPressHandler>(),
               std::make_unique<LongPressHandler>(), std::make_unique<DoubleTapHandler>(),
               std::make_unique<SwipeHandler>()} {}

TouchArea* TouchInputBinding::AddSourceComponent() {
    if (primaryTarget) {
        auto* area = primaryTarget->gameObject()->AddComponent<TouchArea3D>();
        area->collider3D = primaryTarget.get();
        area->hitChannel = primaryIndex;
        return area;
    }
    if (secondaryTarget) {
        auto* area = secondaryTarget->gameObject()->AddComponent<TouchArea2D>();
        area->collider2D = secondaryTarget.get();
        return area;
    }
    return gameObject()->AddComponent<LatchedTouchArea>();
}

void TouchInputBinding::CreateSource() {
    source = AddSourceComponent();
    source->claimId = sourceOptions;
    SetEnabled(bindingEnabled);
}

void TouchInputBinding::SetEnabled(bool on) {
    set_enabled(on);
    if (source)
        source->set_enabled(on);
    bindingEnabled = on;
}

void TouchInputBinding::Dispatch() {
    if (!source)
        return;
    source->order = mode;
    for (const std::unique_ptr<TouchGestureHandler>& handler : handlers)
        handler->Handle(source.get());
    // A handler destroyed while listed is passed over; the list keeps it.
    for (const eng::Ref<TouchHandlerComponent>& handler : extraHandlers)
        if (handler)
            handler->Handle(source.get());
}

std::int32_t TouchInputBinding::GetSourceIndex() const {
    return source ? source->contactIndex() : -1;
}

std::shared_ptr<PointerState> TouchInputBinding::GetSourceState() const {
    return source ? source->pointer() : nullptr;
}

}  // namespace game
