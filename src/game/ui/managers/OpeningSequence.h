#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "game/core/StateMachine.h"

namespace game {

// The opening shown while start-up loads: plays for a number of frames (read from the opening asset), then
// calls its finish callback. The boot flow sets the callback before Start and the loading-finished flag once
// its loading is done.
class OpeningSequence : public eng::MonoBehaviour {
public:
    static constexpr int kStatePlaying = 0;
    static constexpr int kStateFinished = 1;

    int frames = 60;
    bool loadingFinished = false;
    std::function<void()> onFinished;

    // Reads the frame count from the opening asset's JSON text ({"frames": N}); text without one keeps the
    // default. A text that does not read, or a count that is no whole number from 0 up, keeps the default
    // with a warning naming the source.
    void Configure(const std::string& text, const std::string& source);
    // Builds the state machine and enters state 0.
    void Start() override;
    void Update() override;
    void Finish();
    bool IsFinished() const { return finished_; }

private:
    std::unique_ptr<StateMachine<int>> states_;
    int played_ = 0;
    bool finished_ = false;
};

}  // namespace game
