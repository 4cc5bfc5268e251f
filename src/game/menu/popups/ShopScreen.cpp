/*
 * Runs the pointer shop as a state machine: a loading coroutine copies the panels and popups, Open
 * hands in the goods, and the Enter methods set up the display and callbacks of one state each.
 * Callbacks from panels, popups and the back button write requestedState_ instead of switching,
 * and Update makes the switch when it next runs. selectedId_ carries the chosen entry from a list
 * state into the states that follow, where it is looked up again. The header has to be loaded
 * before the popups and detail panels, which are placed under areas of its view.
 */
#include "game/menu/popups/ShopScreen.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/menu/popups/EquipTargetList.h"
#include "game/menu/popups/QuantityPopup.h"
#include "game/menu/popups/ShopDetailPanel.h"
#include "game/menu/popups/ShopGoodsPanel.h"
#include "game/menu/popups/ShopGoodsPanelView.h"
#include "game/menu/popups/ShopHeader.h"
#include "game/menu/popups/ShopHeaderView.h"
#include "game/menu/popups/YesNoPopup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/ShopQuantityLimits.h"
#include "game/state/party/ShopRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// PrefabKeys and Load both walk this array, so a type added here is listed and also gets its goods
// panel.
constexpr std::array<std::int32_t, 5> kShopTypes{1, 2, 3, 4, ShopRules::kSpecialCategory};
// Key 0 is an extra goods panel built from type 2's prefab. EnterSell shows it for the owned items
// whatever the shop's type is.
constexpr std::int32_t kDefaultPanelKey = 0;
constexpr std::int32_t kDefaultPanelType = 2;
// The detail panels to load. Type 3 has no entry because ShowDetailPanel sends types 2 and 3 to
// the same kind 2 panel.
constexpr std::array<std::int32_t, 3> kDetailKinds{2, 4, 8};
// The goods kind bought into a member's slot.
constexpr std::int32_t kAbilityKind = 4;
// The ability record's column with the value the purchase popup shows.
constexpr std::int32_t kAbilityValueColumn = 2;

// Gives an empty string for an empty key or while there is no message table, so callers can pass
// the result straight to a label.
std::string Message(const std::string& key) {
    return MessageTable::HasInstance() && !key.empty() ? MessageTable::Instance()->Get(key, true)
                                                       : std::string();
}

// Accepts null, so a part whose prefab could not be copied can be passed straight from its ref.
void SetShown(eng::Component* component, bool shown) {
    if (component != nullptr)
        component->gameObject()->SetActive(shown);
}

bool IsUp(const eng::Behaviour* component) {
    return component != nullptr && component->isActiveAndEnabled();
}

// Puts the popup under the layer, keeping its local placement.
void MoveUnder(eng::Component* popup, eng::GameObject* layer) {
    if (popup != nullptr && layer != nullptr)
        popup->transform()->SetParent(layer->transform(), false);
}

// Takes the count of the first entry with this id and does not add up several entries. With
// entries (id 5, count 3) and (id 7, count 2), id 5 gives 3 and id 9 gives 0.
std::int32_t OwnedCount(std::int32_t itemId) {
    for (const std::shared_ptr<OwnedItem>& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetItemId() == itemId)
            return item->GetCount();
    return 0;
}

// Chooses the route for abilities: when on, a member and slot are picked first and the purchase
// goes into that slot; when off, the ability is bought like other goods, one at a time.
bool IsBuyAndEquipOn() {
    return ConfigManager::IsVariantRuleC();
}

// A deal done, in the key shop's form of the line: what, how many of what, and the money it left.
void LogPointerDeal(const char* what, const std::string& name, std::int32_t count) {
    // Callers log after the deal has succeeded, so the money read here is what remains. Buying 3
    // Herbs with 250 left writes "Shop: bought 3 x Herb, money 250".
    Log::Instance().Write(LogLevel::General, fmt::format("Shop: {} {} x {}, money {}", what, count, name,
                                                         UserDataManager::Instance().GetMoney()));
}

}  // namespace

