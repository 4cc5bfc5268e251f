#pragma once

#include <cstdint>

namespace game {

// The door to the result popup for event commands: Start opens it (mode 1 with the flag, else 4); the
// popup's answer (a type and a value) goes into the script variables: the choice (kind 12) takes the type,
// -1 for type 4, and the scalar (kind 13) the value; types 0, 2 and 3 hide the popup. Active from an answer
// until the next Start or Reset; the state 4 means no answer. One lazily created instance; main thread only.
class ResultScreenFacade {
public:
    static constexpr std::int32_t kNoResult = 4;

    static ResultScreenFacade& Instance();

    void Start(bool flag);
    void OnResult(std::int32_t type, std::int32_t value);
    bool IsActive() const { return resultState_ != kNoResult; }
    void Reset() { resultState_ = kNoResult; }
    static void CloseView();

    std::int32_t GetResultState() const { return resultState_; }
    void SetResultState(std::int32_t state) { resultState_ = state; }

private:
    std::int32_t resultState_ = kNoResult;
};

}  // namespace game
