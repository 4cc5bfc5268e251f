#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/data/master/RecordHolder.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class EquipTargetList;
class OwnedCharacter;
class OwnedItem;
class QuantityPopup;
class ShopDetailPanel;
class ShopGoodsPanel;
class ShopHeader;
class YesNoPopup;

// The pointer menus' shop: the player buys a count of the shop's goods, buys an ability straight into a
// member's slot, sells owned items, jumps to the equipment menu and leaves. Money and items change only
// through ShopRules; a refused trade leaves them and the open popup as they were.
//
// Start builds the parts hidden from their prefabs (a goods panel per shop type, the header, two count
// popups, the yes/no popup, a member panel per detail kind and the equip target list) and ends idle. Open
// shows the screen on the buy list; a requested state is carried out by the next Update.
//
// States: 0 idle, 2 buy list, 3 sell list, 4 choose the equip target, 5 equipment menu, 6 buy count,
// 7 sell count, 8 confirm replacing the slot's ability, 9 purchase an ability. Main thread only.
class ShopScreen : public eng::MonoBehaviour {
public:
    using PrefabCopier = std::function<eng::GameObject*(const std::string& key, eng::GameObject* parent)>;
    using Members = std::vector<std::shared_ptr<OwnedCharacter>>;

    static constexpr const char* kPrefabGroup = "ui_menu_window";
    // A goods panel's prefab key is its shop type's asset prefix followed by this suffix.
    static constexpr const char* kGoodsPanelSuffix = "_pointer_panel";
    static constexpr const char* kHeaderKey = "pointer_shop_header";
    static constexpr const char* kQuantityPopupKey = "pointer_shop_quantity";
    static constexpr const char* kPurchasePopupKey = "pointer_shop_purchase";
    static constexpr const char* kYesNoPopupKey = "pointer_shop_yes_no";
    static constexpr const char* kDetailPanelKey = "pointer_shop_detail";
    static constexpr const char* kWideDetailPanelKey = "pointer_shop_detail_wide";
    static constexpr const char* kEquipTargetListKey = "pointer_shop_equip_targets";
    static constexpr std::int32_t kWideDetailVariant = 6;
    static constexpr std::int32_t kNoAbilityDetailVariant = 5;

    // The texts of the header button and the popups' captions.
    static constexpr const char* kDefaultHelpKey = "shop.help.default";
    static constexpr const char* kEquipTargetHelpKey = "shop.help.equip_target";
    static constexpr const char* kItemPromptKey = "menu.text.192";
    static constexpr const char* kAbilityPromptKey = "menu.text.207";
    static constexpr const char* kSellPromptKey = "menu.text.198";
    static constexpr const char* kCancelCaptionKey = "shop.answer.cancel";
    static constexpr const char* kBuyCaptionKey = "menu.text.183";
    static constexpr const char* kSellCaptionKey = "menu.text.184";

    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kRefusalSound = 4;
    static constexpr std::int32_t kCancelSound = 902;
    static constexpr std::int32_t kTradeSound = 7;

    enum State : std::int32_t {
        kIdle = 0,
        kBuy = 2,
        kSell = 3,
        kEquipTarget = 4,
        kEquipMenu = 5,
        kBuyQuantity = 6,
        kSellQuantity = 7,
        kConfirmReplace = 8,
        kPurchase = 9,
    };

    // Prefab settings: the parent of the goods panels and the equip target list, and the parent of the
    // header. Hiding the screen hides both.
    eng::Ref<eng::GameObject> panelArea;
    eng::Ref<eng::GameObject> headerArea;
    // What makes a copy of the prefab of a key of the group (CopyNamedPrefab when empty).
    PrefabCopier prefabCopier;
    // Set by the opener: marks its flow finished (command 4, or back without a back action).
    std::function<void()> endRequest;
    // Set by the opener: opens the equipment menu over the shop and calls `closed` once it is left. Without
    // it the equipment command returns to the state it came from.
    std::function<void(std::function<void()> closed)> equipmentMenuOpener;

    // Every key of the group the screen and its parts copy while they load and run (the goods panels and
    // their rows, the header, the popups, the detail panels of this build variant with their row list and
    // member rows, the equip target list), each once, so that an opener can load them beforehand.
    static std::vector<std::string> PrefabKeys();

    ShopScreen();
    ~ShopScreen() override;

    void Start() override;
    void Update() override;
    // The loading of Start, as a routine of its own.
    eng::Routine Load();