// Names the prefabs the screen and its panels use, in the order first added. The extra panel under
// key 0 needs no key of its own, since it reuses type 2's.
std::vector<std::string> ShopScreen::PrefabKeys() {
    std::vector<std::string> keys;
    // Skips a key that is already listed, so types whose asset prefixes are equal do not list a
    // prefab twice.
    const auto add = [&keys](std::string key) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(std::move(key));
    };
    for (std::int32_t type : kShopTypes) {
        add(ShopRules::GetCategoryAssetPrefix(type) + kGoodsPanelSuffix);
        add(ShopRules::GetCategoryAssetPrefix(type) + ShopGoodsPanel::kRowSuffix);
    }
    add(kHeaderKey);
    add(kQuantityPopupKey);
    add(kPurchasePopupKey);
    add(kYesNoPopupKey);
    // Must make the same choice as LoadDetailPanel, or the key listed would not be the one copied.
    add(ConfigManager::GetVariantId() == kWideDetailVariant ? kWideDetailPanelKey : kDetailPanelKey);
    add(ShopDetailPanel::kRowListKey);
    for (std::int32_t kind : kDetailKinds)
        add(ShopRules::GetCategoryAssetPrefix(kind) + ShopDetailPanel::kMemberRowSuffix);
    add(kEquipTargetListKey);
    return keys;
}

ShopScreen::ShopScreen() = default;
ShopScreen::~ShopScreen() {
    // The state actions hold a bare this pointer, so they are dropped before the members they work
    // on are destroyed.
    machine_.ClearStates();
}

void ShopScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// Uses the prefabCopier callback when one is set and the named prefab group otherwise. A failed
// copy is logged and returned as null, so callers must check the result before asking it for a
// component.
eng::GameObject* ShopScreen::CopyPrefab(const std::string& key, eng::GameObject* parent) const {
    eng::GameObject* copy =
        prefabCopier ? prefabCopier(key, parent) : CopyNamedPrefab(kPrefabGroup, key, parent);
    if (copy == nullptr)
        eng::Debug::LogError(fmt::format("Shop screen: the prefab {}/{} is missing", kPrefabGroup, key));
    return copy;
}

void ShopScreen::Start() {
    StartCoroutine(Load());
}

// Builds the screen in steps, yielding between them. A prefab that fails to copy leaves its ref
// empty and loading goes on, which is why the other methods test the refs before using them.
eng::Routine ShopScreen::Load() {
    InitStateMachine();
    for (std::int32_t type : kShopTypes)
        co_yield LoadGoodsPanel(type, type);
    co_yield LoadGoodsPanel(kDefaultPanelType, kDefaultPanelKey);

    eng::GameObject* made = CopyPrefab(kHeaderKey, headerArea.get());
    header_ = made != nullptr ? made->GetComponent<ShopHeader>() : nullptr;
    if (ShopHeader* shopHeader = header_.get()) {
        shopHeader->Initialize();
        if (eng::Button* button = shopHeader->GetButton()) {
            // The listener holds a Ref and tests it when it runs, rather than relying on a bare
            // pointer. The other callbacks handed to panels and popups follow the same pattern.
            eng::Ref<ShopScreen> self(this);
            button->onClick.AddListener([self] {
                if (self)
                    self->OnBack();
            });
        }
    }
    co_yield nullptr;

    // PopupLayer is read from the header's view, so this copy and the two after it have to follow
    // the header's. Without a header they are made with a null parent.
    made = CopyPrefab(kQuantityPopupKey, PopupLayer());
    quantityPopup_ = made != nullptr ? made->GetComponent<QuantityPopup>() : nullptr;
    if (QuantityPopup* popup = quantityPopup_.get())
        popup->Initialize();
    co_yield nullptr;

    made = CopyPrefab(kPurchasePopupKey, PopupLayer());
    purchasePopup_ = made != nullptr ? made->GetComponent<QuantityPopup>() : nullptr;
    if (QuantityPopup* popup = purchasePopup_.get())
        popup->Initialize();
    co_yield nullptr;

    made = CopyPrefab(kYesNoPopupKey, PopupLayer());
    yesNoPopup_ = made != nullptr ? made->GetComponent<YesNoPopup>() : nullptr;
    if (YesNoPopup* popup = yesNoPopup_.get())
        popup->Initialize();
    for (std::int32_t kind : kDetailKinds)
        co_yield LoadDetailPanel(kind);

    made = CopyPrefab(kEquipTargetListKey, panelArea.get());
    if (EquipTargetList* list = made != nullptr ? made->GetComponent<EquipTargetList>() : nullptr) {
        co_yield list->Initialize();
        // Stored after Initialize has finished, so until then the other methods see no target
        // list.
        equipTargetList_ = list;
    }
    co_yield nullptr;

    // Set once everything is built, because Update returns at once until then. requestedState_ is
    // matched to the state just entered, so the next Update has no switch to make.
    loaded_ = true;
    machine_.ChangeState(kIdle);
    requestedState_ = kIdle;
}

