#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/MonoSingleton.h"
#include "game/ui/subscreens/SubScreen6Settings.h"

namespace game {

// Runs sub-screen 6: prepared once with its scene, opened with a settings record and a completion callback,
// closed unless it is busy. The completion runs once when the open screen closes.
class SubScreen6Manager : public MonoSingleton<SubScreen6Manager> {
public:
    // Loads and initialises the screen (once; again does nothing).
    void Prepare();
    // Stores both and shows the screen with the record's values; a null record is an argument error.
    void Open(std::shared_ptr<SubScreen6Settings> settings, std::function<void()> completion);
    // Closes the open screen unless it is busy, then runs the completion once.
    void Close();

    bool IsPrepared() const { return prepared_; }
    bool IsOpen() const { return open_; }
    bool busy = false;
    const std::shared_ptr<SubScreen6Settings>& GetSettings() const { return settings_; }

    std::string TypeName() const override { return "SubScreen6Manager"; }

private:
    bool prepared_ = false;
    bool open_ = false;
    std::shared_ptr<SubScreen6Settings> settings_;
    std::function<void()> completion_;
};

}  // namespace game
