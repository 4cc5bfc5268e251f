/*
 * Runs a shop visit as a state machine covering the commands, the buy and sell lists, the count
 * pickers, the member and slot choice, the replacement question and the member page. Player
 * callbacks do not switch states themselves: they write requestedState_, and UpdateScreen makes
 * the change once the current state's update is done. The chosen article passes between states as
 * selectedId_, which the popup states look up again on entry. The slot picker also carries the
 * chosen member and slot on to the purchase. InitRoutine must have finished before Open can pick
 * panels by shop type.
 */
#include "game/menu/title/ShopScreen.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/menu/items/EquipmentRules.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/options/EquipScreen.h"
#include "game/menu/owned/FocusChain.h"
#include "game/menu/title/CommandList.h"
#include "game/menu/title/CommandPanel.h"
#include "game/menu/title/CommandPanelView.h"
#include "game/menu/title/CommandRow.h"
#include "game/menu/title/EquipPreviewRow.h"
#include "game/menu/title/EquipPreviewRowView.h"
#include "game/menu/title/LabelPair.h"
#include "game/menu/title/MemberSlotGroup.h"
#include "game/menu/title/MemberSlotPicker.h"
#include "game/menu/title/QuantityPicker.h"
#include "game/menu/title/ShopItemList.h"
#include "game/menu/title/ShopItemRow.h"
#include "game/menu/title/ShopListPanel.h"
#include "game/menu/title/TwoOptionPanel.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/ShopQuantityLimits.h"
#include "game/state/party/ShopRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"

namespace game::title {

namespace {

// Shows the panel of the key and hides the others of its kind, and makes it the current one; a key with no
// panel changes nothing.
template <class Panel>
void ShowOnlyPanel(const std::map<std::int32_t, eng::Ref<Panel>>& panels, std::int32_t key,
                   eng::Ref<Panel>& current) {
    const auto found = panels.find(key);
    // A key registered with an empty reference counts as missing too, so the panel that was
    // current stays both shown and current.
    if (found == panels.end() || !found->second)
        return;
    for (const auto& [type, panel] : panels)
        if (panel)
            panel->gameObject()->SetActive(type == key);
    current = found->second;
}
bool ObjectShown(const eng::GameObject* object) {
    return eng::Alive(object) && object->activeSelf();
}
bool ShopPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
// The key guide's texts.
constexpr std::int32_t kGuideParameter = 306;
constexpr std::int32_t kGuidePage = 211;
constexpr std::int32_t kGuideMove = 225;
constexpr std::int32_t kGuideDecide = 215;
constexpr std::int32_t kGuideBack = 9;

// The request is given pointers to the actions, so they have to outlive it. The static members of
// InputAction passed here do.
MessageRequest ShopGuide(std::int32_t place, std::vector<const InputAction*> keys, std::int32_t option = 0) {
    return MessageRequest(MessageKeys::At(place), option, std::move(keys));
}
}  // namespace

ShopScreen::ShopScreen() = default;

void ShopScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// --- set-up ------------------------------------------------------------------------------------------

eng::Routine ShopScreen::LoadPrefab(std::string key) {
    // The key is a by-value parameter because a coroutine keeps its own copy of those. Callers
    // pass temporaries such as prefix + "_row", and a reference to one could dangle after the
    // first suspension.
    auto loaded = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, std::move(key), loaded);
}

eng::Routine ShopScreen::InitRoutine() {
    // The states are registered first but none is entered until the end. UpdateScreen does nothing
    // without a current state, so the half-built screen is not driven while the panels load over
    // many frames.
    BuildStateMachine();
    for (const std::int32_t type : kShopTypes)
        co_yield CreateListPanel(ShopRules::GetCategoryAssetPrefix(type) + kListSuffix, type, type);
    // The sell list borrows the row prefabs of layout 2 but is registered under its own key, so it
    // can be selected apart from the buy list of shop type 2.
    co_yield CreateListPanel(kSellListKeyName, kSellListKey, 2);
    for (const std::int32_t type : kShopTypes) {
        co_yield LoadPrefab(ShopRules::GetCategoryAssetPrefix(type) + kCommandSuffix);
        CreateCommandPanel(type);
        co_yield nullptr;
    }
    co_yield CreateMemberPanel();
    co_yield CreateSlotPanel();
    co_yield nullptr;
    // The three popup prefabs must be loaded before CreatePopup copies them. A missing popup
    // throws there, whereas a missing list panel or slot picker is only skipped.
    for (const char* key : {kCountKey, kSingleKey, kConfirmKey})
        co_yield LoadPrefab(key);
    quantityPanel_ = CreatePopup<QuantityPicker>(kCountKey);
    quantityPanel_->Open();
    co_yield nullptr;
    singlePanel_ = CreatePopup<QuantityPicker>(kSingleKey);
    singlePanel_->Open();
    co_yield nullptr;
    confirmPanel_ = CreatePopup<TwoOptionPanel>(kConfirmKey);
    confirmPanel_->Initialize();
    co_yield nullptr;
    if (KeyGuideBar* bar = keyGuide.get())
        bar->Clear();
    // Idle is entered only now because its enter step hides the popups, panels and slot picker
    // built above. The request is set to the same state so that the first update does not change
    // it.
    states_.ChangeState(kIdle);
    requestedState_ = kIdle;
    initialized_ = true;
}

