#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/MonoSingleton.h"

namespace game {

// The confirmation screen an event script opens and waits on. So far the screen's state without its view:
// open with a mode, the back input (which closes the screen unless a back action is set, which then runs
// instead) and the hold test (while it answers true the screen ignores its advance input). Main thread only.
class ConfirmScreenManager : public MonoSingleton<ConfirmScreenManager> {
public:
    std::function<void()> backAction;
    std::function<bool()> holdTest;

    void Open(std::int32_t mode);
    // Hides the screen; no longer open.
    void Close();
    // The player's back input while open.
    void OnBack();
    // Whether the advance input is taken now: open and not held.
    bool TakesAdvance() const;

    bool IsOpen() const { return open_; }
    std::int32_t mode() const { return mode_; }

    std::string TypeName() const override { return "ConfirmScreenManager"; }

private:
    bool open_ = false;
    std::int32_t mode_ = 0;
};

}  // namespace game
