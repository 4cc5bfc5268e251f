#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/MenuCommandEntry.h"

namespace eng {
class Animator;
class GameObject;
class PositionConstraint;
class RectTransform;
}  // namespace eng

namespace game::items {

class MenuCommandButton;

// The command bar's scene parts.
class MenuCommandBarLayout : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> buttonParent;
    eng::Ref<eng::GameObject> bar;
    eng::Ref<eng::GameObject> listArea;
    eng::Ref<eng::GameObject> cursor;
    eng::Ref<eng::PositionConstraint> cursorConstraint;

    eng::RectTransform* buttonParentRect = nullptr;
    eng::RectTransform* barRect = nullptr;
    eng::RectTransform* listAreaRect = nullptr;
    eng::RectTransform* cursorRect = nullptr;

    // The four rectangles from their objects.
    void Resolve();

    std::string TypeName() const override { return "MenuCommandBarLayout"; }
};

// The column of command buttons of the pointer-driven field menu: one MenuCommandButton per menu-layout
// entry, a cursor object beside the selected button, the appear animation one button a frame, the enabling
// by the command rules, and the decided command reported to the frame. Main thread only.
class MenuCommandBar : public eng::MonoBehaviour {
public:
    // The part keys of the bar and of its buttons.
    static constexpr const char* kBarKey = "MenuCommandBar";
    static constexpr const char* kButtonKey = "MenuCommandButton";
    // Animator triggers of the bar.
    static constexpr const char* kAppearStart = "AppearStart";
    static constexpr const char* kAppearEnd = "Appear";
    // How long the appear routine waits for the buttons' animations before it goes on anyway.
    static constexpr int kAppearWaitFrames = 120;
    // The command whose button follows the kind-9 permission whatever the rules say.
    static constexpr std::int32_t kPermittedKind = 9;

    // Prefab settings.
    eng::Ref<MenuCommandBarLayout> layout;
    eng::Ref<eng::Animator> animator;

    std::function<void(std::int32_t)> onDecided;

    void Setup(const std::vector<MenuCommandEntry>& entries);
    void BuildButtons(const std::vector<MenuCommandEntry>& entries);
    MenuCommandButton* CreateButton(eng::GameObject* parent, const MenuCommandEntry& entry);

    void Highlight(std::int32_t kind);
    void HighlightAfterAppear(std::int32_t kind);
    void ResetButtons();
    void EnableAll();
    void EnableOnly(std::int32_t kind);
    void RestrictTo(std::int32_t kind);
    void ApplyRules(bool permittedKindAllowed);
    bool IsEnabled(std::int32_t kind) const;
    void SetInputEnabled(bool on);
    // Starts the appear routine (on the prefab factory when there is one, so it runs whatever the bar's own
    // activity); the callback runs when it ends.
    void PlayAppear(std::int32_t kind, std::function<void()> callback);
    eng::Routine AppearRoutine(std::int32_t kind, std::function<void()> callback);
    void OnButtonClicked(const MenuCommandEntry& entry);
    void SelectByTouch(const MenuCommandEntry& entry);
    void MoveCursorTo(MenuCommandButton* button);
    void MoveCursorToPressed();
    void ApplyLayout();
    void ApplyLayoutFlag();
    void SetListHeight(int rows);
    bool AreAllButtonsOutsideReferenceState() const;
    void OnAppearStart();
    void OnAppearEnd();

    const std::vector<eng::Ref<MenuCommandButton>>& buttons() const { return buttons_; }
    MenuCommandButton* ButtonOf(std::int32_t kind) const;
    bool touchInProgress() const { return touchInProgress_; }

    std::string TypeName() const override { return "MenuCommandBar"; }

private:
    void ApplyLayoutStep();
    void Deselect(MenuCommandButton& button);
    eng::Routine WatchTouchRoutine();

    std::vector<eng::Ref<MenuCommandButton>> buttons_;
    bool touchInProgress_ = false;
};

}  // namespace game::items