    void Open(const std::string& title, std::vector<RecordHolder> goods);
    void Close();
    void SetHelp(const std::string& key, std::function<void()> backAction);
    void OnCommand(std::int32_t command);
    void OnBack();
    void ShowGoodsPanel(std::int32_t type);
    void ShowDetailPanel(std::int32_t type);
    Members BuildMembers() const;
    bool IsSelectedRecord(const RecordHolder& record) const { return record.GetRecordId() == selectedId_; }
    void RequestState(std::int32_t state) { requestedState_ = state; }

    // The callbacks the states install (public for the tests that drive them).
    void OnBuyDecided(std::int32_t id);
    void OnBuyFocused(std::int32_t id);
    void OnSellDecided(std::int32_t id);
    void OnEquipMenuClosed();

    bool isOpen() const { return open_; }
    bool subScreenOpen() const { return subScreen_; }
    bool loaded() const { return loaded_; }
    std::int32_t shopType() const { return shopType_; }
    std::int32_t requestedState() const { return requestedState_; }
    std::int32_t currentState() const { return machine_.CurrentKey(); }
    std::int32_t selectedId() const { return selectedId_; }
    const std::vector<RecordHolder>& goods() const { return goods_; }
    const std::vector<std::shared_ptr<OwnedItem>>& sellList() const { return sellList_; }
    ShopGoodsPanel* activeGoodsPanel() const { return activeGoodsPanel_.get(); }
    ShopDetailPanel* activeDetailPanel() const { return activeDetailPanel_.get(); }
    ShopGoodsPanel* GoodsPanel(std::int32_t type) const;
    // The goods-panel table's types in load order; a type whose panel could not be made has an empty entry.
    std::vector<std::int32_t> GoodsPanelTypes() const;
    ShopDetailPanel* DetailPanel(std::int32_t kind) const;
    ShopHeader* header() const { return header_.get(); }
    QuantityPopup* quantityPopup() const { return quantityPopup_.get(); }
    QuantityPopup* purchasePopup() const { return purchasePopup_.get(); }
    YesNoPopup* yesNoPopup() const { return yesNoPopup_.get(); }
    EquipTargetList* equipTargetList() const { return equipTargetList_.get(); }
    std::string TypeName() const override { return "ShopScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void InitStateMachine();
    eng::Routine LoadGoodsPanel(std::int32_t type, std::int32_t key);
    eng::Routine LoadDetailPanel(std::int32_t kind);
    eng::GameObject* CopyPrefab(const std::string& key, eng::GameObject* parent) const;
    eng::GameObject* PopupLayer() const;
    void ShowScreen(bool shown);
    void ShowPopupLayer(bool shown);
    void ShowHeaderLabels();
    void RequestEnd();
    const RecordHolder* FindGoods(std::int32_t id) const;
    std::shared_ptr<OwnedItem> FindSellItem(std::int32_t id) const;

    void EnterIdle();
    void EnterBuy();
    void EnterSell();
    void EnterEquipTarget();
    void EnterEquipMenu();
    void EnterConfirmReplace();
    void EnterPurchaseEquipment();
    void EnterBuyQuantity();
    void EnterSellQuantity();

    bool open_ = false;
    bool subScreen_ = false;
    bool loaded_ = false;
    eng::Ref<ShopGoodsPanel> activeGoodsPanel_;
    eng::Ref<ShopHeader> header_;
    eng::Ref<ShopDetailPanel> activeDetailPanel_;
    // In load order (types 1, 2, 3, 4, 8, then the default panel under 0); empty for a missing prefab.
    std::vector<std::pair<std::int32_t, eng::Ref<ShopGoodsPanel>>> goodsPanels_;
    eng::Ref<EquipTargetList> equipTargetList_;
    std::vector<std::pair<std::int32_t, eng::Ref<ShopDetailPanel>>> detailPanels_;
    std::vector<RecordHolder> goods_;
    Members members_;
    std::vector<std::shared_ptr<OwnedItem>> sellList_;
    eng::Ref<QuantityPopup> quantityPopup_;
    eng::Ref<QuantityPopup> purchasePopup_;
    eng::Ref<YesNoPopup> yesNoPopup_;
    std::string title_;
    std::int32_t shopType_ = 1;
    StateMachine<std::int32_t> machine_;
    std::int32_t requestedState_ = kIdle;
    std::int32_t selectedId_ = 0;
    std::function<void()> backAction_;
    std::int32_t previousState_ = kIdle;
    bool detailRefreshPending_ = false;
};

}  // namespace game