eng::Routine ShopScreen::CreateListPanel(std::string key, std::int32_t registeredAs,
                                         std::int32_t layoutKind) {
    // The list's rows are made from their own prefabs, loaded first.
    const std::string prefix = ShopRules::GetCategoryAssetPrefix(layoutKind);
    co_yield LoadPrefab(prefix + "_row");
    // Layout 1 has no member preview, so it needs only its item rows; the others also load the
    // member row and the panel that holds those rows.
    if (layoutKind != 1) {
        co_yield LoadPrefab(prefix + "_member");
        co_yield LoadPrefab("shop_member_panel");
    }
    co_yield LoadPrefab(key);
    ShopListPanel* panel = CopyNamedPrefabPart<ShopListPanel>(kPrefabGroup, key, listParent.get());
    if (panel == nullptr)
        co_return;
    co_yield panel->Initialize(layoutKind);
    // Registered only after its set-up has run to the end, so a half-built list cannot be
    // selected. A list whose prefab lacks the panel is never registered and its key selects
    // nothing.
    listPanels_[registeredAs] = panel;
}

void ShopScreen::CreateCommandPanel(std::int32_t type) {
    CommandPanel* panel = CopyNamedPrefabPart<CommandPanel>(
        kPrefabGroup, ShopRules::GetCategoryAssetPrefix(type) + kCommandSuffix, commandParent.get());
    if (panel != nullptr) {
        panel->Initialize();
        if (panel->commandList)
            panel->SetOnCommand([this](std::int32_t kind) { OnCommand(kind); });
    }
    // A null panel may be registered as well, since selecting a panel treats an empty reference
    // like an unknown key.
    commandPanels_[type] = panel;
}

eng::Routine ShopScreen::CreateMemberPanel() {
    co_yield LoadPrefab(kMemberPageKey);
    eng::GameObject* copy = CopyNamedPrefab(kPrefabGroup, kMemberPageKey, memberPageParent.get());
    options::EquipScreen* page = copy != nullptr ? copy->GetComponent<options::EquipScreen>() : nullptr;
    if (page != nullptr) {
        // Hidden before the set-up rather than after it, because the set-up runs as a routine and
        // the page would otherwise be visible meanwhile.
        copy->SetActive(false);
        co_yield page->SetupRoutineHosted(this, 1);
    }
    memberPanel_ = page;
}

// The member slot picker sits with the lists; a prefab without one leaves the member select refusing.
eng::Routine ShopScreen::CreateSlotPanel() {
    co_yield LoadPrefab(kSlotPickerKey);
    MemberSlotPicker* picker =
        CopyNamedPrefabPart<MemberSlotPicker>(kPrefabGroup, kSlotPickerKey, listParent.get());
    if (picker == nullptr)
        co_return;
    co_yield picker->Initialize();
    // The picker stays active for its own set-up and is hidden afterwards. slotPanel_ is assigned
    // last, so other code sees either no picker or a finished one.
    picker->gameObject()->SetActive(false);
    slotPanel_ = picker;
}

template <class T>
T* ShopScreen::CreatePopup(const char* key) {
    T* panel = CopyNamedPrefabPart<T>(kPrefabGroup, key, gameObject());
    // The popup's code elsewhere relies on the pointer without checking, so a missing part stops
    // the set-up here. A temporary T is made just to name the type in the message.
    if (panel == nullptr)
        throw eng::NullReferenceException(std::string("ShopScreen: the prefab ") + kPrefabGroup + "/" + key +
                                          " has no " + T().TypeName());
    return panel;
}

void ShopScreen::BuildStateMachine() {
    // Idle has no update step. The two lists share UpdateList, since listPanel_ already points to
    // the right one, and the member select is the one state with an exit step, which takes its
    // slot picker down.
    states_.AddState(kIdle, [this] { EnterIdle(); });
    states_.AddState(
        kCommand, [this] { EnterCommand(); }, [this] { UpdateCommand(); });
    states_.AddState(
        kBuyList, [this] { EnterBuyList(); }, [this] { UpdateList(); });
    states_.AddState(
        kMemberSelect, [this] { EnterMemberSelect(); }, [this] { UpdateMemberSelect(); },
        [this] { ExitMemberSelect(); });
    states_.AddState(
        kSellList, [this] { EnterSellList(); }, [this] { UpdateList(); });
    states_.AddState(
        kMemberPanel, [this] { EnterMemberPanel(); }, [this] { UpdateMemberPanel(); });
    states_.AddState(
        kReplaceConfirm, [this] { EnterReplaceConfirm(); }, [this] { UpdateReplaceConfirm(); });
    states_.AddState(
        kBuyCount, [this] { EnterBuyCount(); }, [this] { UpdateBuyCount(); });
    states_.AddState(
        kSinglePurchase, [this] { EnterSinglePurchase(); }, [this] { UpdateSinglePurchase(); });
    states_.AddState(
        kSellCount, [this] { EnterSellCount(); }, [this] { UpdateSellCount(); });
}

// --- life cycle --------------------------------------------------------------------------------------

