#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// Owns the store platform API's life cycle: starts it, pumps its callbacks every frame while it runs and
// shuts it down when the recorded instance goes away. One recorded instance for the whole run.
class PlatformApiHost final : public eng::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "PlatformApiHost";

    // The recorded instance; created on an object of its own when there is none.
    static PlatformApiHost& Instance();
    static bool IsInitialized();

    // Starts the platform API; answers whether it runs.
    bool StartApi();
    bool Initialized() const { return initialized_; }
    bool HasWarningHook() const { return static_cast<bool>(warningHook_); }

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InstallWarningHook();

    bool initialized_ = false;
    std::function<void(int, const std::string&)> warningHook_;
};

}  // namespace game