// The type picks the prefab and is passed on to the panel, while the key is what ShowGoodsPanel
// and GoodsPanel search by. They differ just for the default panel, type 2 under key 0.
eng::Routine ShopScreen::LoadGoodsPanel(std::int32_t type, std::int32_t key) {
    eng::GameObject* made =
        CopyPrefab(ShopRules::GetCategoryAssetPrefix(type) + kGoodsPanelSuffix, panelArea.get());
    ShopGoodsPanel* panel = made != nullptr ? made->GetComponent<ShopGoodsPanel>() : nullptr;
    if (panel == nullptr) {
        // The type keeps an empty entry (the copier named the key), and the loading goes on at once.
        goodsPanels_.emplace_back(key, eng::Ref<ShopGoodsPanel>());
        co_return;
    }
    eng::Ref<ShopScreen> self(this);
    co_yield panel->Initialize(
        [self](std::int32_t command) {
            if (self)
                self->OnCommand(command);
        },
        type);
    // Added after Initialize, so a panel found in the list is ready for use.
    goodsPanels_.emplace_back(key, eng::Ref<ShopGoodsPanel>(panel));
}

// Needs the header, whose view supplies the parent area. A kind whose prefab or component is
// missing gets no entry, and DetailPanel then returns null for it.
eng::Routine ShopScreen::LoadDetailPanel(std::int32_t kind) {
    ShopHeaderView* parts = header_ ? header_->view.get() : nullptr;
    const char* key =
        ConfigManager::GetVariantId() == kWideDetailVariant ? kWideDetailPanelKey : kDetailPanelKey;
    eng::GameObject* made = CopyPrefab(key, parts != nullptr ? parts->detailArea.get() : nullptr);
    ShopDetailPanel* panel = made != nullptr ? made->GetComponent<ShopDetailPanel>() : nullptr;
    if (panel == nullptr)
        co_return;
    co_yield panel->Initialize(kind);
    detailPanels_.emplace_back(kind, eng::Ref<ShopDetailPanel>(panel));
}

// Binds the state keys to the Enter methods. The small factory wraps a member function pointer and
// this in a plain callable, so the lambdas stay valid just as long as the screen does.
void ShopScreen::InitStateMachine() {
    const auto action = [this](void (ShopScreen::*enter)()) { return [this, enter] { (this->*enter)(); }; };
    machine_.AddState(kIdle, action(&ShopScreen::EnterIdle));
    machine_.AddState(kBuy, action(&ShopScreen::EnterBuy));
    machine_.AddState(kEquipTarget, action(&ShopScreen::EnterEquipTarget), nullptr,
                      [this] { SetShown(yesNoPopup_.get(), false); });
    machine_.AddState(kSell, action(&ShopScreen::EnterSell));
    machine_.AddState(kEquipMenu, action(&ShopScreen::EnterEquipMenu));
    machine_.AddState(kConfirmReplace, action(&ShopScreen::EnterConfirmReplace));
    machine_.AddState(kBuyQuantity, action(&ShopScreen::EnterBuyQuantity));
    machine_.AddState(kPurchase, action(&ShopScreen::EnterPurchaseEquipment), nullptr,
                      [this] { SetShown(purchasePopup_.get(), false); });
    machine_.AddState(kSellQuantity, action(&ShopScreen::EnterSellQuantity));
}

// Compares the requested state with the current one after the machine's own update, so several
// requests between two runs collapse into the last. Requesting the state already current does not
// run its Enter method again.
void ShopScreen::Update() {
    if (!loaded_)
        return;
    machine_.Update();
    if (machine_.HasCurrentState() && machine_.CurrentKey() == requestedState_)
        return;
    // Saved before the switch because EnterEquipMenu may call OnEquipMenuClosed while ChangeState
    // is still running, and that method reads previousState_.
    previousState_ = machine_.HasCurrentState() ? machine_.CurrentKey() : kIdle;
    machine_.ChangeState(requestedState_);
}

// Stores the goods and picks the panels by their category; the buy list itself is filled by
// EnterBuy, once Update acts on the kBuy request.
void ShopScreen::Open(const std::string& title, std::vector<RecordHolder> goods) {
    ShowScreen(true);
    goods_ = std::move(goods);
    title_ = title;
    // Reads goods_, not the parameter, whose contents have just been moved away.
    shopType_ = ShopRules::GetLineupCategory(goods_);
    members_ = BuildMembers();
    ShowGoodsPanel(shopType_);
    ShowDetailPanel(shopType_);
    // ShowGoodsPanel has to run before this, as it sets activeGoodsPanel_. The description starts
    // with the first goods entry, or empty when there are no goods.
    if (ShopGoodsPanel* panel = activeGoodsPanel_.get())
        if (ShopGoodsPanelView* parts = panel->view.get())
            UiExtensions::SetTextSafe(parts->descriptionLabel.get(),
                                      goods_.empty() ? std::string() : goods_.front().GetDescription());
    open_ = true;
    subScreen_ = false;
    detailRefreshPending_ = true;
    requestedState_ = kBuy;
    for (auto& entry : goodsPanels_)
        if (ShopGoodsPanel* panel = entry.second.get())
            panel->ResetDescriptionMode();
}

