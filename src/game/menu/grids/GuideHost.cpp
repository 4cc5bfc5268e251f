/*
 * Runs the menu frame as a state machine whose keys are also page kinds: 0 is the command list,
 * and another kind can name a command row, a state and a chain in pages at once. InitRoutine
 * builds the states, the command column, the pages, the status panel and the key guide, in that
 * order and over several frames. Choosing a row only records requestedState_, which Tick applies
 * once the current state's update is over. Open and OpenAtPage show the frame; Close raises the
 * closed handlers, hides it and goes back to state 0.
 */
#include "game/menu/grids/GuideHost.h"
#include "game/menu/grids/MenuSidePanel.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/menu/grids/MenuTopPanel.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/options/EquipScreen.h"
#include "game/menu/options/GuideHostParts.h"
#include "game/menu/options/OptionsPage.h"
#include "game/menu/owned/FocusChain.h"
#include "game/menu/owned/IHostedPage.h"
#include "game/menu/owned/ItemMenuScreen.h"
#include "game/menu/owned/SaveScreen.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/OptionListPanel.h"

namespace game {

GuideHost::GuideHost() {
    // A bare state 0, so the machine has a state to enter before InitStateMachine puts in the full
    // set.
    states_->AddState(0);
}

GuideHost::~GuideHost() = default;

// Closed and cancel handlers draw their tokens from the same counter, so a token is never shared
// between the two lists: a closed handler given n is followed by a cancel handler given n + 1.
// Removing a token that is not in the list does nothing.
int GuideHost::AddClosedHandler(Handler handler) {
    closedHandlers_.emplace_back(nextToken_, std::move(handler));
    return nextToken_++;
}

void GuideHost::RemoveClosedHandler(int token) {
    std::erase_if(closedHandlers_, [token](const auto& h) { return h.first == token; });
}

int GuideHost::AddCancelHandler(Handler handler) {
    cancelHandlers_.emplace_back(nextToken_, std::move(handler));
    return nextToken_++;
}

void GuideHost::RemoveCancelHandler(int token) {
    std::erase_if(cancelHandlers_, [token](const auto& h) { return h.first == token; });
}

void GuideHost::Raise(const std::vector<std::pair<int, Handler>>& handlers) {
    // A copy: a handler may add or remove handlers.
    const std::vector<std::pair<int, Handler>> copy = handlers;
    // Because of the copy, a handler removed by an earlier one is still called in this round, and
    // one added now waits for the next. Empty handlers are skipped.
    for (const auto& [token, handler] : copy)
        if (handler)
            handler();
}

void GuideHost::AddState(int page, Callbacks enter, Callbacks update, Callbacks exit) {
    states_->AddState(page, std::move(enter), std::move(update), std::move(exit));
}

void GuideHost::SetKeyGuide(std::vector<MessageRequest> requests) {
    if (keyGuide)
        keyGuide->SetEntries(std::move(requests));
}

eng::GameObject* GuideHost::GetKeyGuideObject() const {
    return keyGuide ? keyGuide->gameObject() : nullptr;
}

void GuideHost::AttachGuide() {
    if (!keyGuide || !layout || !layout->guideSlot)
        return;
    // Puts the bar back under its own slot, wherever it was parented before; the offset is then
    // zeroed so that it sits exactly on the slot.
    keyGuide->transform()->SetParent(layout->guideSlot->transform(), false);
    if (auto* rect = dynamic_cast<eng::RectTransform*>(keyGuide->transform()))
        UiExtensions::SetAnchoredPosition(rect, 0.0f, 0.0f);
}

void GuideHost::SetPartsVisible(bool visible) {
    if (!layout)
        return;
    for (const auto& part : layout->parts)
        UiExtensions::SetComponentActive(part.get(), visible);
}

void GuideHost::SetFlag(bool flag) {
    if (commandList)
        commandList->SetRowsFlag(flag);
}

void GuideHost::Open(bool openerCommand) {
    if (layout)
        UiExtensions::SetObjectActive(layout->openHidden.get(), false);
    // Kept so that RestoreCommandList can apply the same row rules later.
    openerCommand_ = openerCommand;
    UiExtensions::SetComponentActive(this, true);
    if (commandList) {
        commandList->SetRowsFlag(true);
        commandList->EnableByRules(openerCommand);
        commandList->ResetCursor();
    }
    SetLocationCaption();
    // State 0 is entered before open_ is set, so the command list shown by an opening is not
    // logged. OpenAtPage sets open_ first, and its page is logged.
    ChangeState(0);
    requestedState_ = 0;
    if (auto it = pages.find(0); it != pages.end() && it->second)
        it->second->Activate(true);
    open_ = true;
    // Drops a callback left by an earlier OpenAtPage, so closing this opening does not run it.
    closeCallbackMode_ = false;
    closeCallback_ = nullptr;
    if (statusPanel)
        statusPanel->RefreshIcons();
}

void GuideHost::OpenAtPage(int page, Handler onClosed) {
    if (layout)
        UiExtensions::SetObjectActive(layout->openHidden.get(), false);
    closeCallback_ = std::move(onClosed);
    open_ = true;
    closeCallbackMode_ = true;
    UiExtensions::SetComponentActive(this, true);
    if (commandList) {
        // An opening at a single page leaves the rows flag off and passes false to the rules,
        // unlike Open, which turns the flag on and passes the opener's choice.
        commandList->SetRowsFlag(false);
        commandList->EnableByRules(false);
        commandList->ResetCursor();
    }
    SetLocationCaption();
    ChangeState(page);
    requestedState_ = page;
    if (auto it = pages.find(page); it != pages.end() && it->second)
        it->second->Activate(true);
    if (statusPanel)
        statusPanel->RefreshIcons();
}

// Switches a frame that is already showing: it neither activates the object nor sets open_.
void GuideHost::OpenPageWithArgument(std::shared_ptr<void> argument, std::int32_t value) {
    if (auto it = pages.find(kArgumentPage); it != pages.end() && it->second) {
        // The page receives its argument before the state change, since entering the state runs
        // ShowPage, which tells the chain that it has the focus.
        it->second->SetPage(1);
        it->second->EnterCurrent({std::move(argument), value, 1});
    }
    ChangeState(kArgumentPage);
    requestedState_ = kArgumentPage;
    // The other commands are disabled, leaving only this page's row to choose.
    if (commandList)
        commandList->EnableOnly(kArgumentPage);
}

void GuideHost::Close() {
    // The guide bar returns to its slot first, before the handlers run and the frame is hidden.
    AttachGuide();
    Raise(closedHandlers_);
    UiExtensions::SetComponentActive(this, false);
    open_ = false;
    if (quickSavePanel)
        quickSavePanel->Close();
    // The callback belongs to the one opening that gave it: it runs once.
    if (closeCallbackMode_ && closeCallback_) {
        // The callback is moved out and both members are cleared before the call, so a callback
        // that reaches Close again does not run a second time.
        Handler callback = std::move(closeCallback_);
        closeCallback_ = nullptr;
        closeCallbackMode_ = false;
        callback();
    }
    for (const auto& [page, group] : pages)
        if (group)
            group->Deactivate();
    // open_ is already false here, so the way back to the command list writes no log line. Setting
    // requestedState_ as well keeps the next Tick from returning to the page just left.
    if (states_->CurrentKey() != 0) {
        ChangeState(0);
        requestedState_ = 0;
    }
}

void GuideHost::Tick() {
    if (statusPanel)
        statusPanel->Tick();
    states_->Update();
    const bool closeInput =
        InputManager::HasInstance() &&
        InputManager::Instance()->IsInput(InputAction::Option1, InputManager::kAllDevices);
    // A frame without a quick save panel counts as finished with it.
    const bool quickSaveDone = !quickSavePanel || quickSavePanel->done();
    // The close input is judged after the state's update, so the pages are asked about their state
    // as this frame left it. While a page is busy or the quick save is not done, the input is
    // ignored.
    if (closeInput && AreAllPagesIdle() && quickSaveDone) {
        if (layout)
            UiExtensions::SetObjectActive(layout->openHidden.get(), true);
        // Registered cancel handlers replace the close: the frame then stays open until one of
        // them calls Close.
        if (!cancelHandlers_.empty())
            Raise(cancelHandlers_);
        else
            Close();
        PlaySe(CommonSe::Cancel);
    }
    // Requests made during this Tick are applied last, and only one change is made however many
    // were written: the last one counts. The new state gets its first update on a later Tick.
    if (states_->CurrentKey() != requestedState_)
        ChangeState(requestedState_);
}

// Undoes ShowOnlyCommand11: the rows flag is on again and the rules run with the value given to
// Open.
void GuideHost::RestoreCommandList() {
    if (!commandList)
        return;
    commandList->SetRowsFlag(true);
    commandList->EnableByRules(openerCommand_);
}

void GuideHost::ShowOnlyCommand11() {
    if (!commandList)
        return;
    commandList->SetRowsFlag(false);
    commandList->EnableOnly(kOnlyCommand);
    commandList->Select(kOnlyCommand);
}

bool GuideHost::AreAllPagesIdle() const {
    // Asks every stored page, not just the one on show. An empty map and null chains count as
    // idle, so the close input also works before pages exist.
    return std::all_of(pages.begin(), pages.end(),
                       [](const auto& page) { return !page.second || page.second->IsCurrentReady(); });
}

void GuideHost::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void GuideHost::OnDestroy() {
    // The column's handlers and the state callbacks capture this object, so both are let go along
    // with the frame.
    ReleaseCommandList();
    states_->ClearStates();
    closedHandlers_.clear();
    cancelHandlers_.clear();
}

void GuideHost::ChangeState(int page) {
    states_->ChangeState(page);
}

void GuideHost::SetLocationCaption() {
    if (layout && MessageTable::HasInstance())
        layout->SetCaption(UserDataManager::Instance().BuildLocationCaption());
}

// --- states and pages ---------------------------------------------------------------------------------

namespace {
// The caption of each entry kind's command row.
std::string CommandCaption(int kind) {
    // A kind without a case gets an empty caption, as do all kinds while there is no message
    // table; CreateCommandList still adds the row. Kinds 11 and 12 share the caption of the member
    // settings page.
    const char* key = nullptr;
    switch (kind) {
        case GuideHost::kItemsPage:
            key = "menu.command.items";
            break;
        case GuideHost::kStatusMode:
            key = "menu.command.status";
            break;
        case GuideHost::kOptionsPage:
            key = "menu.command.options";
            break;
        case GuideHost::kQuickSavePage:
            key = "menu.command.quick_save";
            break;
        case GuideHost::kMemberSettingsPage:
        case 11:
        case 12:
            key = "menu.command.equip";
            break;
        case GuideHost::kMemberCommandPage:
            key = "menu.command.abilities";
            break;
        case GuideHost::kSavePage:
            key = "menu.command.save";
            break;
        case GuideHost::kCloseEntry:
            key = "menu.command.close";
            break;
        default:
            return std::string();
    }
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : std::string();
}
bool Pressed(const InputAction& action) {
    return InputManager::HasInstance() &&
           InputManager::Instance()->IsInput(action, InputManager::kAllDevices);
}
}  // namespace

eng::GameObject* GuideHost::CopyPrefab(const std::string& key, eng::GameObject* parent) {
    return CopyNamedPrefab(kPrefabGroup, key, parent);
}

template <class T>
T* GuideHost::CopyRequired(const std::string& key, eng::GameObject* parent) {
    // For prefabs the menu can't be built without: a missing prefab and a missing component both
    // throw, each with its own wording. CreateStatusPanel and CreateKeyGuideBar instead leave
    // their member null.
    eng::GameObject* copy = CopyPrefab(key, parent);
    T* part = copy != nullptr ? copy->GetComponent<T>() : nullptr;
    if (part == nullptr)
        throw eng::NullReferenceException("GuideHost: the menu prefab '" + key + "' " +
                                          (copy == nullptr ? "is missing" : "lacks its component"));
    return part;
}

std::vector<int> GuideHost::ReadEntrySet() const {
    std::vector<int> kinds;
    for (std::int32_t kind : ConfigManager::GetMenuEntryKinds())
        kinds.push_back(kind);
    return kinds;
}

eng::GameObject* GuideHost::PageParent() const {
    // Without a layout, or without a page parent in it, the pages go directly under the frame's
    // own object.
    return layout && layout->pageParent ? layout->pageParent.get() : gameObject();
}

void GuideHost::InitStateMachine() {
    states_->ClearStates();
    // A fresh machine replaces the constructor's, whose state 0 has no callbacks.
    states_ = std::make_unique<StateMachine<int>>();
    states_->AddState(
        0,
        [this] {
            ShowPage(0);
            if (commandList)
                commandList->SetRowsFlag(true);
        },
        [this] { UpdateTop(); });
    // Every kind up to kLastPage gets a state, whether or not the entry set offers it. Entering
    // one without a page makes ShowPage return false, and UpdatePage then does nothing.
    for (int kind = 1; kind <= kLastPage; ++kind) {
        if (kind == kQuickSavePage)
            states_->AddState(
                kind, [this] { EnterQuickSave(); }, [this] { UpdateQuickSave(); },
                [this] {
                    // Runs however the state is left, so the panel does not stay open behind
                    // another page.
                    if (quickSavePanel)
                        quickSavePanel->Close();
                });
        else if (kind == kCloseEntry)
            states_->AddState(kind, [this] { RaiseCloseRequest(); });
        else if (kind == kOptionsPage)
            states_->AddState(
                kind,
                [this, kind] {
                    // The page's set-up ran when the page was built: its routine is asked for and dropped
                    // unstarted, so entering the page never sets it up again.
                    if (optionsPage) {
                        [[maybe_unused]] const eng::Routine unstarted = optionsPage->Initialize(this);
                    }
                    ShowPage(kind);
                },
                [this, kind] { UpdatePage(kind); });
        else
            states_->AddState(
                kind, [this, kind] { ShowPage(kind); }, [this, kind] { UpdatePage(kind); });
    }
}

bool GuideHost::ShowPage(int kind) {
    // Hiding comes before showing because page 0, the status mode and the quick save page hold the
    // same top panel: hiding another chain after the chosen one was shown could switch that panel
    // off again.
    for (const auto& [page, chain] : pages)
        if (chain)
            chain->SetActive(false);
    if (commandList)
        commandList->Select(kind);
    const auto it = pages.find(kind);
    // By now the other pages are hidden and the row is selected, so a kind without a page leaves
    // no page on show.
    if (it == pages.end() || !it->second)
        return false;
    FocusChain& chain = *it->second;
    chain.SetActive(true);
    chain.SetPage(kind);
    chain.NotifyFocused();
    // Only what the player sees: the set-up and the opening also pass through the command list.
    if (open_)
        Log::Instance().Write(LogLevel::General, kind == 0 ? std::string("Menu: the command list")
                                                           : "Menu: page " + std::to_string(kind) + " shown");
    return true;
}

void GuideHost::UpdateTop() {
    // A row chosen in here writes requestedState_. Right is read afterwards, so when both fall in
    // one frame and the status page exists, Right wins.
    if (commandList)
        commandList->Update();
    if (Pressed(InputAction::Right)) {
        // The top panel's second mode; an entry set without it has no such page, so nothing happens.
        if (pages.contains(kStatusMode)) {
            PlaySe(kMoveSound);
            requestedState_ = kStatusMode;
        }
    } else if (Pressed(InputAction::Cancel)) {
        RaiseCloseRequest();
    }
}

void GuideHost::UpdatePage(int kind) {
    if (const auto it = pages.find(kind); it != pages.end() && it->second)
        it->second->Tick();
}

void GuideHost::EnterQuickSave() {
    // The panel is asked to open before its page is shown and focused.
    if (quickSavePanel)
        quickSavePanel->RequestOpen();
    ShowPage(kQuickSavePage);
}

void GuideHost::UpdateQuickSave() {
    // The panel takes its step before Cancel is read, so done() below already reflects this frame.
    if (quickSavePanel)
        quickSavePanel->Update();
    if (Pressed(InputAction::Cancel)) {
        // The quick save is closed with its page, so the top state's input is live again.
        ShowPage(0);
        if (quickSavePanel && !quickSavePanel->done())
            quickSavePanel->Close();
        requestedState_ = 0;
    }
}

void GuideHost::RaiseCloseRequest() {
    // With cancel handlers present, closing is left to them; only a frame without any closes
    // itself.
    if (!cancelHandlers_.empty())
        Raise(cancelHandlers_);
    else
        Close();
}

FocusChain* GuideHost::NewChain(int kind) {
    eng::GameObject* holder = eng::GameObject::Create("Page" + std::to_string(kind));
    holder->transform()->SetParent(transform(), false);
    auto* chain = holder->AddComponent<FocusChain>();
    // The engine does not step the chain: UpdatePage ticks it, and only while its state is the
    // current one.
    chain->set_enabled(false);
    return chain;
}

void GuideHost::StorePage(int kind, FocusChain* chain) {
    // A kind may appear only once in the entry set. With 1 listed twice, the second item screen is
    // built and then this throws.
    if (pages.contains(kind))
        throw eng::ArgumentException("GuideHost: an item with the same key has already been added. Key: " +
                                     std::to_string(kind));
    pages[kind] = chain;
}

MenuTopPanel* GuideHost::CreateTopPanel(eng::GameObject* parent) {
    auto* panel = CopyRequired<MenuTopPanel>(kTopPanelKey, parent);
    panel->Setup(this);
    return panel;
}

StatusSummaryPanel* GuideHost::CreateStatusPanel() {
    eng::GameObject* parent = layout ? layout->infoPanelParent.get() : nullptr;
    eng::GameObject* copy = CopyPrefab(kStatusPanelKey, parent);
    // A missing prefab or component leaves the member null, which its users test for, so the menu
    // works without the panel.
    statusPanel = copy != nullptr ? copy->GetComponent<StatusSummaryPanel>() : nullptr;
    if (statusPanel)
        statusPanel->Init();
    return statusPanel.get();
}

KeyGuideBar* GuideHost::CreateKeyGuideBar() {
    eng::GameObject* parent = layout ? layout->guideSlot.get() : nullptr;
    eng::GameObject* copy = CopyPrefab(kKeyGuideKey, parent);
    keyGuide = copy != nullptr ? copy->GetComponent<KeyGuideBar>() : nullptr;
    if (keyGuide)
        keyGuide->Clear();
    return keyGuide.get();
}

void GuideHost::CreateCommandList() {
    if (!layout || !layout->commandListParent) {
        eng::Debug::LogError(
            "GuideHost: the menu has no place for its command column; it opens without commands");
        return;
    }
    // BuildPagesRoutine walks this same list, so the column has to be created before the pages;
    // rows and pages then come from one reading of the configuration.
    entrySet = ReadEntrySet();
    eng::GameObject* copy = CopyPrefab(kCommandListKey, layout->commandListParent.get());
    commandList = copy != nullptr ? copy->GetComponent<OptionListPanel>() : nullptr;
    if (!commandList)
        return;
    // The frame runs the column's input in its top state; the engine does not step it on its own.
    commandList->set_enabled(false);
    std::vector<OptionEntry> entries;
    for (int kind : entrySet)
        entries.push_back({kind, CommandCaption(kind)});
    // Each row's id is its page kind, so the value a decision hands back serves directly as a
    // state key.
    commandList->Build(entries);
    // Only the request is recorded. The decision arrives while the column's update is running
    // inside state 0, and Tick makes the change after that update has returned.
    commandDecidedToken_ = commandList->AddDecided([this](std::int32_t kind) { requestedState_ = kind; });
    commandCancelledToken_ = commandList->AddCancelled([] {});
}

void GuideHost::ReleaseCommandList() {
    if (!commandList)
        return;
    commandList->RemoveDecided(commandDecidedToken_);
    commandList->RemoveCancelled(commandCancelledToken_);
    // A non-zero token marks a column that CreateCommandList built and hooked up, and only such a
    // column is destroyed here. Clearing the tokens below keeps a second call from destroying it
    // again.
    if (commandDecidedToken_ != 0)
        eng::Object::Destroy(commandList->gameObject());
    commandDecidedToken_ = 0;
    commandCancelledToken_ = 0;
}

// An empty result means that everything needed is loaded. Otherwise the first missing prefab comes
// back as group' / 'key, with the outer quotes left to the caller: its message then reads 'group'
// / 'key'. The configuration is read directly because entrySet is not filled until the wait is
// over.
std::string GuideHost::FirstPrefabNotLoaded() const {
    for (const char* key : {kCommandListKey, kTopPanelKey, kStatusPanelKey, kKeyGuideKey, kItemScreenKey,
                            kOptionsPageKey, kSaveScreenKey})
        if (!IsNamedPrefabLoaded(kPrefabGroup, key))
            return std::string(kPrefabGroup) + "' / '" + key;
    // The equipment screen and the member command page are waited for only by an entry set that offers
    // them.
    for (const int kind : ReadEntrySet()) {
        if ((kind == kMemberSettingsPage || kind == 11 || kind == 12) &&
            !IsNamedPrefabLoaded(kPrefabGroup, kEquipScreenKey))
            return std::string(kPrefabGroup) + "' / '" + kEquipScreenKey;
        if (kind == kMemberCommandPage && !IsNamedPrefabLoaded(kPrefabGroup, kMemberCommandScreenKey))
            return std::string(kPrefabGroup) + "' / '" + kMemberCommandScreenKey;
    }
    // The column's row prefab lives in a group of its own and is waited for too, since Build makes
    // the rows from it.
    if (!IsNamedPrefabLoaded(OptionListPanel::kRowGroup, OptionListPanel::kRowKey))
        return std::string(OptionListPanel::kRowGroup) + "' / '" + OptionListPanel::kRowKey;
    return std::string();
}

eng::Routine GuideHost::InitRoutine() {
    // The interface prefabs load while the game starts; the menu is built once they are there.
    for (int waited = 0; !FirstPrefabNotLoaded().empty(); ++waited) {
        // The check comes before the yield, so the limit is the number of frames waited: with a
        // limit of 3 the routine yields at 0, 1 and 2 and gives up at 3.
        if (waited == kPrefabWaitFrames) {
            eng::Debug::LogError("GuideHost: the menu prefab '" + FirstPrefabNotLoaded() +
                                 "' did not load; the menu is built without it");
            break;
        }
        co_yield nullptr;
    }
    InitStateMachine();
    if (layout)
        layout->Init();
    co_yield nullptr;
    CreateCommandList();
    co_yield BuildPagesRoutine();
    CreateStatusPanel();
    co_yield nullptr;
    CreateKeyGuideBar();
    co_yield nullptr;
    // State 0 is entered only now, because its enter callback needs the stored root page and the
    // command column.
    ChangeState(0);
    requestedState_ = 0;
}

eng::Routine GuideHost::BuildPagesRoutine() {
    eng::GameObject* parent = PageParent();
    topPanel = CreateTopPanel(parent);
    FocusChain* root = NewChain(0);
    root->Add(topPanel.get());
    StorePage(0, root);
    // Given to every chain except the root as the way back to the command list.
    const auto toRoot = [this] { ReturnToRoot(); };
    // Walks a copy, because the routine is suspended between pages and a change to entrySet in the
    // meantime would invalidate the loop.
    for (const int kind : std::vector<int>(entrySet)) {
        switch (kind) {
            // The root page was stored above, so kind 0 is passed over without spending a frame.
            case 0:
                continue;
            case kItemsPage: {
                // The chain exists before its screen but is stored only in the callback, once the
                // screen is set up. Until then ShowPage and UpdatePage find no page of this kind.
                FocusChain* chain = NewChain(kind);
                co_yield LoadItemMenuScreen(parent, [this, chain, toRoot](owned::ItemMenuScreen* screen) {
                    if (screen == nullptr)
                        throw eng::NullReferenceException("GuideHost: the page of kind 1 has no screen ('" +
                                                          std::string(kItemScreenKey) + "')");
                    chain->Add(screen, toRoot);
                    StorePage(kItemsPage, chain);
                });
                break;
            }
            case kStatusMode:
            case kQuickSavePage: {
                if (kind == kQuickSavePage) {
                    quickSavePanel = std::make_unique<SlotSaveConfirmPanel>();
                    quickSavePanel->Initialize(toRoot, this);
                }
                topPanel->SetMode(kind);
                FocusChain* chain = NewChain(kind);
                // No new screen here: the chain holds the root's top panel a second time, under
                // another kind.
                chain->Add(topPanel.get(), toRoot);
                StorePage(kind, chain);
                co_yield nullptr;
                break;
            }
            case kOptionsPage: {
                FocusChain* chain = NewChain(kind);
                co_yield LoadKeyConfigScreen(parent, [this, chain, toRoot](options::OptionsPage* page) {
                    if (page == nullptr)
                        throw eng::NullReferenceException("GuideHost: the page of kind 7 has no screen ('" +
                                                          std::string(kOptionsPageKey) + "')");
                    // Kept apart from the chain because the options state's enter callback tests
                    // it and calls the page directly.
                    optionsPage = page;
                    chain->Add(page, toRoot);
                    StorePage(kOptionsPage, chain);
                });
                break;
            }
            case kSavePage: {
                FocusChain* chain = NewChain(kind);
                co_yield LoadSaveScreen(parent, [this, chain, toRoot](owned::SaveScreen* screen) {
                    if (screen == nullptr)
                        throw eng::NullReferenceException("GuideHost: the page of kind 9 has no screen ('" +
                                                          std::string(kSaveScreenKey) + "')");
                    saveScreen = screen;
                    chain->Add(screen, toRoot);
                    StorePage(kSavePage, chain);
                });
                break;
            }
            case kMemberSettingsPage:
            case 11:
            case 12: {
                FocusChain* chain = NewChain(kind);
                co_yield LoadMemberSettingsPanel(
                    parent, [this, chain, toRoot, kind](options::EquipScreen* screen) {
                        if (screen == nullptr)
                            throw eng::NullReferenceException("GuideHost: the page of kind " +
                                                              std::to_string(kind) + " has no screen ('" +
                                                              std::string(kEquipScreenKey) + "')");
                        // Each of these kinds gets its own copy of the one prefab, found again by
                        // kind: an entry set with all three builds three screens.
                        equipScreens[kind] = screen;
                        chain->Add(screen, toRoot);
                        StorePage(kind, chain);
                    });
                break;
            }
            case kMemberCommandPage: {
                // The member command page: its screen set up with the frame as its guide host.
                auto* screen = CopyRequired<IHostedPage>(kMemberCommandScreenKey, parent);
                screen->SetUpWithHost(this);
                // A cross-cast from the page interface to the component behind it; it relies on
                // GetComponent having found the page as a component.
                memberCommandPage = dynamic_cast<eng::Component*>(screen)->gameObject();
                FocusChain* chain = NewChain(kind);
                chain->Add(screen, toRoot);
                StorePage(kind, chain);
                co_yield nullptr;
                break;
            }
            case 4:
            case 6: {
                // A page without a screen of its own: its panel under the page parent.
                eng::GameObject* object = eng::GameObject::CreateUI("Page" + std::to_string(kind));
                if (parent != nullptr)
                    object->transform()->SetParent(parent->transform(), false);
                auto* panel = object->AddComponent<MenuSidePanel>();
                panel->Setup(kind, this);
                sidePanels[kind] = panel;
                FocusChain* chain = NewChain(kind);
                chain->Add(panel, toRoot);
                StorePage(kind, chain);
                co_yield nullptr;
                break;
            }
            default:
                // No chain is stored for such a kind; its command row and its state remain.
                co_yield nullptr;
                break;
        }
    }
}

eng::Routine GuideHost::LoadItemMenuScreen(eng::GameObject* parent,
                                           std::function<void(owned::ItemMenuScreen*)> onLoaded) {
    eng::GameObject* copy = CopyPrefab(kItemScreenKey, parent);
    owned::ItemMenuScreen* screen = copy != nullptr ? copy->GetComponent<owned::ItemMenuScreen>() : nullptr;
    if (screen != nullptr)
        co_yield screen->SetupRoutine(this);
    // Called even when the prefab or its component is missing, with null, so the caller decides
    // what that means; BuildPagesRoutine throws. Otherwise the set-up routine has been yielded
    // first. The three loaders below work alike.
    if (onLoaded)
        onLoaded(screen);
}

eng::Routine GuideHost::LoadKeyConfigScreen(eng::GameObject* parent,
                                            std::function<void(options::OptionsPage*)> onLoaded) {
    eng::GameObject* copy = CopyPrefab(kOptionsPageKey, parent);
    options::OptionsPage* page = copy != nullptr ? copy->GetComponent<options::OptionsPage>() : nullptr;
    // This is the run that sets the page up; the options state later creates the routine without
    // starting it.
    if (page != nullptr)
        co_yield page->Initialize(this);
    if (onLoaded)
        onLoaded(page);
}

eng::Routine GuideHost::LoadSaveScreen(eng::GameObject* parent,
                                       std::function<void(owned::SaveScreen*)> onLoaded) {
    eng::GameObject* copy = CopyPrefab(kSaveScreenKey, parent);
    owned::SaveScreen* screen = copy != nullptr ? copy->GetComponent<owned::SaveScreen>() : nullptr;
    if (screen != nullptr)
        co_yield screen->SetupRoutine(this);
    if (onLoaded)
        onLoaded(screen);
}

eng::Routine GuideHost::LoadMemberSettingsPanel(eng::GameObject* parent,
                                                std::function<void(options::EquipScreen*)> onLoaded) {
    eng::GameObject* copy = CopyPrefab(kEquipScreenKey, parent);
    options::EquipScreen* screen = copy != nullptr ? copy->GetComponent<options::EquipScreen>() : nullptr;
    if (screen != nullptr) {
        // Hidden before the set-up starts, so a half-built screen is not visible while the routine
        // spreads over frames.
        copy->SetActive(false);
        co_yield screen->SetupRoutine(this);
    }
    if (onLoaded)
        onLoaded(screen);
}

}  // namespace game
