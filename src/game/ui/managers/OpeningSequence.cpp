#include "game/ui/managers/OpeningSequence.h"

#include <nlohmann/json.hpp>

namespace game {

void OpeningSequence::Configure(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object() && json.contains("frames") && json["frames"].is_number_integer())
        frames = json["frames"].get<int>();
}

void OpeningSequence::Start() {
    states_ = std::make_unique<StateMachine<int>>();
    states_->AddState(
        kStatePlaying, [this] { played_ = 0; },
        [this] {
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
    if (finished_)
        return;
    finished_ = true;
    if (onFinished)
        onFinished();
}

}  // namespace game