void ShopScreen::Open(const std::string& caption, std::vector<RecordHolder> entries) {
    gameObject()->SetActive(true);
    entries_ = std::move(entries);
    caption_ = caption;
    // The shop type is derived from the entries, so they have to be stored first. The panels are
    // then selected by that type.
    shopType_ = ShopRules::GetLineupCategory(entries_);
    members_ = BuildMemberList();
    SelectCommandPanel(shopType_);
    SelectListPanel(shopType_);
    isOpen_ = true;
    // Makes the members slide in on the first list shown in this visit. Whichever of the command
    // and buy list states is entered first uses it up and clears it.
    firstShow_ = true;
    if (CommandPanel* panel = commandPanel_.get()) {
        panel->RefreshCommands(true);
        panel->SetDescription(entries_.empty() ? std::string() : entries_.front().GetDescription());
    }
    // A visit starts in the buy list, not at the commands. The state itself is entered by the next
    // UpdateScreen, after the panels have been chosen here.
    requestedState_ = kBuyList;
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Shop: '{}' opened, shop type {}, {} goods, money {}", caption_,
                                      shopType_, entries_.size(), UserDataManager::Instance().GetMoney()));
    // Applied to all registered lists, the sell list included, so each visit starts with the
    // parameter text preferred whatever the player toggled last time.
    for (const auto& [key, panel] : listPanels_)
        if (panel)
            panel->EnableParameterText();
}

void ShopScreen::Close() {
    gameObject()->SetActive(false);
    isOpen_ = false;
    firstShow_ = false;
    HidePopups();
    HideSlotPanel();
    if (CommandPanel* panel = commandPanel_.get())
        panel->gameObject()->SetActive(false);
    if (ShopListPanel* panel = listPanel_.get())
        panel->gameObject()->SetActive(false);
    // The change is made at once instead of being requested, and the request is then set to match;
    // a leftover request would otherwise move the screen out of idle on the next update. Before
    // the set-up has finished there is no current state, and the step is skipped.
    if (states_.HasCurrentState())
        states_.ChangeState(kIdle);
    requestedState_ = kIdle;
}

void ShopScreen::UpdateScreen() {
    if (!states_.HasCurrentState())
        return;
    states_.Update();
    // A request made during the update takes effect in the same call. A request made while
    // entering a state waits for the next call, after that state's update has run once, so update
    // steps must cope with an entry that was refused. Requesting the current state does not enter
    // it again.
    if (requestedState_ != states_.CurrentKey())
        states_.ChangeState(requestedState_);
}

std::vector<std::shared_ptr<OwnedCharacter>> ShopScreen::BuildMemberList() {
    const UserDataManager& user = UserDataManager::Instance();
    if (!items::EquipmentRules::UsesMemberOrder())
        return user.GetPartyCharacters();
    std::vector<std::shared_ptr<OwnedCharacter>> members;
    const MemberFilterHook* check = ServiceHub::Instance().Hook<MemberFilterHook>();
    // The number of owned characters is the upper limit for the positions tried. Positions that
    // give no character are skipped, so the result can be shorter; without a filter hook everyone
    // found is listed.
    const auto owned = static_cast<std::int32_t>(user.GetCharacters(true).size());
    for (std::int32_t i = 0; i < owned; ++i) {
        std::shared_ptr<OwnedCharacter> character = user.GetPartyCharacterAt(i);
        if (character != nullptr && (check == nullptr || check->ShowsMember(character.get())))
            members.push_back(std::move(character));
    }
    return members;
}

void ShopScreen::SelectCommandPanel(std::int32_t key) {
    ShowOnlyPanel(commandPanels_, key, commandPanel_);
}

void ShopScreen::SelectListPanel(std::int32_t key) {
    ShowOnlyPanel(listPanels_, key, listPanel_);
}

// --- key guides --------------------------------------------------------------------------------------

void ShopScreen::SetKeyGuide(std::vector<MessageRequest> requests) {
    if (KeyGuideBar* bar = keyGuide.get())
        bar->SetEntries(std::move(requests));
}

eng::GameObject* ShopScreen::GetKeyGuideObject() const {
    const KeyGuideBar* bar = keyGuide.get();
    return bar != nullptr ? bar->gameObject() : nullptr;
}

void ShopScreen::SetTradeKeyGuide(bool withExtra) {
    std::vector<MessageRequest> requests;
    // The list's describe callback supplies this flag for the selected row, so the toggle and page
    // hints come and go as the cursor moves.
    if (withExtra) {
        requests.push_back(ShopGuide(kGuideParameter, {&InputAction::Option2}));
        requests.push_back(ShopGuide(kGuidePage, {&InputAction::PageUp, &InputAction::PageDown}));
    }
    requests.push_back(ShopGuide(kGuideMove, {&InputAction::Up, &InputAction::Down}));
    requests.push_back(ShopGuide(kGuideDecide, {&InputAction::Decide}));
    requests.push_back(ShopGuide(kGuideBack, {&InputAction::Cancel}));
    SetKeyGuide(std::move(requests));
}

void ShopScreen::SetListKeyGuide() {
    SetKeyGuide({ShopGuide(kGuideMove, {&InputAction::Up, &InputAction::Down}),
                 ShopGuide(kGuideDecide, {&InputAction::Decide}),
                 ShopGuide(kGuideBack, {&InputAction::Cancel})});
}

void ShopScreen::SetChoiceKeyGuide() {
    SetKeyGuide({ShopGuide(kGuideMove, {&InputAction::Left, &InputAction::Right}),
                 ShopGuide(kGuideDecide, {&InputAction::Decide}),
                 ShopGuide(kGuideBack, {&InputAction::Cancel})});
}

void ShopScreen::SetConfirmKeyGuide() {
    SetKeyGuide(
        {ShopGuide(kGuideDecide, {&InputAction::Decide}), ShopGuide(kGuideBack, {&InputAction::Cancel})});
}

void ShopScreen::SetMemberKeyGuide() {
    SetKeyGuide(
        {ShopGuide(kGuideMove,
                   {&InputAction::Up, &InputAction::Down, &InputAction::Left, &InputAction::Right}, 1),
         ShopGuide(kGuideDecide, {&InputAction::Decide}), ShopGuide(kGuideBack, {&InputAction::Cancel})});
}

