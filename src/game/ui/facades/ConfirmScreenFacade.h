#pragma once

#include <cstdint>

namespace game {

// The door to the confirmation screen: Start opens it with a mode; with interceptBack the back input no
// longer closes the screen but marks the result, and while the result holds the screen ignores its advance
// input. GetResult: open and the back input was given since Start; Stop clears the result, closes the screen
// and both hooks. One lazily created instance; main thread only.
class ConfirmScreenFacade {
public:
    static ConfirmScreenFacade& Instance();

    void Start(std::int32_t mode, bool interceptBack);
    void Stop();
    bool GetResult() const { return IsOpen() && result_; }
    // False while no confirmation screen has been found.
    static bool IsOpen();

private:
    bool result_ = false;
};

}  // namespace game
