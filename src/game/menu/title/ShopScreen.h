#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/owned/MenuGuideHost.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {
class KeyGuideBar;
class OwnedCharacter;
class OwnedItem;
}  // namespace game

namespace game::options {
class EquipScreen;
}  // namespace game::options

namespace game::title {

class CommandPanel;
class MemberSlotPicker;
class QuantityPicker;
class ShopListPanel;
class TwoOptionPanel;

// The key-driven shop: the caption and money, the command column (buy, sell, the member page, leave), the
// list of goods or of owned items, the count picker and the question, run by ten states (0 idle, 1 the
// commands, 2 the buy list, 3 the sell list, 4 the member select, 5 the member page, 6 and 7 the buy and sell
// counts, 8 the replace question, 9 a single purchase). A change of state asked during a frame is taken at
// the end of that frame's step. Money and items change only through the shop rules. Main thread only.
class ShopScreen : public eng::MonoBehaviour, public MenuGuideHost {
public:
    enum State : std::int32_t {
        kIdle = 0,
        kCommand = 1,
        kBuyList = 2,
        kSellList = 3,
        kMemberSelect = 4,
        kMemberPanel = 5,
        kBuyCount = 6,
        kSellCount = 7,
        kReplaceConfirm = 8,
        kSinglePurchase = 9,
    };
    // The shop types with a list and command panel, and the key of the sell list.
    static constexpr std::int32_t kShopTypes[] = {1, 2, 3, 4, 8};
    static constexpr std::int32_t kSellListKey = 0;
    // Where the children's prefabs are named, and the keys after the shop type's prefix.
    static constexpr const char* kPrefabGroup = "ui_menu_window";
    static constexpr const char* kListSuffix = "_list";
    static constexpr const char* kCommandSuffix = "_command";
    static constexpr const char* kSellListKeyName = "shop_sell_list";
    static constexpr const char* kCountKey = "shop_count";
    static constexpr const char* kSingleKey = "shop_single";
    static constexpr const char* kConfirmKey = "shop_confirm";
    static constexpr const char* kSlotPickerKey = "shop_slot_picker";
    static constexpr const char* kMemberPageKey = "MenuEquipScreen";
    // The sounds: decide, refusal, cancel, and the trade.
    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kBuzzerSound = 4;
    static constexpr std::int32_t kCancelSound = 902;
    static constexpr std::int32_t kTradeSound = 7;
    // The pickers' captions.
    static constexpr std::int32_t kBuyCountPlace = 192;
    static constexpr std::int32_t kSellCountPlace = 198;
    static constexpr std::int32_t kSinglePlace = 207;
    static constexpr std::int32_t kAbilityKind = 4;
    // The single purchase's footer: this column of the article's ability.
    static constexpr int kSingleFooterColumn = 2;

    // Prefab settings: the parents of the lists, of the command panels and of the member page; the key guide.
    eng::Ref<eng::GameObject> listParent;
    eng::Ref<eng::GameObject> commandParent;
    eng::Ref<eng::GameObject> memberPageParent;
    eng::Ref<KeyGuideBar> keyGuide;
    // Given by the host: leaving asks it to close the screen.
    std::function<void()> requestClose;

    ShopScreen();

    // The set-up, one step a frame: the children's prefabs loaded and made, then the machine idle.
    eng::Routine InitRoutine();
    void Open(const std::string& caption, std::vector<RecordHolder> entries);
    void Close();
    // The step of a frame: the state's update, then the requested state.
    void UpdateScreen();

    // The members the preview lists: under the formation list rule the owned characters in formation order
    // the member check accepts, else the party's characters in party order.
    static std::vector<std::shared_ptr<OwnedCharacter>> BuildMemberList();
    void SelectCommandPanel(std::int32_t key);
    void SelectListPanel(std::int32_t key);

    // MenuGuideHost: the member page writes the shop's key guide.
    void SetKeyGuide(std::vector<MessageRequest> requests) override;
    eng::GameObject* GetKeyGuideObject() const override;
    void AttachGuide() override {}
    void SetFlag(bool) override {}
    void SetPartsVisible(bool) override {}

    void RequestState(std::int32_t state) { requestedState_ = state; }
    std::int32_t state() const { return states_.HasCurrentState() ? states_.CurrentKey() : kIdle; }
    std::int32_t requestedState() const { return requestedState_; }
    std::int32_t shopType() const { return shopType_; }
    std::int32_t selectedId() const { return selectedId_; }
    bool isOpen() const { return isOpen_; }
    bool initialized() const { return initialized_; }
    CommandPanel* commandPanel() const { return commandPanel_.get(); }
    ShopListPanel* listPanel() const { return listPanel_.get(); }
    QuantityPicker* quantityPanel() const { return quantityPanel_.get(); }
    QuantityPicker* singlePanel() const { return singlePanel_.get(); }
    TwoOptionPanel* confirmPanel() const { return confirmPanel_.get(); }
    MemberSlotPicker* slotPanel() const { return slotPanel_.get(); }
    options::EquipScreen* memberPanel() const { return memberPanel_.get(); }
    const std::vector<RecordHolder>& entries() const { return entries_; }

