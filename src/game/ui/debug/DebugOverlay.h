#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/debug/DebugPageSwitcher.h"
#include "game/ui/debug/LogListView.h"
#include "game/ui/managers/TimeLimitDisplay.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace game {

class IDebugLogHook;

// The developer read-out laid over every scene: the measured and the target frame rate, the average
// allocated memory of the last 256 frames and the running time limit, with the two paged debug menus (one
// per mode; any other mode has none) and the battle log view it hands to battles. The developer toggle
// shows and hides it. Every object reference is a scene setting and may be absent, except the log view,
// which Start needs. Main thread only.
class DebugOverlay : public MonoSingleton<DebugOverlay> {
public:
    static constexpr std::size_t kMemorySampleCount = 256;
    // The frame-rate read-out refreshes once more than this has passed since the last refresh.
    static constexpr float kFpsInterval = 0.5f;

    // The static target slots, read once by Start.
    static void RegisterA(eng::Ref<eng::Object> target);
    static void RegisterB(eng::Ref<eng::Object> target);
    static void RegisterC(eng::Ref<eng::Object> target);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateMemory();
    // The panel shows only while the overlay is enabled and visible is true.
    void SetRootVisible(bool visible);
    bool IsRootVisible() const;
    // Flips the panel, unless the current mode's menu is open; the enabled flag stays.
    void ToggleRoot();
    void SetFpsVisible(bool on);
    void SetMemoryVisible(bool on);
    void ShowTimeLimit();
    void HideTimeLimit();
    // The main countdown's minutes and seconds, while the display is up and there is a countdown.
    void RefreshTimeLimit();
    void SetTargetFrameRate(int fps);
    // 60 → 30 → 20 → 60; any other value stays and nothing is applied.
    void CycleTargetFrameRate();
    void OpenMenu();
    void CloseMenus();
    bool IsMenuOpen() const;
    void UpdateMenu();
    // Both menus hidden and their current pages told so (a page's command that lets the game be seen).
    void HidePages();
    // The same on the running overlay; nothing without one (a tool or page control that acted).
    static void HideOpenPages();
    // Every page of both menus is handed the battle log view.
    void SetPageContext();
    void AttachBattleLog(IDebugLogHook& target);

    // The frame-rate and memory read-outs' texts.
    static std::string FormatFps(float rate, int target);
    static std::string FormatMemory(float mebibytes);

    std::string TypeName() const override { return "DebugOverlay"; }

    // 0: menuA is this overlay's menu; 1: menuB; any other value: none.
    int mode = 0;
    eng::Ref<DebugPageSwitcher> menuA;
    eng::Ref<DebugPageSwitcher> menuB;
    eng::Ref<eng::GameObject> popupParent;
    eng::Ref<eng::Component> pagePanel;
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Object> destroyedWithOverlay;
    eng::Ref<eng::Component> fpsFrame;
    eng::Ref<eng::Text> fpsText;
    eng::Ref<eng::Text> memoryText;
    eng::Ref<eng::Component> memoryFrame;
    eng::Ref<LogListView> battleLog;
    eng::Ref<TimeLimitDisplay> timeLimitDisplay;
    float fpsStamp = 0.0f;
    int frameCount = 0;
    // Whether the panel may show (the component's own enabled flag is another thing).
    bool rootEnabled = true;
    bool countFps = true;
    eng::Ref<eng::Object> targetA;
    eng::Ref<eng::Object> fieldDebugTarget;
    eng::Ref<eng::Object> targetB;
    eng::Ref<eng::Object> targetC;
    int targetFrameRate = 60;
    std::array<float, kMemorySampleCount> memorySamples{};

private:
    DebugPageSwitcher* ModeMenu() const;
};

}  // namespace game
