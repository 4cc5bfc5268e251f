/*
 * Answers permission queries from one process-wide state, which tests and the static reset can
 * change; the two queries log, the rest is silent.
 */
#include "game/system/platform/PluginShim.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace game {

namespace {
struct PermissionState {
    bool granted = true;
    bool canRequest = true;
    bool requested = false;
};
// The state is created on first use, and the registered reset puts back granted, requestable and
// not requested.
PermissionState& State() {
    static PermissionState state;
    ENG_REGISTER_STATIC_RESET([] { state = PermissionState{}; });
    return state;
}

bool Answer(const char* question, bool answer) {
    eng::Debug::Log(question);
    eng::Debug::Log(std::string(PluginShim::kAnswerPrefix) + (answer ? "True" : "False"));
    return answer;
}
}  // namespace

bool PluginShim::Report() {
    return Answer(kReportLine, State().granted);
}

bool PluginShim::CanRequest() {
    return Answer(kRequestLine, State().canRequest);
}

// The co_return makes this a coroutine. It leaves the requested flag alone, so a caller records
// the request through SetRequested.
eng::Routine PluginShim::RequestPermission() {
    co_return;
}

bool PluginShim::IsRequested() {
    return State().requested;
}

void PluginShim::SetRequested(bool value) {
    State().requested = value;
}

void PluginShim::SetForTests(bool granted, bool canRequest) {
    State().granted = granted;
    State().canRequest = canRequest;
}

}  // namespace game
