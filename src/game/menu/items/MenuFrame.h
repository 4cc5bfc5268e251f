#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/menu/items/MenuCommandEntry.h"
#include "game/menu/items/MenuItemGroup.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {
class LabeledButton;
}

namespace game::items {

class MenuCommandBar;
class MenuFramePage;
class MenuSidePart;
class PointerEvents;

// The frame's scene parts: four parents in two layouts (element 0 layout 0, element 1 layout 1), the back
// button and the indicator shown while the menu is closed.
class MenuFramePartHolder : public eng::MonoBehaviour {
public:
    std::array<eng::Ref<eng::GameObject>, 2> barParents;
    std::array<eng::Ref<eng::GameObject>, 2> pageParents;
    std::array<eng::Ref<eng::GameObject>, 2> sideParents;
    std::array<eng::Ref<eng::GameObject>, 2> backAnchors;
    eng::Ref<LabeledButton> backButton;
    eng::Ref<eng::GameObject> openIndicator;

    std::string TypeName() const override { return "MenuFramePartHolder"; }
};

// The frame of the pointer-driven field menu: the command bar from the variant's menu layout, one page
// group per command kind, the back button, the swipe area, the frame animator and the side part. It shows
// the page of a decided command, pages forward and back (on request or by a vertical swipe), opens on one
// page when another screen asks, and closes on back. Hidden means off-screen, never inactive. Main thread
// only.
class MenuFrame : public eng::MonoBehaviour {
public:
    using Handler = std::function<void()>;

    // Part keys.
    static constexpr const char* kCommonLayerKey = "MenuCommonLayer";
    static constexpr const char* kGenericPageKey = "MenuGenericPage";
    static constexpr const char* kSidePartKey = "MenuSidePart";
    // Animator parameters of the frame.
    static constexpr const char* kPageChange = "Appear";
    static constexpr const char* kLayout = "Layout";
    // Sounds.
    static constexpr std::int32_t kDecideSe = 2;
    static constexpr std::int32_t kBackSe = 902;
    // The vertical distance a swipe must cover to change the page.
    static constexpr float kSwipeDistance = 50.0f;
    static constexpr std::int32_t kDefaultKind = 3;
    static constexpr std::int32_t kPermittedKind = 9;
    static constexpr std::int32_t kHiddenKind = 10;
    static constexpr std::int32_t kCollectionKind = 6;
    static constexpr float kOffScreen = 10000.0f;
    // The animator bool of a guide target's highlight.
    static constexpr const char* kGuideHighlight = "GuideHighlight";

    // Prefab settings.
    eng::Ref<MenuFramePartHolder> parts;
    eng::Ref<eng::GameObject> swipeArea;
    eng::Ref<PointerEvents> swipeEvents;
    eng::Ref<eng::Animator> animator;

    MenuFrame();
    ~MenuFrame() override;

    // Tokens tell handlers apart for removal.
    int AddHidden(Handler handler);
    void RemoveHidden(int token);
    int AddClosed(Handler handler);
    void RemoveClosed(int token);

    // Start-up, one step a frame: layout, bar and pages, side part, back button and swipe, first page.
    eng::Routine InitializeRoutine();
    // Makes the common layer and one group per menu-layout command, a frame's wait after each page.
    eng::Routine BuildRoutine();
    void ApplyLayout();
    void ShowLayoutParts();
    void ApplyLayoutAndParts();
    void CreateCommandBar();
    void CreateSidePart();
    void SetupBackButton();
    void HookSwipeArea();
    void FitSwipeArea();

    // A page of the key from the part maker under the parent, set up with the frame; null when missing.
    MenuFramePage* CreatePage(const std::string& key, eng::GameObject* parent);
    static std::string PageKey(std::int32_t kind);

    void Open(bool permittedKindAllowed);
    void OpenDirect(std::int32_t kind, Handler onHidden);
    void ShowMemberPage(std::int32_t characterId, std::int32_t memberIndex);
    void HideAll();
    void Back();

