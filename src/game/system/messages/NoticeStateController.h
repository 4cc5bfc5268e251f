#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/StateMachine.h"

namespace game {

// Shows a one-line notice, given by message key, in the notice window (BannerOverlayHost) and closes it
// again, through three states the owner updates each frame: 0 idle (the notice hidden), 1 shown (entering it
// sets the window's text to the key's message and shows the window), 2 closing (entering it hides the window
// and goes straight back to 0). Show while shown re-enters state 1, so the text follows the newest key. Main
// thread only.
class NoticeStateController {
public:
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kShown = 1;
    static constexpr std::int32_t kClosing = 2;

    // Makes the machine with its three states and enters state 0.
    void Init();
    // Keeps the key and enters state 1. InvalidOperationException before Init or after Dispose.
    void Show(const std::string& messageKey);
    // Enters state 2, which ends in 0 with the window hidden.
    void Close();
    // One update of the machine (no state has an update action); nothing without a machine.
    void Update();
    // The current state is not 0 (false without a machine).
    bool IsActive() const;
    std::int32_t CurrentState() const;
    const std::string& MessageKey() const { return messageKey_; }
    // Clears the machine's states and drops it.
    void Dispose();

private:
    void ShowNotice();
    void HideNotice();
    StateMachine<std::int32_t>& Machine(const char* operation);

    std::unique_ptr<StateMachine<std::int32_t>> machine_;
    std::string messageKey_;
};

}  // namespace game
