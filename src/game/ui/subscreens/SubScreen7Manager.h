#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/MonoSingleton.h"

namespace game {

// Runs sub-screen 7: its objects are made when its scene prepares and destroyed on release; opening stores
// a close callback and a choice callback. Closing runs the close callback once; a choice runs the choice
// callback with the chosen index and closes without the close callback.
class SubScreen7Manager : public MonoSingleton<SubScreen7Manager> {
public:
    void Prepare();
    void Release();
    void Open(std::function<void()> onClose, std::function<void(std::int32_t)> onChoose);
    void Close();
    // The player chose an entry of the open screen.
    void Choose(std::int32_t index);

    bool IsPrepared() const { return prepared_; }
    bool IsOpen() const { return open_; }

    std::string TypeName() const override { return "SubScreen7Manager"; }

private:
    bool prepared_ = false;
    bool open_ = false;
    std::function<void()> onClose_;
    std::function<void(std::int32_t)> onChoose_;
};

}  // namespace game