    void ShowPage(std::int32_t kind, bool toSecondLayer);
    void OnCommandDecided(std::int32_t kind);
    void SelectPage(std::int32_t kind);
    void NextPage();
    void PreviousPage();
    void OpenRememberedPage();
    void OpenDefaultPage();
    bool IsCommandAvailable(std::int32_t kind) const;
    void ArmSwipe();
    void EvaluateSwipe();

    // A step of a guided sequence, operating the menu as a player would: steps 0 to 3 show pages 5, 3, 11
    // and 12 (without a sound); the others press, and most also highlight, a target a screen registered in
    // the guide target registry. A step without a meaning, a page or a registered target does nothing but
    // write a line naming it.
    void RunGuideStep(std::int32_t step);

    void ReturnToPage(std::int32_t kind);
    void RestoreCommandRules();
    void EnterPicker(std::int32_t kind);
    void SetInteractable(bool on);
    void RefreshCurrentPage();
    bool Tick();
    bool IsPageHandlingBack() const;
    void Relayout();
    void SetOnScreen(bool on);
    // Shows or hides the side part (the equipment screen hides it, the save page shows it).
    void SetSidePartVisible(bool visible);
    void ResetAllPages();

    // Adds a group under the kind (the build routine does; tests may too).
    MenuItemGroup& AddGroup(std::int32_t kind);
    MenuItemGroup* GroupOf(std::int32_t kind) const;
    MenuFramePage* PageOf(std::int32_t kind) const;
    MenuFramePage* commonLayer() const { return commonLayer_; }
    MenuCommandBar* commandBar() const { return commandBar_.get(); }
    MenuSidePart* sidePart() const { return sidePart_.get(); }
    const MenuLayout& menuLayout() const { return menuLayout_; }
    void SetMenuLayout(MenuLayout layout) { menuLayout_ = std::move(layout); }

    std::int32_t currentKind() const { return currentKind_; }
    std::int32_t rememberedKind() const { return rememberedKind_; }
    bool isOpen() const { return open_; }
    bool openedDirectly() const { return openedDirectly_; }
    bool swipeLocked() const { return swipeLocked_; }
    bool swipeArmed() const { return swipeArmed_; }
    eng::GameObject* pageParent() const { return pageParent_.get(); }

    std::string TypeName() const override { return "MenuFrame"; }

protected:
    virtual void PlaySe(std::int32_t id);
    // The first touch's start and current points; false when no touch is down.
    virtual bool TryGetTouch(eng::Vector2& start, eng::Vector2& current) const;
    void OnDestroy() override;

private:
    void RaiseClosed();
    void OnBackDone();
    void OnClosed();
    void ShowBackButton(bool on);
    void FirePageChange();
    void AddPage(MenuItemGroup& group, std::int32_t kind, MenuFramePage* page);
    void StepPage(int direction);
    static void Raise(const std::vector<std::pair<int, Handler>>& handlers);

    std::vector<std::pair<int, Handler>> hidden_;
    std::vector<std::pair<int, Handler>> closed_;
    int nextToken_ = 1;
    bool openedDirectly_ = false;
    bool open_ = false;
    bool swipeLocked_ = false;
    bool swipeArmed_ = false;
    bool permittedKindAllowed_ = false;
    eng::Ref<MenuCommandBar> commandBar_;
    eng::Ref<MenuSidePart> sidePart_;
    MenuFramePage* commonLayer_ = nullptr;
    eng::Ref<eng::Component> commonLayerComponent_;
    // The pages by kind (the picker pages' equipment screens under kind + 100, the extra part under 111).
    std::map<std::int32_t, std::pair<eng::Ref<eng::Component>, MenuFramePage*>> pages_;
    std::map<std::int32_t, std::unique_ptr<MenuItemGroup>> groups_;
    std::int32_t currentKind_ = 0;
    MenuLayout menuLayout_;
    Handler onHiddenOnce_;
    eng::Ref<eng::GameObject> barParent_;
    eng::Ref<eng::GameObject> backAnchor_;
    eng::Ref<eng::GameObject> sideParent_;
    eng::Ref<eng::GameObject> pageParent_;
    std::int32_t rememberedKind_ = kDefaultKind;
    eng::Vector2 swipeStart_{};
};

}  // namespace game::items
