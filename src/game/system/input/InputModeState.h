#pragma once

#include <cstdint>
#include <string>

#include "game/core/MonoSingleton.h"

namespace game {

// The holder of the input device mode (1: a pad) and of the start flag the boot flow sets once its input
// set-up is done. It lives on the kept managers object; nothing reads it yet beyond its getters. Main thread
// only.
class InputModeState : public MonoSingleton<InputModeState> {
public:
    static constexpr std::int32_t kPadMode = 1;

    std::int32_t GetDeviceMode() const { return deviceMode_; }
    void SetDeviceMode(std::int32_t mode) { deviceMode_ = mode; }
    bool IsStarted() const { return started_; }
    void SetStarted(bool started) { started_ = started; }

    std::string TypeName() const override { return "InputModeState"; }

private:
    std::int32_t deviceMode_ = 0;
    bool started_ = false;
};

}  // namespace game
