#include "game/system/input/PointerReceiver.h"

#include "engine/core/GameObject.h"
#include "game/system/input/PointerInput.h"
#include "game/system/input/TouchArea.h"
#include "game/system/input/TouchArea2D.h"
#include "game/system/input/TouchArea3D.h"

namespace game {

void PointerReceiver::Awake() {
    if (collider3D) {
        if (auto* area = collider3D->gameObject()->GetComponent<TouchArea3D>()) {
            area->collider3D = collider3D.get();
            area->hitChannel = hitChannel;
            touchArea = area;
        }
    } else if (collider2D) {
        if (auto* area = collider2D->gameObject()->GetComponent<TouchArea2D>()) {
            area->collider2D = collider2D.get();
            touchArea = area;
        }
    } else if (!touchArea) {
        touchArea = gameObject()->GetComponent<TouchArea>();
    }
    if (touchArea)
        touchArea->set_enabled(false);
    if (rect) {
        const eng::Vector2 size = rect->sizeDelta();
        ApplySize({size.x, size.y, 0.0f}, rect->localPosition());
    }
}

void PointerReceiver::Start() {
    if (PointerInput::HasInstance()) {
        PointerInput::Instance()->Register(this);
        registered_ = true;
    }
}

void PointerReceiver::OnDestroy() {
    if (registered_ && PointerInput::HasInstance())
        PointerInput::Instance()->Unregister(this);
    registered_ = false;
}

void PointerReceiver::ApplySize(eng::Vector3 size, eng::Vector3 localPosition) {
    if (rect) {
        rect->set_sizeDelta({size.x, size.y});
        rect->set_localPosition(localPosition);
    }
    if (collider3D)
        collider3D->size = size;
    if (collider2D)
        collider2D->size = {size.x, size.y};
}

void PointerReceiver::HandlePointer(std::shared_ptr<PointerState> pointer) {
    if (!touchArea)
        return;
    touchArea->SetPointer(std::move(pointer));
}

bool PointerReceiver::IsTouched() const {
    return touchArea && touchArea->IsTouched();
}

void PointerReceiver::SetActive(bool active) {
    gameObject()->SetActive(active);
}

}  // namespace game