// Enters kIdle directly instead of waiting for Update, so EnterIdle hides the parts and resets the
// selection before the areas are switched off. Ending in kIdle also means that the next Open,
// which requests kBuy, causes a real switch and EnterBuy runs again. Before loading is done the
// machine is left alone.
void ShopScreen::Close() {
    if (loaded_)
        machine_.ChangeState(kIdle);
    requestedState_ = kIdle;
    ShowScreen(false);
    open_ = false;
    detailRefreshPending_ = false;
}

// Replaces the help text and the back action together. Passing nullptr makes the back button end
// the shop, so an Enter method that calls this also drops the back action left by the state
// before.
void ShopScreen::SetHelp(const std::string& key, std::function<void()> backAction) {
    backAction_ = std::move(backAction);
    ShopHeaderView* parts = header_ ? header_->view.get() : nullptr;
    if (parts != nullptr)
        UiExtensions::SetTextSafe(parts->helpLabel.get(), Message(key));
}

// Menu commands: 1 buy, 2 sell, 3 equipment menu, 4 end. The first three are requests that Update
// acts on; other numbers are ignored.
void ShopScreen::OnCommand(std::int32_t command) {
    switch (command) {
        case 1:
            requestedState_ = kBuy;
            break;
        case 2:
            requestedState_ = kSell;
            break;
        case 3:
            requestedState_ = kEquipMenu;
            break;
        case 4:
            RequestEnd();
            break;
        default:
            break;
    }
}

void ShopScreen::OnBack() {
    // An open popup has a cancel callback of its own that picks the state to return to, so the
    // header's back button does nothing meanwhile, not even play the sound.
    if (IsUp(quantityPopup_.get()) || IsUp(purchasePopup_.get()) || IsUp(yesNoPopup_.get()))
        return;
    PlaySe(kCancelSound);
    if (backAction_) {
        // The action may replace itself through SetHelp, so it runs from a copy.
        const std::function<void()> back = backAction_;
        back();
    } else {
        RequestEnd();
    }
}

void ShopScreen::RequestEnd() {
    if (endRequest)
        endRequest();
}

// Walks the whole list, so showing one panel also hides the others. An empty entry never counts as
// shown and does not become the active panel.
void ShopScreen::ShowGoodsPanel(std::int32_t type) {
    for (auto& [key, panel] : goodsPanels_) {
        const bool shown = key == type && panel;
        SetShown(panel.get(), shown);
        if (shown)
            activeGoodsPanel_ = panel;
    }
}

void ShopScreen::ShowDetailPanel(std::int32_t type) {
    // Kind 0 matches none of the loaded kinds 2, 4 and 8, so the loop below hides every detail
    // panel. That is the result for type 1, and for abilities in the variant without ability
    // details. Types 2 and 3 both give kind 2.
    std::int32_t kind = 0;
    if (type == 2 || type == 3)
        kind = 2;
    else if (type == kAbilityKind)
        kind = ConfigManager::GetVariantId() == kNoAbilityDetailVariant ? 0 : kAbilityKind;
    else if (type == ShopRules::kSpecialCategory)
        kind = ShopRules::kSpecialCategory;
    for (auto& [key, panel] : detailPanels_) {
        const bool shown = key == kind && panel;
        SetShown(panel.get(), shown);
        if (shown)
            activeDetailPanel_ = panel;
    }
}

// Returns null both for an unknown key and for a type whose prefab was missing.
ShopGoodsPanel* ShopScreen::GoodsPanel(std::int32_t type) const {
    for (const auto& [key, panel] : goodsPanels_)
        if (key == type)
            return panel.get();
    return nullptr;
}

// Gives the keys in loading order, so the default panel's 0 comes last, and types with an empty
// entry are included.
std::vector<std::int32_t> ShopScreen::GoodsPanelTypes() const {
    std::vector<std::int32_t> types;
    types.reserve(goodsPanels_.size());
    for (const auto& entry : goodsPanels_)
        types.push_back(entry.first);
    return types;
}

ShopDetailPanel* ShopScreen::DetailPanel(std::int32_t kind) const {
    for (const auto& [key, panel] : detailPanels_)
        if (key == kind)
            return panel.get();
    return nullptr;
}