void ShopScreen::SetKeyGuideForType(std::int32_t type) {
    // A type not named here leaves the guide as it was.
    if (type == 1 || type == 2 || type == 3 || type == 8)
        SetTradeKeyGuide(false);
    else if (type == 4)
        SetListKeyGuide();
}

// --- common steps ------------------------------------------------------------------------------------

void ShopScreen::RowsOff() {
    if (CommandPanel* panel = commandPanel_.get())
        panel->SetRowsClickable(0);
}

// The popups are attached under this root when they open, so hiding it takes an open popup out of
// sight without closing it.
void ShopScreen::SetPopupRootShown(bool shown) {
    if (CommandPanel* panel = commandPanel_.get(); panel != nullptr && panel->view)
        UiExtensions::SetObjectActive(panel->view->popupRoot.get(), shown);
}

// Reads the money afresh. It is called when a state is entered, so a purchase made in a popup
// shows in the total once the list comes back.
void ShopScreen::ShowCaptionAndMoney() {
    if (CommandPanel* panel = commandPanel_.get()) {
        panel->SetCaption(caption_);
        panel->SetMoney(UserDataManager::Instance().GetMoney());
    }
}

void ShopScreen::SetDescriptionShown(bool shown) {
    if (CommandPanel* panel = commandPanel_.get())
        panel->SetDescriptionVisible(shown);
}

void ShopScreen::Attach(eng::MonoBehaviour* panel) {
    CommandPanel* commands = commandPanel_.get();
    if (commands == nullptr || !commands->view || !commands->view->popupRoot)
        return;
    // The popups are made once under the screen, but the popup root belongs to the command panel
    // of the current shop type. They are therefore moved each time they open.
    panel->transform()->SetParent(commands->view->popupRoot->transform(), true);
}

void ShopScreen::HideMemberPanel() {
    if (options::EquipScreen* page = memberPanel_.get())
        page->gameObject()->SetActive(false);
}

void ShopScreen::HidePopups() {
    for (QuantityPicker* picker : {quantityPanel_.get(), singlePanel_.get()})
        if (picker != nullptr)
            picker->Hide();
    if (TwoOptionPanel* confirm = confirmPanel_.get())
        confirm->Hide();
}

void ShopScreen::HideSlotPanel() {
    if (MemberSlotPicker* picker = slotPanel_.get())
        picker->gameObject()->SetActive(false);
}

// Under variant rule C the single purchase is reached through the member select, so cancel steps
// back there. Otherwise it opens straight from the buy list and returns to it.
std::int32_t ShopScreen::SinglePurchaseReturnState() {
    return ConfigManager::IsVariantRuleC() ? kMemberSelect : kBuyList;
}

// --- states ------------------------------------------------------------------------------------------

void ShopScreen::EnterIdle() {
    if (ShopListPanel* panel = listPanel_.get())
        panel->gameObject()->SetActive(false);
    if (CommandPanel* panel = commandPanel_.get())
        panel->gameObject()->SetActive(false);
    HidePopups();
    HideSlotPanel();
}

void ShopScreen::EnterCommand() {
    SetListKeyGuide();
    // With id 0 and the cursor kept, the list falls back to row 0 when no entry has that id, so
    // coming back to the commands forgets the earlier selection.
    selectedId_ = 0;
    SetPopupRootShown(false);
    HideMemberPanel();
    // The offer is shown behind the commands even when the player comes from the sell list.
    SelectListPanel(shopType_);
    if (CommandPanel* panel = commandPanel_.get()) {
        panel->SetRowsClickable(1);
        panel->RefreshCommands(false);
        ShowCaptionAndMoney();
        SetDescriptionShown(true);
        panel->FocusCommand(0);
    }
    if (ShopListPanel* panel = listPanel_.get()) {
        // The list is shown for viewing only: no activation and no handlers, so a row can report
        // nothing while the commands have the input.
        panel->ShowBuy(shopType_, entries_, members_, UserDataManager::Instance().GetMoney(), true, false,
                       firstShow_, selectedId_, nullptr, nullptr, nullptr, nullptr);
        panel->SetRowsInputValue(0);
        panel->ClearPreview();
        panel->ResetCursor(false);
        // Must follow ShowBuy, which turns refreshing on. It also stops the refresh that would
        // come at the end of a member slide and select a row behind the commands.
        panel->setRefreshEnabled(false);
    }
    if (CommandPanel* panel = commandPanel_.get())
        panel->SetDescription(std::string());
    firstShow_ = false;
}

void ShopScreen::UpdateCommand() {
    if (CommandPanel* panel = commandPanel_.get())
        panel->UpdateCommands();
    // Wheel only, so the offer can be scrolled while the direction keys belong to the commands.
    if (ShopListPanel* panel = listPanel_.get())
        panel->UpdateInput(true);
    if (ShopPressed(InputAction::Cancel)) {
        PlaySe(kCancelSound);
        Leave();
    }
}

