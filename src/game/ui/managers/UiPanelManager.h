#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class GameObject;
}

namespace game {

class ScrollPanel;

// The manager of the UI scene's one scroll panel: it loads the panel's prefab and makes the panel once,
// fills it from text assets (page texts, ParseScrollEntries) and forwards the script's requests to it; the UI
// scene root steps it once a frame. Without a panel every request does nothing and answers false.
class UiPanelManager : public MonoSingleton<UiPanelManager> {
public:
    // The name-table group and key of the panel's prefab, the registry group of its page texts and the text
    // asset of its message entries (key=value lines, "\\n" in a value a line break).
    static constexpr const char* kAssetGroup = "ui_system";
    static constexpr const char* kPrefabKey = "ScrollPanel";
    static constexpr const char* kTextGroup = "scroll_texts";
    static constexpr const char* kMessageEntries = "scroll_messages";
    static constexpr const char* kEscapeToken = "\\n";

    // Scene setting: the panel is made under it (under the manager itself when unset).
    eng::Ref<eng::GameObject> panelParent;

    // The per-frame step the UI scene root runs: the panel's step when there is one.
    void Tick();
    // Makes the panel from the loaded prefab, set up and hidden, unless there is one.
    void Initialize();
    // Loads the prefab over frames, makes the panel, adds the message entries and calls back. A prefab that
    // does not load is one error, and the routine ends without a panel (the callback still runs).
    eng::Routine LoadRoutine(std::function<void()> callback);
    // Shows the panel component transparent and builds the items of the texts five a frame, then 0.5 s.
    eng::Routine ShowRoutine(std::vector<std::string> textNames);
    void SetItems(const std::vector<std::string>& textNames);
    // Visible, the duration stored, and the roll requested.
    void StartRoll(float seconds);
    void StartWithItems(const std::vector<std::string>& textNames, float seconds);
    void Pause();
    void Resume();
    void SkipToEnd();
    bool IsBusy() const;
    bool IsFinished() const;
    void SetDuration(float seconds);
    // Back to state 0 at the start position, the panel component hidden.
    void Hide();
    ScrollPanel* GetPanel() const;
    // Takes a panel made elsewhere (tests, tools) as the one panel, set up and hidden.
    void Adopt(ScrollPanel* panel);

    // The text of the page text asset with the name; empty when there is none.
    static std::string GetText(const std::string& name);
    static void LoadMessageEntries();

    std::string TypeName() const override { return "UiPanelManager"; }

private:
    eng::Ref<ScrollPanel> panel_;
};

}  // namespace game