ShopScreen::Members ShopScreen::BuildMembers() const {
    Members members;
    for (const std::shared_ptr<OwnedCharacter>& character : UserDataManager::Instance().GetPartyCharacters())
        if (character != nullptr)
            members.push_back(character);
    return members;
}

eng::GameObject* ShopScreen::PopupLayer() const {
    ShopHeaderView* parts = header_ ? header_->view.get() : nullptr;
    return parts != nullptr ? parts->popupLayer.get() : nullptr;
}

void ShopScreen::ShowScreen(bool shown) {
    UiExtensions::SetObjectActive(panelArea.get(), shown);
    UiExtensions::SetObjectActive(headerArea.get(), shown);
}

void ShopScreen::ShowPopupLayer(bool shown) {
    UiExtensions::SetObjectActive(PopupLayer(), shown);
}

void ShopScreen::ShowHeaderLabels() {
    if (ShopHeader* shopHeader = header_.get()) {
        shopHeader->SetTitle(title_);
        shopHeader->SetMoney(UserDataManager::Instance().GetMoney());
    }
}

// The pointer leads into goods_ and becomes invalid when Open replaces that vector. Callbacks that
// run later therefore capture a copy of the record.
const RecordHolder* ShopScreen::FindGoods(std::int32_t id) const {
    for (const RecordHolder& record : goods_)
        if (record.GetRecordId() == id)
            return &record;
    return nullptr;
}

std::shared_ptr<OwnedItem> ShopScreen::FindSellItem(std::int32_t id) const {
    for (const std::shared_ptr<OwnedItem>& item : sellList_)
        if (item != nullptr && item->GetItemId() == id)
            return item;
    return nullptr;
}

void ShopScreen::EnterIdle() {
    // Forgets the last choice, so the next opening starts from the first goods entry instead of an
    // id from an earlier visit.
    selectedId_ = 0;
    SetShown(activeGoodsPanel_.get(), false);
    SetShown(header_.get(), false);
    SetShown(quantityPopup_.get(), false);
    SetShown(purchasePopup_.get(), false);
    SetShown(yesNoPopup_.get(), false);
    SetShown(equipTargetList_.get(), false);
    SetHelp(kDefaultHelpKey, nullptr);
}

// Hides the shop while the equipment menu is open and hands the menu a callback for its closing.
// With no opener set, the callback runs at once and the shop returns to the state it came from.
void ShopScreen::EnterEquipMenu() {
    subScreen_ = true;
    ShowScreen(false);
    eng::Ref<ShopScreen> self(this);
    auto closed = [self] {
        if (self)
            self->OnEquipMenuClosed();
    };
    if (equipmentMenuOpener) {
        equipmentMenuOpener(std::move(closed));
    } else {
        eng::Debug::LogError("Shop screen: no equipment menu to open; back to the shop");
        closed();
    }
}

void ShopScreen::OnEquipMenuClosed() {
    ShowScreen(true);
    // Goes back to the list the menu was opened from: entered from kSell, it requests kSell. The
    // switch reruns that state's Enter method, so the list reflects changes made in the menu.
    requestedState_ = previousState_;
    subScreen_ = false;
}

// --- buying -------------------------------------------------------------------------------------------

void ShopScreen::EnterBuy() {
    // Deals end by requesting kBuy, so this also runs after a purchase: it hides the popups and
    // reads the members and money afresh before refilling the list.
    SetShown(quantityPopup_.get(), false);
    SetShown(purchasePopup_.get(), false);
    SetShown(header_.get(), true);
    ShowPopupLayer(false);
    SetShown(equipTargetList_.get(), false);
    SetHelp(kDefaultHelpKey, nullptr);

    members_ = BuildMembers();
    ShowGoodsPanel(shopType_);
    ShowDetailPanel(shopType_);
    ShowHeaderLabels();

    eng::Ref<ShopScreen> self(this);
    if (ShopGoodsPanel* panel = activeGoodsPanel_.get()) {
        panel->OpenBuyList(
            goods_, UserDataManager::Instance().GetMoney(), true, selectedId_,
            [self](std::int32_t id) {
                if (self)
                    self->OnBuyDecided(id);
            },
            [self](std::int32_t id) {
                if (self)
                    self->OnBuyFocused(id);
            });
    }
    ShopDetailPanel* detail = activeDetailPanel_.get();
    if (detail != nullptr)
        detail->SetMembers(members_);

    // Falls back from the selected entry to the first one, and to id 0 when there are no goods.
    // With selectedId_ 0 and goods 31 and 32, FindGoods finds nothing and 31 is shown.
    const RecordHolder* current = FindGoods(selectedId_);
    if (current == nullptr && !goods_.empty())
        current = &goods_.front();
    const std::int32_t currentId = current != nullptr ? current->GetRecordId() : 0;

    if (ShopGoodsPanel* panel = activeGoodsPanel_.get()) {
        panel->SetMode(1);
        panel->SetShopType(shopType_);
    }
    // The pending refresh is dropped as well, since there is no panel to carry it out.
    if (detail == nullptr) {
        detailRefreshPending_ = false;
        return;
    }
    // Open sets the flag, so the first entry into this state goes through Refresh and shows the
    // item from its callback. Later returns to the list show the item directly.
    if (detailRefreshPending_) {
        eng::Ref<ShopDetailPanel> shown(detail);
        detail->Refresh([shown, currentId] {
            if (shown)
                shown->ShowItem(currentId);
        });
        detailRefreshPending_ = false;
    } else {
        detail->ShowItem(currentId);
    }
}