void ShopScreen::EnterBuyList() {
    SetKeyGuideForType(shopType_);
    // Built again on each entry, so the preview follows changes in the party made since the last
    // one, for instance after the member page.
    members_ = BuildMemberList();
    SetPopupRootShown(false);
    HideMemberPanel();
    SelectListPanel(shopType_);
    HideSlotPanel();
    RowsOff();
    if (CommandPanel* panel = commandPanel_.get())
        panel->FocusCommand(CommandRow::kBuy);
    ShowCaptionAndMoney();
    if (ShopListPanel* panel = listPanel_.get()) {
        panel->SetRowsInputValue(1);
        panel->ParkCursor(false);
        // On the first show of a visit in a type 2 shop the slide is on, and the list waits for
        // the members to arrive. On later entries it is off, and the list takes input at once with
        // its cursor back on selectedId_, as after a purchase or a cancelled count.
        panel->ShowBuy(
            shopType_, entries_, members_, UserDataManager::Instance().GetMoney(), true, true, firstShow_,
            selectedId_, [this](std::int32_t id) { OnBuyListDecide(id); },
            [this](const std::string& text, bool withExtra) { ShowTextAndGuide(text, withExtra); },
            [this] { ReturnToCommand(); }, [this](const std::string& text) { ShowText(text); });
    }
    firstShow_ = false;
}

void ShopScreen::EnterSellList() {
    SetTradeKeyGuide(false);
    members_ = BuildMemberList();
    SetPopupRootShown(false);
    HideMemberPanel();
    SelectListPanel(kSellListKey);
    RowsOff();
    if (CommandPanel* panel = commandPanel_.get())
        panel->FocusCommand(CommandRow::kSell);
    ShowCaptionAndMoney();
    SetDescriptionShown(true);
    // A snapshot for this entry. A sold-out item drops out when the state is entered again after
    // the sale, because only items with a count above 0 are taken.
    sellList_ = SellableItems();
    if (ShopListPanel* panel = listPanel_.get()) {
        panel->SetRowsInputValue(1);
        panel->ParkCursor(false);
        panel->ShowSell(
            sellList_, true, true, selectedId_, [this](std::int32_t id) { OnSellListDecide(id); },
            [this](const std::string& text, bool withExtra) { ShowTextAndGuide(text, withExtra); },
            [this] { ReturnToCommand(); }, [this](const std::string& text) { ShowText(text); });
    }
    // An empty list has no row to describe, so the text left by the previous state is cleared
    // here.
    if (sellList_.empty())
        ShowText(std::string());
}

void ShopScreen::UpdateList() {
    if (ShopListPanel* panel = listPanel_.get())
        panel->UpdateInput(false);
    // Runs for both lists, but the logging itself returns unless the buy list is the current
    // state.
    LogPreview();
}

// One line each time the members' preview of the selected article changes: who gains and who loses by it.
void ShopScreen::LogPreview() {
    ShopListPanel* panel = listPanel_.get();
    ShopItemList* list = panel != nullptr ? panel->list.get() : nullptr;
    if (list == nullptr || state() != kBuyList)
        return;
    std::string shown;
    std::string better;
    std::string worse;
    for (const auto& ref : list->memberRows()) {
        const EquipPreviewRow* row = ref.get();
        // Passes over hidden rows and rows without a character, such as those left from a longer
        // member list.
        if (row == nullptr || !row->gameObject()->activeSelf() || row->character() == nullptr || !row->view)
            continue;
        const auto add = [&row](std::string& names) {
            names += (names.empty() ? "" : ", ") + row->character()->GetName();
        };
        add(shown);
        if (ObjectShown(row->view->betterMark.get()))
            add(better);
        if (ObjectShown(row->view->worseMark.get()))
            add(worse);
    }
    std::string preview;
    if (!shown.empty() && list->ShownRowCount() > 0) {
        const ShopItemRow* selected = nullptr;
        // The cast turns a negative index into a very large one, so this single comparison rejects
        // both ends of the range.
        if (const auto at = static_cast<std::size_t>(list->CursorIndex()); at < list->itemRows().size())
            selected = list->itemRows()[at].get();
        const RecordHolder* entry = nullptr;
        for (const RecordHolder& candidate : entries_)
            if (selected != nullptr && candidate.GetRecordId() == selected->id())
                entry = &candidate;
        // With members Ann and Bo shown and only Ann gaining from a sword, the text reads "Sword
        // for Ann, Bo: better for Ann, worse for none".
        preview =
            fmt::format("{} for {}: better for {}, worse for {}", entry != nullptr ? entry->GetName() : "?",
                        shown, better.empty() ? "none" : better, worse.empty() ? "none" : worse);
    }
    if (preview == loggedPreview_)
        return;
    // An empty preview is remembered too, though not written, so the same article is logged again
    // when its preview comes back after an empty one.
    loggedPreview_ = preview;
    if (!preview.empty())
        Log::Instance().Write(LogLevel::General, "Shop: the members' preview of " + preview);
}

void ShopScreen::EnterMemberSelect() {
    SetMemberKeyGuide();
    members_ = BuildMemberList();
    RowsOff();
    SetPopupRootShown(false);
    SetDescriptionShown(true);
    if (ShopListPanel* panel = listPanel_.get())
        panel->gameObject()->SetActive(false);
    HideMemberPanel();
    const RecordHolder* entry = SelectedEntry();
    MemberSlotPicker* picker = slotPanel_.get();
    // Without the article, its ability or a picker there is nothing to choose: refused, back to the list.
    if (entry == nullptr || picker == nullptr ||
        RecordLookup::Find<AbilityRecord>(entry->GetTargetId()) == nullptr) {
        PlaySe(kBuzzerSound);
        requestedState_ = kBuyList;
        return;
    }
    picker->gameObject()->SetActive(true);
    // The picker is handed a pointer into entries_, which holds until Open replaces that vector.
    // Its callbacks only store a request or show text, so the state is left through UpdateScreen
    // as usual.
    picker->Setup(
        entry, members_, [this] { OnMemberChosen(); }, [this](const std::string& text) { ShowText(text); },
        [this] { OnMemberSelectCancel(); });
    picker->ShowCursor(false);
    LogMemberSelect(*entry);
}

