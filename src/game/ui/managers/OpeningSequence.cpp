/*
 * Counts updates in a two-state machine and calls the finish callback once the configured number
 * is reached. Configure sets that number, Start builds the machine and Update drives it; before
 * Start, Update does nothing.
 */
#include "game/ui/managers/OpeningSequence.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace game {

void OpeningSequence::Configure(const std::string& text, const std::string& source) {
    // With exceptions turned off, text that fails to parse gives a discarded value, which is no
    // object and so ends in the warning below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        eng::Debug::LogWarning(
            fmt::format("The opening '{}' is not a JSON object; it plays for {} frames", source, frames));
        return;
    }
    if (!json.contains("frames"))
        return;
    const nlohmann::json& value = json["frames"];
    // The range is checked in 64 bits before the narrowing to int: 3000000000 is refused here, as
    // are -1 and 2.5.
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
        value.get<std::int64_t>() > std::numeric_limits<int>::max()) {
        eng::Debug::LogWarning(
            fmt::format("The opening '{}' has no usable frame count ({}); it plays for {} frames", source,
                        value.dump(), frames));
        return;
    }
    frames = value.get<int>();
}

void OpeningSequence::Start() {
    states_ = std::make_unique<StateMachine<int>>();
    states_->AddState(
        kStatePlaying, [this] { played_ = 0; },
        [this] {
            // The count goes up before the comparison, so frames = 3 ends on the third playing
            // update, and 0 ends on the first, just as 1 does.
            if (++played_ >= frames)
                states_->ChangeState(kStateFinished);
        });
    states_->AddState(kStateFinished, [this] { Finish(); });
    states_->ChangeState(kStatePlaying);
}

void OpeningSequence::Update() {
    if (states_ != nullptr)
        states_->Update();
}

void OpeningSequence::Finish() {
    // The flag is set before the callback runs, so a callback that calls Finish again returns
    // here.
    if (finished_)
        return;
    finished_ = true;
    if (onFinished)
        onFinished();
}

}  // namespace game
