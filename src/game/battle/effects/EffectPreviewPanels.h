#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/state/owned/BattleUtility.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// The effect preview's stopwatch: while running it adds the frame time, and its display shows the whole
// seconds within the minute and the hundredths ("01:25" at 61.25 s). Main thread only.
class PreviewStopwatch : public eng::MonoBehaviour {
public:
    static constexpr const char* kSeparator = ":";

    bool running = false;
    float elapsed = 0.0f;

    void Reset() { elapsed = 0.0f; }
    // While running adds the frame time; then refreshes the display.
    void Tick(float deltaTime);
    void Refresh();
    // The seconds within the minute and the hundredths of the time.
    static std::array<std::int32_t, 2> Parts(float seconds);
    const std::string& display() const { return display_; }
    std::string TypeName() const override { return "PreviewStopwatch"; }

private:
    std::string display_;
};

// How the preview shows the result numbers of an effect: four modes (0 and 1 one random value from 1 to
// 9999 for every target, 2 a 0 with the alternate picture, 3 a plain 0), one button each; the button of the
// selected mode is not clickable. Each popup is the battle's number popup request for the target
// (BattleUtility::ShowObjectNumber under the popup parent); when the battle's popup spawner runs, the popup
// object it spawns is kept and counts as done once it is gone. Main thread only.
class PreviewResultPanel : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kModeCount = 4;
    static constexpr std::int32_t kHighestValue = 9999;
    // The four modes' names, the buttons' labels.
    static const std::array<const char*, kModeCount>& ModeNames();

    // One mode button: its label and whether it can be clicked.
    struct ModeButton {
        std::string label;
        bool interactable = true;
        std::function<void()> onClick;
    };
    // One popup shown: the request and the popup object the spawner made (null without a spawner).
    struct ShownPopup {
        BattleUtility::NumberPopup request;
        eng::Ref<eng::GameObject> popup;
    };

    std::vector<eng::Ref<eng::GameObject>> targets;
    std::array<ModeButton, kModeCount> buttons;
    std::int32_t mode = 0;
    std::vector<ShownPopup> popups;
    eng::Ref<eng::Transform> popupParent;

    // Every button selects its mode and is labelled with its name; then mode 0.
    void Setup();
    void SelectMode(std::int32_t selected);
    // One popup per target, with one value for the whole call; the number of targets.
    std::int32_t ShowPopups();
    bool IsModeOne() const { return mode == 1; }
    // Every popup shown is done: its object is gone (a request without a popup object is done at once).
    bool AllPopupsDone() const;
    std::string TypeName() const override { return "PreviewResultPanel"; }
};

// The preview's two-button panel: the scene binds what its buttons do.
class PreviewButtonPanel : public eng::MonoBehaviour {
public:
    std::function<void()> first;
    std::function<void()> second;

    void Setup(std::function<void()> onFirst, std::function<void()> onSecond);
    void ClickFirst() const;
    void ClickSecond() const;
    std::string TypeName() const override { return "PreviewButtonPanel"; }
};

}  // namespace game
