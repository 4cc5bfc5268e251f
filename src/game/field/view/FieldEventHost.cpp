#include "game/field/view/FieldEventHost.h"

namespace game {

void FieldEventHost::RequestMapChangeDefault(std::shared_ptr<MapLoadRequest> request) {
    mapChangeRequest_ = std::move(request);
    mapChangeFlag_ = true;
}

void FieldEventHost::Dispose() {
    mapChangeRequest_ = nullptr;
    mapChangeFlag_ = false;
    secondFlag_ = false;
    hostFlag_ = false;
    mapQueries_ = nullptr;
    mapContext_ = nullptr;
    encounterAreaSource_ = nullptr;
    interactionGuard_ = nullptr;
}

}  // namespace game