// One line for the member select: each member's block and what its caption says (empty: the member may take
// the ability).
void ShopScreen::LogMemberSelect(const RecordHolder& entry) const {
    const MemberSlotPicker* picker = slotPanel_.get();
    std::string blocks;
    // Group i shows member i, so the loop stops at the shorter of the two. The picker is used
    // unchecked because EnterMemberSelect has already refused a missing one.
    for (std::size_t i = 0; i < picker->groups.size() && i < members_.size(); ++i) {
        const MemberSlotGroup* group = picker->groups[i].get();
        const LabelPair* labels = group != nullptr ? group->labels.get() : nullptr;
        if (members_[i] == nullptr || labels == nullptr || !labels->second)
            continue;
        const std::string caption = labels->second->text();
        blocks += fmt::format("{}{} ({})", blocks.empty() ? "" : ", ", members_[i]->GetName(),
                              group->available() ? "may take it" : caption);
    }
    Log::Instance().Write(LogLevel::General, fmt::format("Shop: the member select of {}: {}", entry.GetName(),
                                                         blocks.empty() ? "no members" : blocks));
}

void ShopScreen::UpdateMemberSelect() {
    if (MemberSlotPicker* picker = slotPanel_.get())
        picker->Tick();
}

// Hides the picker and removes its click handlers but keeps its choice: the replacement question
// and the purchase still read the record, member and slot from it.
void ShopScreen::ExitMemberSelect() {
    HideSlotPanel();
    if (MemberSlotPicker* picker = slotPanel_.get())
        picker->ClearEntryClicks();
}

void ShopScreen::EnterMemberPanel() {
    RowsOff();
    if (CommandPanel* panel = commandPanel_.get()) {
        panel->SetPlaceholderVisible(false);
        panel->FocusCommand(CommandRow::kMembers);
    }
    ShowCaptionAndMoney();
    SetDescriptionShown(false);
    if (ShopListPanel* panel = listPanel_.get()) {
        panel->SetRowsInputValue(1);
        panel->gameObject()->SetActive(false);
    }
    options::EquipScreen* page = memberPanel_.get();
    if (page == nullptr)
        return;
    const std::vector<std::shared_ptr<OwnedCharacter>> owned =
        UserDataManager::Instance().GetCharacters(true);
    // The page opens on the first owned character, or is given null when there is none.
    page->SetMember(options::EquipScreen::CreateMemberArgs(owned.empty() ? nullptr : owned.front(), 0, 0));
    page->RefreshSlotPanel();
    page->SetShown(true);
    // The page raises `left` when the player leaves it; one handler, however often the page is entered.
    if (memberLeftToken_ >= 0)
        page->RemoveLeftHandler(memberLeftToken_);
    // The handler only requests the command state, and entering that state is what hides the page.
    memberLeftToken_ = page->AddLeftHandler([this](const auto&) {
        Log::Instance().Write(LogLevel::General, "Shop: the member page was left");
        ReturnToCommand();
    });
    Log::Instance().Write(LogLevel::General, "Shop: the member page opened");
}

void ShopScreen::UpdateMemberPanel() {
    if (options::EquipScreen* page = memberPanel_.get())
        page->Tick();
}

// The popup over the commands; a selection the list no longer holds is refused and the list comes back.
bool ShopScreen::OpenPopup(bool found, std::int32_t listState, QuantityPicker* picker) {
    HidePopups();
    if (!found) {
        PlaySe(kBuzzerSound);
        requestedState_ = listState;
        return false;
    }
    RowsOff();
    SetPopupRootShown(true);
    ShowCaptionAndMoney();
    Attach(picker);
    return true;
}

std::function<void(std::int32_t)> ShopScreen::BuyHandler(const RecordHolder& entry) {
    // The entry is captured as a copy, so the handler does not depend on entries_ staying
    // unchanged while the picker is open.
    return [this, entry](std::int32_t count) {
        // A refused purchase changes no state: the picker stays open and neither the log nor the
        // sound reports a trade.
        if (!ShopRules::Buy(&entry, count))
            return;
        LogTrade("bought", entry.GetName(), count);
        PlaySe(kTradeSound);
        requestedState_ = kBuyList;
    };
}

// The picker's input; cancel hides it and goes back to the list.
void ShopScreen::UpdatePicker(QuantityPicker* picker, bool handleMoves, std::int32_t listState) {
    picker->UpdateInput(handleMoves);
    // Checked after the picker's own input. If a confirmation and a cancel fall in the same frame,
    // the state requested by the cancel is the one that stands.
    if (ShopPressed(InputAction::Cancel)) {
        PlaySe(kCancelSound);
        picker->Hide();
        requestedState_ = listState;
    }
}

void ShopScreen::EnterBuyCount() {
    SetChoiceKeyGuide();
    const RecordHolder* entry = SelectedEntry();
    QuantityPicker* picker = quantityPanel_.get();
    if (!OpenPopup(entry != nullptr, kBuyList, picker))
        return;
    // Stays 0 when no held item has the entry's id; otherwise the count of the first match is
    // used.
    std::int32_t owned = 0;
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetItemId() == entry->GetRecordId()) {
            owned = item->GetCount();
            break;
        }
    picker->Setup(entry->GetName(), entry->GetUnitPrice(), ShopQuantityLimits::MaxBuyCount(*entry), 0,
                  kBuyCountPlace, false, BuyHandler(*entry), false, owned,
                  ConfigManager::GetMasterConstantB());
}

