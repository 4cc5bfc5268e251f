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
}

}  // namespace game