void ShopScreen::OnBuyDecided(std::int32_t id) {
    // Kept even if the purchase is refused below, so a later EnterBuy still puts the selection on
    // this entry.
    selectedId_ = id;
    const RecordHolder* record = FindGoods(id);
    if (record == nullptr || !ShopRules::CanBuyOne(*record)) {
        PlaySe(kRefusalSound);
        return;
    }
    PlaySe(kDecideSound);
    // Abilities skip the quantity popup because they are bought singly: with buy-and-equip on, the
    // member and slot are chosen first, otherwise the purchase popup follows at once.
    if (record->GetRecordKind() == kAbilityKind)
        requestedState_ = IsBuyAndEquipOn() ? kEquipTarget : kPurchase;
    else
        requestedState_ = kBuyQuantity;
}

void ShopScreen::OnBuyFocused(std::int32_t id) {
    if (ShopDetailPanel* detail = activeDetailPanel_.get())
        detail->ShowItem(id);
}

void ShopScreen::EnterBuyQuantity() {
    SetShown(yesNoPopup_.get(), false);
    ShowPopupLayer(true);
    SetShown(equipTargetList_.get(), false);
    SetHelp(kDefaultHelpKey, nullptr);

    const RecordHolder* record = FindGoods(selectedId_);
    QuantityPopup* popup = quantityPopup_.get();
    // Without the entry or the popup there is nothing to ask, so the next Update goes back to the
    // list.
    if (record == nullptr || popup == nullptr) {
        requestedState_ = kBuy;
        return;
    }
    // A copy, because the callbacks below may run after goods_ has been replaced and must not hold
    // a pointer into it.
    const RecordHolder entry = *record;
    const std::int32_t owned = OwnedCount(entry.GetRecordId());
    const std::int32_t stackCap = ConfigManager::GetMasterConstantB();
    // The upper limit for the count is worked out from the money, the unit price, the number
    // already owned, the stack cap and the entry's third value, all read now, before the popup
    // opens.
    const std::int32_t maximum = ShopQuantityLimits::BuyBound(
        UserDataManager::Instance().GetMoney(), entry.GetUnitPrice(), owned, stackCap, entry.GetThirdValue());
    ShowHeaderLabels();
    MoveUnder(popup, PopupLayer());
    eng::Ref<ShopScreen> self(this);
    popup->Open(
        entry.GetName(), entry.GetUnitPrice(), maximum, 0, false, kItemPromptKey, kCancelCaptionKey,
        kBuyCaptionKey,
        [self, entry](std::int32_t count) {
            // When the rules refuse the deal, nothing is logged or hidden and the state stays the
            // same; the return to the list happens only after a successful purchase.
            if (!self || !ShopRules::Buy(&entry, count))
                return;
            LogPointerDeal("bought", entry.GetName(), count);
            self->PlaySe(kTradeSound);
            SetShown(self->quantityPopup_.get(), false);
            self->requestedState_ = kBuy;
        },
        [self] {
            if (!self)
                return;
            self->PlaySe(kCancelSound);
            SetShown(self->quantityPopup_.get(), false);
            self->requestedState_ = kBuy;
        },
        owned, stackCap);
}

void ShopScreen::EnterEquipTarget() {
    members_ = BuildMembers();
    ShowPopupLayer(false);
    SetShown(activeGoodsPanel_.get(), false);
    SetShown(equipTargetList_.get(), true);
    eng::Ref<ShopScreen> self(this);
    // Here the back button returns to the buy list instead of ending the shop. The states that
    // follow replace this action through SetHelp.
    SetHelp(kEquipTargetHelpKey, [self] {
        if (self)
            self->requestedState_ = kBuy;
    });
    members_ = BuildMembers();
    const RecordHolder* record = FindGoods(selectedId_);
    EquipTargetList* list = equipTargetList_.get();
    if (record == nullptr || list == nullptr)
        return;
    // The list keeps the chosen member and slot, and the replace and purchase states read them
    // back from it, so the choice must stay there until the deal is done.
    list->Setup(*record, members_, [self] {
        if (self)
            self->requestedState_ = kConfirmReplace;
    });
}

