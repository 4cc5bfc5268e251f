#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class PlayTimeText;

// A track's elapsed seconds, counted each frame while running and shown through its text; stopped it shows
// what it last showed, reset it shows the duration. Main thread only.
class PlayTimeDisplay : public eng::MonoBehaviour {
public:
    // Stops, clears the count and shows the new duration.
    void SetDuration(std::int32_t seconds);
    // Stops, clears the count and shows the duration.
    void Reset();
    void Update() override;

    // Prefab setting.
    eng::Ref<PlayTimeText> text;
    bool running = false;
    float elapsed = 0.0f;
    float duration = 0.0f;

    std::string TypeName() const override { return "PlayTimeDisplay"; }

private:
    void Show(float seconds) const;
};

}  // namespace game