void ShopScreen::UpdateBuyCount() {
    UpdatePicker(quantityPanel_.get(), true, kBuyList);
}

void ShopScreen::EnterSellCount() {
    SetChoiceKeyGuide();
    // Looked up anew instead of being taken from the list's snapshot, so an item whose count has
    // dropped to 0 since then is refused here.
    const std::shared_ptr<OwnedItem> item = SelectedItem();
    QuantityPicker* picker = quantityPanel_.get();
    if (!OpenPopup(item != nullptr, kSellList, picker))
        return;
    picker->Setup(
        item->GetDisplayName(), item->GetStatG(), ShopQuantityLimits::MaxSellCount(*item), 0, kSellCountPlace,
        true,
        [this, item](std::int32_t count) {
            if (!ShopRules::Sell(item.get(), count))
                return;
            LogTrade("sold", item->GetDisplayName(), count);
            PlaySe(kTradeSound);
            requestedState_ = kSellList;
        },
        false, 0, 0);
}

void ShopScreen::UpdateSellCount() {
    UpdatePicker(quantityPanel_.get(), true, kSellList);
}

void ShopScreen::EnterReplaceConfirm() {
    SetChoiceKeyGuide();
    HidePopups();
    RowsOff();
    SetPopupRootShown(false);
    SetDescriptionShown(true);
    if (ShopListPanel* panel = listPanel_.get())
        panel->gameObject()->SetActive(false);
    HideMemberPanel();
    const RecordHolder* entry = SelectedEntry();
    MemberSlotPicker* picker = slotPanel_.get();
    if (entry == nullptr || picker == nullptr) {
        PlaySe(kBuzzerSound);
        requestedState_ = kBuyList;
        return;
    }
    // Leaving the member select hid the picker, so it is shown again behind the question. Its
    // recordId still names what the chosen slot holds.
    picker->gameObject()->SetActive(true);
    const std::int32_t held = picker->recordId;
    PlaySe(kDecideSound);
    // An empty slot replaces nothing: no question.
    if (held == 0) {
        requestedState_ = kSinglePurchase;
        return;
    }
    // A held id without a record, or a missing message table, gives an empty name; the question is
    // still asked.
    TwoOptionPanel* confirm = confirmPanel_.get();
    SetPopupRootShown(true);
    ShowCaptionAndMoney();
    const ContentRecord* heldItem = RecordLookup::Find<ContentRecord>(held);
    const std::string heldName = heldItem != nullptr && MessageTable::HasInstance()
                                     ? MessageTable::Instance()->Get(heldItem->GetString(0), true)
                                     : std::string();
    Attach(confirm);
    confirm->gameObject()->SetActive(true);
    confirm->Setup(
        heldName, entry->GetName(), [this] { OnReplaceYes(); }, [this] { OnReplaceNo(); });
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Shop: replace {} with {}?", heldName, entry->GetName()));
}

void ShopScreen::UpdateReplaceConfirm() {
    TwoOptionPanel* confirm = confirmPanel_.get();
    if (confirm == nullptr)
        return;
    confirm->UpdateInput();
    if (ShopPressed(InputAction::Cancel)) {
        confirm->Hide();
        PlaySe(kCancelSound);
        // Cancel leads to the same place as answering no: back to choosing a slot, not to the buy
        // list.
        requestedState_ = kMemberSelect;
    }
}

void ShopScreen::EnterSinglePurchase() {
    SetConfirmKeyGuide();
    const RecordHolder* entry = SelectedEntry();
    // The footer shows the ability's column 2; without the ability there is nothing to sell.
    const AbilityRecord* detail =
        entry != nullptr ? RecordLookup::Find<AbilityRecord>(entry->GetTargetId()) : nullptr;
    QuantityPicker* picker = singlePanel_.get();
    if (!OpenPopup(detail != nullptr, kBuyList, picker))
        return;
    if (CommandPanel* panel = commandPanel_.get())
        panel->MoveMarker(true);
    // The maximum is 1, as this popup confirms a single article instead of asking for a count.
    picker->Setup(entry->GetName(), entry->GetUnitPrice(), 1, detail->GetInt(kSingleFooterColumn),
                  kSinglePlace, false, SingleHandler(*entry), true, 0, 0);
    picker->SetCaption(true);
}

// Under the per-member rule the article goes into the slot chosen in the member select; else it is bought
// as any article is.
std::function<void(std::int32_t)> ShopScreen::SingleHandler(const RecordHolder& entry) {
    if (!ConfigManager::IsVariantRuleC())
        return BuyHandler(entry);
    // The count passed by the picker is ignored. The slot picker's memberId and quantity say who
    // receives the article and where; quantity holds the slot number here.
    return [this, entry](std::int32_t) {
        const MemberSlotPicker* picker = slotPanel_.get();
        if (picker == nullptr || !ShopRules::BuyForMember(&entry, picker->memberId, picker->quantity))
            return;
        // The id as text stands in for the name in the log when the buyer is not in the current
        // member list.
        std::string member = std::to_string(picker->memberId);
        for (const auto& character : members_)
            if (character != nullptr && character->GetId() == picker->memberId)
                member = character->GetName();
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Shop: bought {} for {}, slot {}, money {}", entry.GetName(),
                                          member, picker->quantity, UserDataManager::Instance().GetMoney()));
        PlaySe(kTradeSound);
        requestedState_ = kBuyList;
    };
}

