#pragma once

#include <cstdint>

namespace game {

// The shared timed gate: once the message tables exist, entering it applies a preset and records when it
// was entered; a reset restarts it. Before the tables exist it cannot be entered and a reset does
// nothing. One for the program; main thread only.
class MessageTimedGate {
public:
    static MessageTimedGate& Instance();

    // Restarts the gate (no preset, not entered), when the message tables exist.
    void Reset();
    // False while the message tables do not exist; otherwise the preset applies, the time (unscaled
    // seconds) is recorded and the answer is true.
    bool TryEnter(std::int32_t preset);

    bool IsEntered() const { return entered_; }
    std::int32_t GetPreset() const { return preset_; }
    float GetEnteredTime() const { return enteredTime_; }
    std::int32_t GetResetCount() const { return resets_; }

private:
    bool entered_ = false;
    std::int32_t preset_ = 0;
    float enteredTime_ = 0.0f;
    std::int32_t resets_ = 0;
};

}  // namespace game