    std::string TypeName() const override { return "title::ShopScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void BuildStateMachine();
    eng::Routine LoadPrefab(std::string key);
    eng::Routine CreateListPanel(std::string key, std::int32_t registeredAs, std::int32_t layoutKind);
    void CreateCommandPanel(std::int32_t type);
    eng::Routine CreateMemberPanel();
    eng::Routine CreateSlotPanel();
    template <class T>
    T* CreatePopup(const char* key);

    void SetTradeKeyGuide(bool withExtra);
    void SetListKeyGuide();
    void SetChoiceKeyGuide();
    void SetConfirmKeyGuide();
    void SetMemberKeyGuide();
    void SetKeyGuideForType(std::int32_t type);

    // The common steps of the states.
    void RowsOff();
    void SetPopupRootShown(bool shown);
    void ShowCaptionAndMoney();
    void SetDescriptionShown(bool shown);
    void Attach(eng::MonoBehaviour* panel);
    void HideMemberPanel();
    void HidePopups();
    void HideSlotPanel();
    // The state the single purchase goes back to: the member select under the per-member rule, else the list.
    static std::int32_t SinglePurchaseReturnState();

    bool OpenPopup(bool found, std::int32_t listState, QuantityPicker* picker);
    std::function<void(std::int32_t)> BuyHandler(const RecordHolder& entry);
    std::function<void(std::int32_t)> SingleHandler(const RecordHolder& entry);
    void UpdatePicker(QuantityPicker* picker, bool handleMoves, std::int32_t listState);

    void EnterIdle();
    void EnterCommand();
    void UpdateCommand();
    void EnterBuyList();
    void EnterSellList();
    void UpdateList();
    void LogPreview();
    void EnterMemberSelect();
    void UpdateMemberSelect();
    void ExitMemberSelect();
    void LogMemberSelect(const RecordHolder& entry) const;
    void EnterMemberPanel();
    void UpdateMemberPanel();
    void EnterBuyCount();
    void UpdateBuyCount();
    void EnterSellCount();
    void UpdateSellCount();
    void EnterReplaceConfirm();
    void UpdateReplaceConfirm();
    void EnterSinglePurchase();
    void UpdateSinglePurchase();

    void OnCommand(std::int32_t kind);
    void OnBuyListDecide(std::int32_t id);
    void OnSellListDecide(std::int32_t id);
    void OnMemberChosen();
    void OnMemberSelectCancel();
    void OnReplaceYes();
    void OnReplaceNo();
    void ShowTextAndGuide(const std::string& text, bool withExtra);
    void ShowText(const std::string& text);
    void ReturnToCommand();
    void Leave();
    // One line per trade: what was traded and the money after it.
    static void LogTrade(const char* what, const std::string& name, std::int32_t count);

    const RecordHolder* SelectedEntry() const;
    std::shared_ptr<OwnedItem> SelectedItem() const;
    static std::vector<std::shared_ptr<OwnedItem>> SellableItems();

    bool isOpen_ = false;
    bool initialized_ = false;
    std::map<std::int32_t, eng::Ref<ShopListPanel>> listPanels_;
    std::map<std::int32_t, eng::Ref<CommandPanel>> commandPanels_;
    eng::Ref<ShopListPanel> listPanel_;
    eng::Ref<CommandPanel> commandPanel_;
    eng::Ref<options::EquipScreen> memberPanel_;
    eng::Ref<QuantityPicker> quantityPanel_;
    eng::Ref<QuantityPicker> singlePanel_;
    eng::Ref<TwoOptionPanel> confirmPanel_;
    eng::Ref<MemberSlotPicker> slotPanel_;
    std::vector<RecordHolder> entries_;
    std::vector<std::shared_ptr<OwnedCharacter>> members_;
    std::vector<std::shared_ptr<OwnedItem>> sellList_;
    std::string caption_;
    std::int32_t shopType_ = 1;
    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = kIdle;
    std::int32_t selectedId_ = 0;
    bool firstShow_ = false;
    // The member page's left handler, held once however often the page is entered.
    int memberLeftToken_ = -1;
    std::string loggedPreview_;
};

}  // namespace game::title
