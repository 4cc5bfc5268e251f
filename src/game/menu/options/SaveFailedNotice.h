#pragma once

#include "engine/core/Object.h"

namespace game {

class ChoicePopup;

// The notice an options screen shows when the options file could not be written: the quick save's wording
// (the failure, and why when the disk is full) with one button that closes it. One at a time; made through
// the prefab factory's choice popup, none without one.
class SaveFailedNotice {
public:
    // Shows the notice for the write's result code unless one is up.
    void Show(int result);
    bool IsOpen() const;
    ChoicePopup* Get() const;

private:
    eng::Ref<ChoicePopup> notice_;
};

}  // namespace game
