/*
 * Starts, pumps and shuts down the store API through one recorded component, held in a
 * function-local reference. A component records itself in OnEnable if the place is empty, and
 * Instance makes one only when it finds none.
 */
#include "game/system/platform/PlatformApiHost.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/native/store/StoreApi.h"

namespace game {

namespace {
eng::Ref<PlatformApiHost>& Recorded() {
    static eng::Ref<PlatformApiHost> instance;
    ENG_REGISTER_STATIC_RESET([] { Recorded() = nullptr; });
    return instance;
}
}  // namespace

PlatformApiHost& PlatformApiHost::Instance() {
    eng::Ref<PlatformApiHost>& recorded = Recorded();
    if (!recorded) {
        eng::GameObject* go = eng::GameObject::Create(kObjectName);
        PlatformApiHost* host = go->AddComponent<PlatformApiHost>();
        recorded = host;
    }
    return *recorded;
}

// Goes through Instance, so merely asking creates the host object when none is recorded.
bool PlatformApiHost::IsInitialized() {
    return Instance().initialized_;
}

bool PlatformApiHost::StartApi() {
    initialized_ = eng::StoreApi::Init();
    // A failed start installs no hook, and a repeated successful one keeps the hook it has.
    if (initialized_ && !warningHook_)
        InstallWarningHook();
    return initialized_;
}

void PlatformApiHost::InstallWarningHook() {
    warningHook_ = [](int severity, const std::string& text) {
        eng::Debug::LogWarning("Platform warning (" + std::to_string(severity) + "): " + text);
    };
    eng::StoreApi::SetWarningMessageHook(warningHook_);
}

void PlatformApiHost::OnEnable() {
    eng::Ref<PlatformApiHost>& recorded = Recorded();
    if (!recorded)
        recorded = this;
    if (initialized_ && !warningHook_)
        InstallWarningHook();
}

void PlatformApiHost::Update() {
    if (initialized_)
        eng::StoreApi::RunCallbacks();
}

void PlatformApiHost::OnDestroy() {
    eng::Ref<PlatformApiHost>& recorded = Recorded();
    // Only the recorded host may shut the API down; destroying another one leaves it running.
    if (recorded.get() != this)
        return;
    recorded = nullptr;
    if (initialized_)
        eng::StoreApi::Shutdown();
}

}  // namespace game
