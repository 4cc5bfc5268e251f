#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// The menu screen a field sequence opens after its messages: its holder object and its own open action,
// held by whoever builds the screen. Open shows the holder and opens the screen; the screen is showing until
// Close (its own close) or until its holder is destroyed. One per engine; main thread only.
class ScreenHost {
public:
    static ScreenHost& Instance();

    // Holds the screen (replacing one held before), not showing.
    void Hold(eng::GameObject* holder, std::function<void()> open);
    // Activates the holder and runs the screen's open action; without a screen held, one warning and
    // nothing shows.
    void Open();
    // True while the held holder exists and the screen was opened and not closed.
    bool IsShowing() const;
    // The screen closed: no longer showing.
    void Close() { showing_ = false; }

private:
    eng::Ref<eng::GameObject> holder_;
    std::function<void()> open_;
    bool showing_ = false;
};

}  // namespace game
