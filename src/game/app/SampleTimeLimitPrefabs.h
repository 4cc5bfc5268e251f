#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The sample game's time-limit display prefabs, built by code under the registry group `ui_timer`: the frame
// (`TimeLimitFrame`: a TimeLimitFrame with its content object) and the read-out (`ui_timer`: a
// CountdownDisplay over its minutes, separator and seconds labels and the canvas group its blink fades).
class SampleTimeLimitPrefabs {
public:
    static constexpr const char* kGroup = "ui_timer";
    static constexpr const char* kFrameName = "TimeLimitFrame";
    static constexpr const char* kDisplayName = "ui_timer";

    SampleTimeLimitPrefabs() = delete;

    // Registers each builder under the registry's address of its prefab (nothing for a name the registry
    // lacks, or an address the catalogue already holds) and the copiers of their components.
    static void Register();
    static void BuildFrame(eng::GameObject* root);
    static void BuildDisplay(eng::GameObject* root);
};

}  // namespace game