void ShopScreen::EnterConfirmReplace() {
    ShowPopupLayer(false);
    SetShown(activeGoodsPanel_.get(), false);
    SetShown(equipTargetList_.get(), true);
    SetHelp(kDefaultHelpKey, nullptr);
    const RecordHolder* record = FindGoods(selectedId_);
    EquipTargetList* list = equipTargetList_.get();
    const std::int32_t equippedId = list != nullptr ? list->chosenEquippedItemId() : 0;
    // Id 0 stands for nothing to replace, and is also used when there is no list, so the question
    // is skipped. The purchase state follows at the next Update.
    if (equippedId == 0) {
        requestedState_ = kPurchase;
        return;
    }
    ShowPopupLayer(true);
    ShowHeaderLabels();
    SetShown(quantityPopup_.get(), false);
    SetShown(purchasePopup_.get(), false);
    const ContentRecord* equipped =
        MasterData::HasInstance() ? MasterData::Instance()->Get<ContentRecord>(equippedId) : nullptr;
    // The title is the name of the ability in the slot and the second text is the one being
    // bought, so the player sees both sides of the exchange. A record that cannot be found gives
    // an empty text.
    const std::string title = equipped != nullptr ? Message(equipped->GetNameKey()) : std::string();
    YesNoPopup* popup = yesNoPopup_.get();
    if (popup == nullptr)
        return;
    MoveUnder(popup, PopupLayer());
    popup->gameObject()->SetActive(true);
    eng::Ref<ShopScreen> self(this);
    popup->Open(
        title, record != nullptr ? record->GetName() : std::string(),
        [self] {
            if (!self)
                return;
            self->requestedState_ = kPurchase;
            self->PlaySe(kDecideSound);
        },
        [self] {
            if (!self)
                return;
            // Declining goes back one step to the target list, not to the buy list, so another
            // member or slot can be picked.
            self->requestedState_ = kEquipTarget;
            self->PlaySe(kCancelSound);
        });
}

void ShopScreen::EnterPurchaseEquipment() {
    ShowPopupLayer(true);
    SetShown(quantityPopup_.get(), false);
    SetShown(yesNoPopup_.get(), false);
    // Read once and captured by both callbacks, so confirming and cancelling follow the same route
    // the popup was opened with, even if the rule changes meanwhile.
    const bool intoSlot = IsBuyAndEquipOn();
    SetShown(equipTargetList_.get(), intoSlot);
    SetHelp(kDefaultHelpKey, nullptr);

    const RecordHolder* record = FindGoods(selectedId_);
    QuantityPopup* popup = purchasePopup_.get();
    if (record == nullptr || popup == nullptr) {
        requestedState_ = kBuy;
        return;
    }
    const RecordHolder entry = *record;
    const std::int32_t owned = OwnedCount(entry.GetRecordId());
    const std::int32_t maximum =
        ShopQuantityLimits::BuyBound(UserDataManager::Instance().GetMoney(), entry.GetUnitPrice(), owned,
                                     ConfigManager::GetMasterConstantB(), 0);
    const AbilityRecord* ability =
        MasterData::HasInstance() ? MasterData::Instance()->Get<AbilityRecord>(entry.GetTargetId()) : nullptr;
    // The ability's value for the popup to show; 0 when the master data or the record is missing.
    const std::int32_t value = ability != nullptr ? ability->GetInt(kAbilityValueColumn) : 0;
    ShowHeaderLabels();
    MoveUnder(popup, PopupLayer());
    eng::Ref<ShopScreen> self(this);
    popup->Open(
        entry.GetName(), entry.GetUnitPrice(), maximum, value, false, kAbilityPromptKey, kCancelCaptionKey,
        kBuyCaptionKey,
        [self, entry, intoSlot](std::int32_t /*count*/) {
            if (!self)
                return;
            const EquipTargetList* list = self->equipTargetList_.get();
            const bool ok =
                intoSlot ? list != nullptr && ShopRules::BuyForMember(&entry, list->chosenCharacterId(),
                                                                      list->chosenSlotNumber())
                         : ShopRules::Buy(&entry, 1);
            if (!ok)
                return;
            LogPointerDeal("bought", entry.GetName(), 1);
            self->PlaySe(kTradeSound);
            // The popup is not hidden here; EnterBuy does that when the switch is made.
            self->requestedState_ = kBuy;
        },
        [self, intoSlot] {
            if (!self)
                return;
            self->PlaySe(kCancelSound);
            SetShown(self->purchasePopup_.get(), false);
            // Cancelling returns to the step before this one: the target list when buying into a
            // slot, otherwise the goods list.
            self->requestedState_ = intoSlot ? kEquipTarget : kBuy;
        },
        0, 0);
}

