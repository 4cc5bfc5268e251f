#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/battle/windows/TwoStatePanel.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

// Two tabs of which one is selected, on the battle windows' closed/open panel. Tab 0 is the second tab of
// the pair and tab 1 the first. A click on a tab goes through the click action to the select action, which
// the owner may replace after Initialize. Reads no input itself. Main thread only.
class TwoTabSwitcher : public TwoStatePanel {
public:
    struct Tab {
        eng::Ref<eng::Button> button;
        eng::Ref<eng::GameObject> selectedLook;
        eng::Ref<eng::GameObject> unselectedLook;
    };
    using TabAction = std::function<void(std::int32_t)>;

    // Prefab settings.
    eng::Ref<eng::GameObject> pairView;
    Tab firstTab;
    Tab secondTab;

    TabAction selectAction;
    TabAction clickAction;

    void Awake() override;
    // The first tab's button reports 1, the second's 0.
    void BindButtons();
    // Tab 0, the actions set to the switcher's own.
    void Initialize();
    void Show();
    void Hide();
    // Nothing for the current tab; otherwise the confirm sound and the tab applied.
    void SelectTab(std::int32_t tab);
    void ForwardClick(std::int32_t tab);
    // 0 selects the second tab, 1 the first; any other value changes nothing.
    void ApplyTab(std::int32_t tab);
    void ClearActions();
    static void SetLook(const Tab& tab, bool selected);

    std::int32_t CurrentTab() const { return currentTab_; }
    bool IsShown() const { return shown_ != 0; }

    std::string TypeName() const override { return "TwoTabSwitcher"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void OnEnterClosed() override {}
    void OnEnterOpen() override {}
    void OnUpdateOpen() override {}

private:
    std::int32_t shown_ = 0;
    std::int32_t currentTab_ = 0;
};

}  // namespace game