void ShopScreen::UpdateSinglePurchase() {
    // The picker's move input is off because the count is fixed at 1, which leaves confirming and
    // cancelling.
    UpdatePicker(singlePanel_.get(), false, SinglePurchaseReturnState());
}

// --- callbacks ---------------------------------------------------------------------------------------

void ShopScreen::OnCommand(std::int32_t kind) {
    // The request is written during UpdateCommand, so the chosen state is entered in the same
    // UpdateScreen call. A kind without a case is ignored.
    switch (kind) {
        case CommandRow::kBuy:
            requestedState_ = kBuyList;
            break;
        case CommandRow::kSell:
            requestedState_ = kSellList;
            break;
        case CommandRow::kMembers:
            requestedState_ = kMemberPanel;
            break;
        case CommandRow::kLeave:
            Leave();
            break;
        default:
            break;
    }
}

void ShopScreen::LogTrade(const char* what, const std::string& name, std::int32_t count) {
    Log::Instance().Write(LogLevel::General, fmt::format("Shop: {} {} x {}, money {}", what, count, name,
                                                         UserDataManager::Instance().GetMoney()));
}

// Asks the owner to close the shop and does nothing to the screen itself. Without a requestClose
// handler the current state simply goes on.
void ShopScreen::Leave() {
    Log::Instance().Write(LogLevel::General, "Shop: the player leaves");
    if (requestClose)
        requestClose();
}

void ShopScreen::OnBuyListDecide(std::int32_t id) {
    // Has to be set before the lookup, which searches by it. A refused article therefore stays
    // selected as well.
    selectedId_ = id;
    const RecordHolder* entry = SelectedEntry();
    // A row whose entry is gone, or that cannot be bought now, is refused and the list stays.
    if (entry == nullptr || !ShopRules::CanBuyOne(*entry)) {
        PlaySe(kBuzzerSound);
        return;
    }
    PlaySe(kDecideSound);
    if (entry->GetRecordKind() == kAbilityKind) {
        // Under the per-member rule the ability goes into a slot the player chooses first.
        requestedState_ = ConfigManager::IsVariantRuleC() ? kMemberSelect : kSinglePurchase;
        return;
    }
    if (ShopListPanel* panel = listPanel_.get())
        panel->ParkCursor(true);
    requestedState_ = kBuyCount;
}

void ShopScreen::OnSellListDecide(std::int32_t id) {
    std::shared_ptr<OwnedItem> item;
    // Searches the snapshot the rows were filled from. Unlike buying, the id is stored only once
    // the sale is allowed, so a refused row leaves the earlier selection in place.
    for (const auto& owned : sellList_)
        if (owned != nullptr && owned->GetItemId() == id) {
            item = owned;
            break;
        }
    if (item == nullptr || !ShopRules::CanSell(*item)) {
        PlaySe(kBuzzerSound);
        return;
    }
    PlaySe(kDecideSound);
    selectedId_ = id;
    if (ShopListPanel* panel = listPanel_.get())
        panel->ParkCursor(true);
    requestedState_ = kSellCount;
}

void ShopScreen::OnMemberChosen() {
    if (MemberSlotPicker* picker = slotPanel_.get())
        picker->ShowCursor(true);
    // The question state decides what comes next: it asks when the slot holds something and goes
    // straight on to the purchase when the slot is empty.
    requestedState_ = kReplaceConfirm;
}

void ShopScreen::OnMemberSelectCancel() {
    PlaySe(kCancelSound);
    requestedState_ = kBuyList;
}

void ShopScreen::OnReplaceYes() {
    PlaySe(kDecideSound);
    // The question is not closed here; the purchase state hides the open popups before it shows
    // its own.
    requestedState_ = kSinglePurchase;
}

void ShopScreen::OnReplaceNo() {
    PlaySe(kCancelSound);
    // The question disappears because entering the member select hides the popup root it is
    // attached to.
    requestedState_ = kMemberSelect;
}

void ShopScreen::ShowTextAndGuide(const std::string& text, bool withExtra) {
    ShowText(text);
    SetTradeKeyGuide(withExtra);
}

void ShopScreen::ShowText(const std::string& text) {
    if (CommandPanel* panel = commandPanel_.get())
        panel->SetDescription(text);
}

void ShopScreen::ReturnToCommand() {
    requestedState_ = kCommand;
}

const RecordHolder* ShopScreen::SelectedEntry() const {
    // The first entry with the id wins. The pointer leads into entries_ and must not be kept past
    // the next Open; null means that no entry matches.
    for (const RecordHolder& entry : entries_)
        if (entry.GetRecordId() == selectedId_)
            return &entry;
    return nullptr;
}

std::shared_ptr<OwnedItem> ShopScreen::SelectedItem() const {
    // No null check is needed, because SellableItems has already dropped null items. The returned
    // shared pointer outlives the temporary list.
    for (const auto& item : SellableItems())
        if (item->GetItemId() == selectedId_)
            return item;
    return nullptr;
}

// Keeps the order of the user data and leaves out items with a count of 0, which is how a sold-out
// item disappears from the sell list.
std::vector<std::shared_ptr<OwnedItem>> ShopScreen::SellableItems() {
    std::vector<std::shared_ptr<OwnedItem>> items;
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetCount() > 0)
            items.push_back(item);
    return items;
}

}  // namespace game::title