// --- selling ------------------------------------------------------------------------------------------

void ShopScreen::EnterSell() {
    ShowPopupLayer(false);
    SetShown(quantityPopup_.get(), false);
    SetShown(purchasePopup_.get(), false);
    SetShown(yesNoPopup_.get(), false);
    SetShown(equipTargetList_.get(), false);
    SetShown(activeDetailPanel_.get(), false);
    SetHelp(kDefaultHelpKey, nullptr);

    members_ = BuildMembers();
    // Uses the extra panel under key 0, as the panels keyed by shop type hold the goods for sale.
    // This makes it the active panel, so it has to come before activeGoodsPanel_ is read below.
    ShowGoodsPanel(kDefaultPanelKey);
    for (auto& entry : detailPanels_)
        SetShown(entry.second.get(), false);
    ShowHeaderLabels();

    // Rebuilt at every entry, so counts and sold-out items are up to date after a sale.
    // FindSellItem searches this list and not the user data.
    sellList_.clear();
    for (const std::shared_ptr<OwnedItem>& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr)
            sellList_.push_back(item);

    ShopGoodsPanel* panel = activeGoodsPanel_.get();
    if (panel == nullptr)
        return;
    eng::Ref<ShopScreen> self(this);
    // The member panel stays hidden while selling: the cursor only moves the goods panel's description.
    panel->OpenSellList(
        sellList_, true, selectedId_,
        [self](std::int32_t id) {
            if (self)
                self->OnSellDecided(id);
        },
        nullptr);
    panel->SetMode(2);
    panel->SetShopType(shopType_);
}

void ShopScreen::OnSellDecided(std::int32_t id) {
    // Looks at the item before anything is stored, so a refused choice leaves selectedId_ as it
    // was, unlike in OnBuyDecided.
    const std::shared_ptr<OwnedItem> item = FindSellItem(id);
    if (item == nullptr || !ShopRules::CanSell(*item)) {
        PlaySe(kRefusalSound);
        return;
    }
    PlaySe(kDecideSound);
    selectedId_ = id;
    if (ShopGoodsPanel* panel = activeGoodsPanel_.get())
        panel->ClearFilled();
    requestedState_ = kSellQuantity;
}

void ShopScreen::EnterSellQuantity() {
    SetHelp(kDefaultHelpKey, nullptr);
    const std::shared_ptr<OwnedItem> item = FindSellItem(selectedId_);
    QuantityPopup* popup = quantityPopup_.get();
    // Returns to the sell list when the chosen item is no longer found or there is no popup to ask
    // with.
    if (item == nullptr || popup == nullptr) {
        requestedState_ = kSell;
        return;
    }
    const std::int32_t maximum = ShopQuantityLimits::MaxSellCount(*item);
    ShowPopupLayer(true);
    ShowHeaderLabels();
    SetShown(yesNoPopup_.get(), false);
    MoveUnder(popup, PopupLayer());
    eng::Ref<ShopScreen> self(this);
    // The same popup as for buying, here with the item's own sale price and the limit from
    // MaxSellCount. The owned count and stack cap are passed as 0, as they play no part in a sale.
    popup->Open(
        item->GetDisplayName(), item->GetStatG(), maximum, 0, true, kSellPromptKey, kCancelCaptionKey,
        kSellCaptionKey,
        [self, item](std::int32_t count) {
            // The name is read before the sale, so the log line does not depend on what the sale
            // does to the item. The captured shared pointer keeps the item alive until the
            // callback is gone.
            const std::string name = item != nullptr ? item->GetPlainName() : std::string();
            if (!self || !ShopRules::Sell(item.get(), count))
                return;
            LogPointerDeal("sold", name, count);
            self->PlaySe(kTradeSound);
            // Requesting kSell runs EnterSell again, which rebuilds the list and rewrites the
            // money after the deal.
            self->requestedState_ = kSell;
            SetShown(self->quantityPopup_.get(), false);
        },
        [self] {
            if (!self)
                return;
            SetShown(self->quantityPopup_.get(), false);
            self->PlaySe(kCancelSound);
            self->requestedState_ = kSell;
        },
        0, 0);
}

}  // namespace game
