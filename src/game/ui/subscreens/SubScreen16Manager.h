#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/subscreens/SubScreen16Mode.h"

namespace game {

// Runs sub-screen 16's panel and its state machine: state 0 is the rest state, state 1 the open panel. The
// panel holds the callback and mode it was opened with; the callback runs once when the open panel closes.
class SubScreen16Manager : public MonoSingleton<SubScreen16Manager> {
public:
    static constexpr std::int32_t kRestState = 0;
    static constexpr std::int32_t kOpenState = 1;

    // Loads the panel over one frame, then calls `done` (a null callback is allowed).
    eng::Routine CreateLoadRoutine(std::function<void()> done);
    // Back to the rest state; nothing when already there.
    void Close();
    // What the facade calls.
    void Show(std::function<void()> callback, SubScreen16Mode mode);
    void Hide();

    bool IsLoaded() const { return loaded_; }
    bool IsShown() const { return shown_; }
    std::int32_t GetState() const { return state_; }
    SubScreen16Mode GetMode() const { return mode_; }

    std::string TypeName() const override { return "SubScreen16Manager"; }

private:
    bool loaded_ = false;
    bool shown_ = false;
    std::int32_t state_ = kRestState;
    SubScreen16Mode mode_ = SubScreen16Mode::Default;
    std::function<void()> callback_;
};

}  // namespace game
