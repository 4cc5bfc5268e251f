#include "game/system/platform/PluginShim.h"

#include "engine/core/StaticReset.h"

namespace game {

namespace {
struct PermissionState {
    bool granted = true;
    bool canRequest = true;
};
PermissionState& State() {
    static PermissionState state;
    ENG_REGISTER_STATIC_RESET([] { state = PermissionState{}; });
    return state;
}
}  // namespace

bool PluginShim::Report() {
    return State().granted;
}

bool PluginShim::CanRequest() {
    return State().canRequest;
}

eng::Routine PluginShim::RequestPermission() {
    co_return;
}

void PluginShim::SetForTests(bool granted, bool canRequest) {
    State() = PermissionState{granted, canRequest};
}

}  // namespace game
