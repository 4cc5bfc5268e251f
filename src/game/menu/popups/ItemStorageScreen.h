#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/menu/popups/ItemListScreenView.h"
#include "game/ui/managers/ItemListScreenBase.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class RecyclingListView;
}

namespace game::popups {

class IQuantityPopup;

// The parts of the pointer item storage screen, beside the shared list screen parts.
class ItemStorageScreenView : public ItemListScreenView {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> window;
    eng::Ref<eng::GameObject> overlay;
    eng::Ref<RecyclingListView> itemList;
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<eng::Text> descriptionLabel;
    eng::Ref<eng::Button> decideButton;
    eng::Ref<eng::Text> decideLabel;
    eng::Ref<eng::Button> secondButton;
    eng::Ref<eng::Text> secondLabel;
    eng::Ref<eng::Button> descriptionToggle;
    eng::Ref<eng::GameObject> toggleArrow;
    eng::Ref<eng::Text> emptyLabel;
    eng::Ref<eng::GameObject> cursorAnchor;

    std::string TypeName() const override { return "popups::ItemStorageScreenView"; }
};

// Moves owned items between the two stored item lists with the pointer: tab 0 lists the party's items and
// stores them, tab 1 lists the storage and takes them back. A movable row opens the quantity popup up to the
// movable count; confirming moves that many and rebuilds the tab from the user data. A move the rules refuse
// sounds 4 and leaves both lists and the shown tab as they were. States: 0 closed, 1 not requested, 2 not
// supported, 3 and 4 tab 0 built and active, 5 and 6 tab 1, 7 and 8 tab 0's confirm and quantity, 9 and 10
// tab 1's. Main thread only.
class ItemStorageScreen : public ItemListScreenBase {
public:
    static constexpr std::int32_t kFirstTab = 0;
    static constexpr std::int32_t kSecondTab = 1;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    static constexpr std::int32_t kCancelSound = 902;

    using IndexAction = std::function<void(std::int32_t)>;

    // Scene settings.
    eng::Ref<ItemStorageScreenView> view;
    std::shared_ptr<IQuantityPopup> quantityPopup;

    void Initialize() override;
    void Open(std::int32_t value, std::function<void()> onClose);
    void Close();
    void SelectIndex(std::int32_t index);
    void SetToggleFlipped(bool flipped);
    void SetToggleInteractable(bool interactable);
    void ScrollToTop();
    void SetTabLook(std::int32_t tab);
    void OnTabSelected(std::int32_t tab);
    void OnRowClicked(const ItemRowRecord& item);
    void DecideCurrent();
    void OnToggleDescription();

    std::int32_t openingValue() const { return openingValue_; }
    bool longDescription() const { return longDescription_; }
    std::vector<ItemRowRecord>& shownRows() { return rowsA(); }

    std::string TypeName() const override { return "popups::ItemStorageScreen"; }

protected:
    void FillRow(eng::GameObject* row, std::int32_t index) override;
    virtual void PlaySe(std::int32_t id);

    void OnEnterState0() override;
    void OnEnterState1() override {}
    // Never requested by this screen.
    void OnEnterState2() override;
    void OnUpdateState2() override {}
    void OnEnterState3() override { EnterTab(kFirstTab); }
    void OnEnterState4() override { EnterTabActive(kFirstTab); }
    void OnUpdateState4() override {}
    void OnEnterState5() override { EnterTab(kSecondTab); }
    void OnEnterState6() override { EnterTabActive(kSecondTab); }
    void OnUpdateState6() override {}
    void OnEnterState7() override { EnterConfirm(8); }
    void OnEnterState8() override { EnterPopup(kFirstTab); }
    void OnUpdateState8() override { UpdatePopup(); }
    void OnEnterState9() override { EnterConfirm(10); }
    void OnEnterState10() override { EnterPopup(kSecondTab); }
    void OnUpdateState10() override { UpdatePopup(); }

private:
    void HookButtons();
    void SetupTabs();
    void EnterTab(std::int32_t tab);
    void EnterTabActive(std::int32_t tab);
    void EnterConfirm(std::int32_t next);
    void EnterPopup(std::int32_t tab);
    void UpdatePopup();
    void OnTabDecide(std::int32_t tab, std::int32_t index);
    void OnPopupDecide(std::int32_t tab, std::int32_t itemId, std::int32_t quantity);
    void RebindShown();
    void ShowDescription(std::int32_t index);
    std::int32_t CursorIndex() const;
    RecyclingListView* ItemList() const;

    std::function<void()> closeAction_;
    std::function<void()> cancelAction_;
    IndexAction decideAction_;
    std::int32_t openingValue_ = 0;
    bool longDescription_ = false;
};

}  // namespace game::popups
