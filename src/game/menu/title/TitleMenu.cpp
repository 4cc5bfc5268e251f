/*
 * Runs the title screen as a state machine: a prompt, the main menu, its sub-groups and the panels
 * they open. Initialize fills the command table, builds the rows, panels and states, and then
 * enters the first state; Update steps the current one. The command list reports choices through
 * its decide and cancel actions, which the menu states replace on entry, and OnCommand turns a
 * command number into a state change or a panel call. The inputReleased_ flag is shared by the
 * prompt and the main menu, so that one long press does not act in both. The title is left through
 * the scene controller or through GameStartRoutine.
 */
#include "game/menu/title/TitleMenu.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/event/visual/TitleSequenceLauncher.h"
#include "game/menu/grids/TitleLoadPanel.h"
#include "game/menu/grids/TitleLoadSeams.h"
#include "game/menu/title/NewGameStarter.h"
#include "game/menu/title/TitleCommandList.h"
#include "game/menu/title/TitlePanels.h"
#include "game/menu/title/TitlePrefabCopies.h"
#include "game/menu/title/TitleSettingsHost.h"
#include "game/menu/title/TitleTextPanel.h"
#include "game/menu/title/TitleWebLink.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SystemDataStore.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/PadButton.h"
#include "game/system/input/PadConfig.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/StartupState.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/text/PromptLabel.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void Note(const std::string& text) {
    Log::Instance().Write(LogLevel::General, "Title menu: " + text);
}
}  // namespace

// --- parts ----------------------------------------------------------------------------------------------

void TitleParts::ResetLabels() {
    UiViewUtil::ResetLabel(firstLabel.get(), UiColorTable::Get(UiColorTable::kCaption));
    UiViewUtil::ResetLabel(secondLabel.get(), UiColorTable::Get(UiColorTable::kBlack));
}

void TitleParts::SetUpLabels() {
    ResetLabels();
    UiExtensions::SetComponentActive(firstLabel.get(), true);
    UiExtensions::SetComponentActive(secondLabel.get(), true);
    UiViewUtil::SetTextByKey(firstLabel.get(), MessageKeys::At(MessageKeys::TitleLabelFirst));
    UiViewUtil::SetTextByKey(secondLabel.get(), MessageKeys::At(MessageKeys::TitleLabelSecond));
}

// --- set-up ---------------------------------------------------------------------------------------------

void TitleMenu::Setup(const std::shared_ptr<void>& /*menuData*/) {
    // The panels go beside the menu, under its parent; a menu without a parent holds them itself.
    Initialize(transform()->parent() != nullptr ? transform()->parent()->gameObject() : gameObject());
}

// Copies the prefab registered under the key and returns its T component. A missing name, loader
// or prefab gives null, so the users of a panel test it before each call.
template <class T>
T* TitleMenu::CreatePanel(eng::GameObject* panelParent, const char* key) const {
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(kPanelGroup, key);
    if (name.empty() || !AssetLoader::HasInstance())
        return nullptr;
    const eng::GameObject* prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(kPanelGroup, name);
    if (prefab == nullptr)
        return nullptr;
    eng::GameObject* instance =
        CopyTitlePrefab(prefab, panelParent != nullptr ? panelParent->transform() : nullptr);
    return instance->GetComponent<T>();
}

// A panel that is already set is kept, so a second call makes no second copy, but its
// initialisation runs again each time.
void TitleMenu::CreatePanels(eng::GameObject* panelParent) {
    if (!loadPanel)
        loadPanel = CreatePanel<TitleLoadPanel>(panelParent, kLoadPanelKey);
    if (loadPanel) {
        // The title drives this panel itself: the update of kSaveSlots calls Step.
        loadPanel->ownerSteps = true;
        loadPanel->Initialize(this);
    }
    if (!newGamePanel)
        newGamePanel = CreatePanel<NewGameStarter>(panelParent, kNewGamePanelKey);
    if (newGamePanel)
        newGamePanel->Initialize(this);
    if (!settingsHost)
        settingsHost = CreatePanel<TitleSettingsHost>(panelParent, kSettingsHostKey);
    if (settingsHost)
        settingsHost->Initialize(this);
    if (!textViewer)
        textViewer = CreatePanel<TitleTextPanel>(panelParent, kTextViewerKey);
    if (textViewer)
        textViewer->Setup(this);
}

// The order matters: the table is filled before the rows are built from it, and the states exist
// before the first ChangeState. Until initialized_ is set, Update does nothing.
void TitleMenu::Initialize(eng::GameObject* panelParent) {
    if (parts)
        parts->SetUpLabels();
    SetLogo();
    table_.Setup();
    if (commandList)
        commandList->Build(table_.records());
    // The load panel reaches the title through its seam: the title's parts and its start routine.
    TitleLoadSeams& seams = TitleLoadSeams::Current();
    // The seam functions are stored outside the menu, so they hold a reference that they test on
    // each call instead of a bare this. OnDestroy swaps both for functions that do nothing.
    const eng::Ref<TitleMenu> self(this);
    seams.setTitlePartsVisible = [self](bool shown) {
        if (self)
            self->SetPartsVisible(shown);
    };
    seams.titleStartRoutine = [self](int fade) -> eng::Routine {
        if (self)
            co_yield self->StartGame(fade != 0);
    };
    CreatePanels(panelParent);
    BuildStates();
    // Parameters left in the scene registry mark a return to the title; ResolveReturn later reads
    // from them which command the player left by.
    returning_ = SceneRegistry::Instance().GetParameters() != nullptr;
    newGameOption_ = false;
    if (TitleSequenceLauncher* launcher = TitleSequenceLauncher::Current())
        launcher->Load();
    initialized_ = true;
    ChangeState(returning_ ? kReturning : kPressAnyKey);
}

void TitleMenu::SetLogo() {
    // Languages 8 and 9 are tested first because they also lie within 2 to 12. So 5 takes the
    // first suffix, 8 the second, and 1 or 13 keeps the plain name.
    const std::int32_t language = ConfigManager::Instance().GetLanguageId();
    std::string name = kLogoName;
    if (language == 8 || language == 9)
        name += kLogoSecondSuffix;
    else if (language >= 2 && language <= 12)
        name += kLogoFirstSuffix;
    // A logo not loaded (yet) leaves the prefab's picture.
    if (!parts || !parts->logo || !AssetLoader::HasInstance() ||
        !AssetLoader::Instance()->IsLoadedByName(kLogoGroup, name))
        return;
    eng::Sprite* sprite = AssetLoader::Instance()->GetByName<eng::Sprite>(kLogoGroup, name);
    UiExtensions::SetSpriteSafe(parts->logo.get(), sprite);
    if (sprite != nullptr)
        parts->logo->SetNativeSize();
}

void TitleMenu::BuildStates() {
    // The states are added once, however often Initialize runs. Their actions capture this, which
    // is why OnDestroy clears them.
    if (statesBuilt_ || !states_)
        return;
    statesBuilt_ = true;
    StateMachine<std::int32_t>& states = *states_;
    const auto none = [] {};
    states.AddState(
        kPressAnyKey, [this] { EnterPressAnyKey(); }, [this] { WaitAnyKey(); });
    states.AddState(
        kReturning, [this] { EnterReturning(); }, [this] { UpdateReturning(); });
    states.AddState(
        kMainMenu, [this] { EnterMainMenu(); }, [this] { UpdateMainMenu(); }, none);
    states.AddState(
        kSaveSlots,
        [this] {
            if (!loadPanel)
                return;
            Note("load panel");
            loadPanel->SetOpen(true);
        },
        [this] { loadPanel ? loadPanel->Step() : void(); });
    states.AddState(
        kNewGame, [this] { newGamePanel ? newGamePanel->SetActive(true) : void(); },
        [this] { newGamePanel ? newGamePanel->Step() : void(); });
    states.AddState(
        kOtherGroup, [this] { EnterOtherGroup(); }, [this] { UpdateCommandInput(); });
    states.AddState(
        kSettings, [this] { EnterSettings(); }, [this] { UpdateSettings(); }, none);
    states.AddState(
        kSceneGroup, [this] { EnterSceneGroup(); }, [this] { UpdateCommandInput(); }, none);
    // These three states have only an entry action: entering one asks the scene controller to
    // leave the title, and there is nothing to step afterwards.
    states.AddState(kSceneA, [this] { LeaveTitle(0); });
    states.AddState(kSceneB, [this] { LeaveTitle(1); });
    states.AddState(kSceneC, [this] { LeaveTitle(2); });
    states.AddState(
        kTextViewer,
        [this] {
            if (!textViewer)
                return;
            textViewer->Open();
            textViewer->onClosed = [this] { OnTextViewerClosed(); };
        },
        [this] { textViewer ? textViewer->Step() : void(); });
}

// While the menu is paused states_ is empty, so a request made then is dropped, not kept for
// later.
void TitleMenu::ChangeState(std::int32_t key) {
    if (states_)
        states_->ChangeState(key);
}

std::int32_t TitleMenu::state() const {
    // A paused menu still reports the state it was paused in, read from the parked machine. With
    // no machine at all the answer is kPressAnyKey.
    const StateMachine<std::int32_t>* machine = states_ ? states_.get() : parked_.get();
    return machine != nullptr ? machine->CurrentKey() : kPressAnyKey;
}

void TitleMenu::Update() {
    // The title sequence may finish loading after Initialize, so it is polled here until it has an
    // effect. Later returns to the prompt are handled by EnterPressAnyKey, which shows it again
    // only when the effect exists.
    if (initialized_)
        if (TitleSequenceLauncher* launcher = TitleSequenceLauncher::Current())
            if (launcher->effect() == nullptr && launcher->IsLoaded())
                launcher->Show(this);
    if (states_ && initialized_)
        states_->Update();
}

void TitleMenu::OnDestroy() {
    // Either pointer may hold the machine, depending on whether the menu was paused, so both are
    // cleared.
    if (states_)
        states_->ClearStates();
    if (parked_)
        parked_->ClearStates();
    if (TitleSequenceLauncher* launcher = TitleSequenceLauncher::Current())
        launcher->Unload();
    TitleLoadSeams& seams = TitleLoadSeams::Current();
    // Empty functions rather than null ones: a caller can still invoke the seams after the title
    // has gone.
    seams.setTitlePartsVisible = [](bool) {};
    seams.titleStartRoutine = [](int) -> eng::Routine { co_return; };
}

// --- state 0: press any key -------------------------------------------------------------------------------

bool TitleMenu::IsAnyHeld() const {
    // Keyboard and pad count alike. Without a pad configuration only the engine's own key test
    // decides.
    if (eng::Input::anyKey())
        return true;
    if (!PadConfig::HasInstance())
        return false;
    const PadConfig& pad = *PadConfig::Instance();
    return pad.IsAnyHeld() || pad.GetPressedPadButton() != kNoPadButton;
}

bool TitleMenu::IsSceneReady() const {
    // The loading set is current, its loading sequence has run and the title has told the set it is up.
    return StartupState::IsReady() && controller_;
}

void TitleMenu::EnterPressAnyKey() {
    UiExtensions::SetObjectActive(parts ? parts->overlay.get() : nullptr, false);
    // Clearing the prompt here also rearms the one-time block in WaitAnyKey, which runs while
    // promptShown_ is false.
    SetPromptShown(false);
    SetMenuFrameShown(false);
    // The title's scene root takes nothing from the end of the fade-in.
    if (UiFader::HasInstance())
        UiFader::Instance()->onRevealed = [] {};
    if (commandList) {
        // Drops the actions of the last menu state, so a row has nothing to report to while the
        // prompt is up.
        commandList->decideAction = nullptr;
        commandList->cancelAction = nullptr;
    }
    // Back at the prompt: the title sequence waits to play again.
    if (TitleSequenceLauncher* launcher = TitleSequenceLauncher::Current())
        if (launcher->effect() != nullptr)
            launcher->Show(this);
}

// Works through its gates frame by frame: screen and scene ready, prompt shown, keys released, key
// pressed. With a key held as the prompt appears, the frames return at the release gate; the first
// frame without it sets inputReleased_, and only a later press opens the menu.
void TitleMenu::WaitAnyKey() {
    if (!title::IsScreenRevealed() || !IsSceneReady())
        return;
    if (!promptShown_) {
        // Takes back the empty action that EnterPressAnyKey put there, now that the fade-in is
        // over.
        if (UiFader::HasInstance())
            UiFader::Instance()->onRevealed = nullptr;
        // The loading prompt of start-up goes and its blink restarts.
        if (PromptLabel::HasInstance())
            PromptLabel::Instance()->Reset();
        SetPromptShown(true);
        Note("press any key");
    }
    const bool held = IsAnyHeld();
    if (!inputReleased_) {
        // A key still held from the screen before never counts.
        if (!held)
            inputReleased_ = true;
        return;
    }
    if (!held)
        return;
    if (sequenceShown_ || sequenceEnding_) {
        // The key ends the title sequence on show; the prompt takes the next one.
        sequenceStop_ = true;
        inputReleased_ = false;
        return;
    }
    PlaySe(CommonSe::Confirm);
    OpenMainMenu();
}

void TitleMenu::OpenMainMenu() {
    ChangeState(kMainMenu);
    // The press that opened the menu has to be let go before the menu takes input.
    inputReleased_ = false;
    // The default row is chosen only once; later visits keep the cursor that EnterMainMenu
    // restores. With a save that row is command 1; without one, command 1 is disabled and the
    // choice is 2.
    if (menuPrepared_ || !commandList)
        return;
    if (SaveManager::Instance().HasAnySave()) {
        commandList->SetCommandEnabled(1, true);
        commandList->SelectCommand(1);
    } else {
        commandList->SetCommandEnabled(1, false);
        commandList->SelectCommand(2);
    }
    menuPrepared_ = true;
}

// --- state 1: returning -----------------------------------------------------------------------------------

void TitleMenu::EnterReturning() {
    UiExtensions::SetObjectActive(parts ? parts->overlay.get() : nullptr, false);
    SetMenuFrameShown(false);
    SetPromptShown(true);
    // Coming back to a group, the player keeps the saved cursor instead of the default row.
    // ResolveReturn resets the flag when it falls back to the prompt.
    menuPrepared_ = true;
}

void TitleMenu::UpdateReturning() {
    // Waits in this state until the scene is up. ResolveReturn then changes state on both of its
    // paths, so the fade starts after the right parts have been set.
    if (!IsSceneReady())
        return;
    ResolveReturn();
    if (UiFader::HasInstance())
        UiFader::Instance()->SetColorAndFadeAlpha(kReturnFadeSeconds, kWhite);
}

void TitleMenu::ResolveReturn() {
    SetPromptShown(false);
    ShowTitleParts();
    const std::shared_ptr<ParameterSet>& parameters = SceneRegistry::Instance().GetParameters();
    // The default of -1 lies outside 6 to 8, so absent parameters or a missing key lead to the
    // prompt.
    const std::int32_t command = parameters != nullptr ? parameters->GetInt(kReturnCommandKey, -1) : -1;
    if (command >= 6 && command <= 8 && commandList) {
        // Saves both cursor levels as if the player had walked there. For command 7 that is main
        // row 2, which is command 3, and scene row 1.
        commandList->SetSavedCursors(2, command - 6);
        commandList->ShowGroupFor(3);
        commandList->RebuildVisibleRows();
        commandList->SetCursor(0);
        ChangeState(kSceneGroup);
        // Placed after the state change, because EnterSceneGroup rebuilds the rows and applies its
        // own cursor rule. Command 8 puts the cursor on row 2.
        commandList->SetCursor(command - 6);
        Note(fmt::format("back from command {}", command));
        return;
    }
    menuPrepared_ = false;
    ChangeState(kPressAnyKey);
}

// --- state 2: main menu -----------------------------------------------------------------------------------

void TitleMenu::ShowTitleParts() {
    SetMenuFrameShown(true);
    UiExtensions::SetObjectActive(firstBackdrop.get(), true);
    UiExtensions::SetObjectActive(secondBackdrop.get(), true);
    UiExtensions::SetObjectActive(panelBackdrop.get(), false);
}

void TitleMenu::EnterMainMenu() {
    SetPromptShown(false);
    ShowTitleParts();
    if (!commandList)
        return;
    title::TitleCommandList& list = *commandList;
    // The groups are switched before the shown rows are rebuilt, and the cursor is restored last,
    // since its index counts within the shown rows.
    list.SetMainGroupShown(true);
    list.SetSceneGroupShown(false);
    list.SetOtherGroupShown(false);
    list.SetSettingsGroupShown(false);
    list.RebuildVisibleRows();
    list.RestoreCursor(false, true);
    // Asked again on every entry, so a save made or removed since the last visit changes the row.
    // The cursor rule follows the disabling because it depends on which rows are enabled.
    const bool hasSave = SaveManager::Instance().HasAnySave();
    list.SetCommandEnabled(1, hasSave);
    if (!hasSave)
        list.ApplyMainCursorRule();
    list.decideAction = [this](std::int32_t command) { OnMainDecide(command); };
    // Without the run's return-to-title flag cancel does nothing here (the group's action is not kept).
    list.cancelAction = nullptr;
    if (const RunContext* context = SharedContext::GetCurrent();
        context != nullptr && context->cancelReturnsToTitle)
        list.cancelAction = [this] { OnMainCancel(); };
    Note("main menu");
}

void TitleMenu::UpdateMainMenu() {
    if (!commandList)
        return;
    // Until the opening press is released the list gets no input; only its colours are kept up to
    // date.
    if (inputReleased_) {
        commandList->UpdateInput();
        return;
    }
    if (!IsAnyHeld())
        inputReleased_ = true;
    commandList->RefreshColours();
}

void TitleMenu::OnMainDecide(std::int32_t command) {
    // Repeats the release gate of UpdateMainMenu for a decide that comes by another way, such as a
    // row click.
    if (!inputReleased_)
        return;
    // Saved before the command runs, because opening a group puts the cursor on row 0 and the main
    // menu's place would be lost.
    commandList->SaveCursor(true);
    OnCommand(command, kMainMenu, false, true);
    inputReleased_ = false;
}

void TitleMenu::OnMainCancel() {
    if (!inputReleased_)
        return;
    commandList->SaveCursor(true);
    PlaySe(CommonSe::Cancel);
    ChangeState(kPressAnyKey);
    inputReleased_ = false;
}

// --- states 5 and 7: the Other and Scenes groups ----------------------------------------------------------

void TitleMenu::UpdateCommandInput() {
    if (commandList)
        commandList->UpdateInput();
}

void TitleMenu::EnterOtherGroup() {
    if (!commandList)
        return;
    commandList->RebuildVisibleRows();
    commandList->decideAction = [this](std::int32_t command) { OnGroupDecide(command); };
    commandList->cancelAction = [this] { OnGroupCancel(); };
}

void TitleMenu::EnterSceneGroup() {
    if (!commandList)
        return;
    commandList->RebuildVisibleRows();
    // Command 6 opens only with both a counter in the system data and a save. The cursor rule runs
    // after the row has been switched, so that it sees the new state.
    const bool open = SystemDataStore::Instance().HasAnyCounter() && SaveManager::Instance().HasAnySave();
    commandList->SetCommandEnabled(6, open);
    commandList->ApplySceneCursorRule();
    commandList->decideAction = [this](std::int32_t command) { OnGroupDecide(command); };
    commandList->cancelAction = [this] { OnGroupCancel(); };
}

void TitleMenu::OnGroupDecide(std::int32_t command) {
    // Stores the row in the second saved index; the first still holds the main menu's row. Back
    // returns to kMainMenu with that first index.
    commandList->SaveCursor(false);
    OnCommand(command, kMainMenu, false, true);
}

void TitleMenu::OnGroupCancel() {
    PlaySe(CommonSe::Cancel);
    // Skips the change when the main menu is already current, so its entry action is not run
    // twice.
    if (state() != kMainMenu)
        ChangeState(kMainMenu);
    commandList->RestoreCursor(false, true);
}

// --- state 6: Settings ------------------------------------------------------------------------------------

void TitleMenu::EnterSettings() {
    if (!commandList)
        return;
    commandList->RebuildVisibleRows();
    commandList->decideAction = [this](std::int32_t command) { OnSettingsDecide(command); };
    commandList->cancelAction = [this] { OnSettingsCancel(); };
    if (settingsHost)
        settingsHost->closeAction = [this] { OnSettingsHostClosed(); };
}

void TitleMenu::UpdateSettings() {
    if (!commandList)
        return;
    // Checked every frame, so connecting or removing a pad changes its row while the group is
    // open.
    commandList->SetPadRowEnabled(PadConfig::HasJoystick());
    // Input goes to one side at a time: while the settings host is active it is ticked and the
    // list behind it stands still.
    if (settingsHost && settingsHost->isActiveAndEnabled())
        settingsHost->Tick();
    else
        commandList->UpdateInput();
}

void TitleMenu::OnSettingsDecide(std::int32_t command) {
    commandList->SaveCursor(false);
    // Back from here leads one level up, to the Other group and not to the main menu, with the
    // cursor reset.
    OnCommand(command, kOtherGroup, true, false);
    if (settingsHost)
        settingsHost->SetCaptionForCommand(command);
}

void TitleMenu::OnSettingsCancel() {
    PlaySe(CommonSe::Cancel);
    commandList->ShowGroupFor(4);
    commandList->RebuildVisibleRows();
    if (state() != kOtherGroup)
        ChangeState(kOtherGroup);
    // Row 0 of the Other group is command 12, the one that opened Settings.
    commandList->SetCursor(0);
}

void TitleMenu::OnSettingsHostClosed() {
    commandList->ShowGroupFor(12);
    commandList->RebuildVisibleRows();
    // OpenTab causes no state change, so the menu is normally still in kSettings here and only the
    // rows and the cursor need restoring.
    if (state() != kSettings)
        ChangeState(kSettings);
    commandList->RestoreCursor(false, false);
}

void TitleMenu::OnTextViewerClosed() {
    if (!commandList)
        return;
    commandList->ShowGroupFor(4);
    commandList->RebuildVisibleRows();
    ChangeState(kOtherGroup);
    // Uses the second saved index, which OnGroupDecide stored when the viewer was chosen, so the
    // cursor returns to that row.
    commandList->RestoreCursor(false, false);
}

// --- commands ---------------------------------------------------------------------------------------------

void TitleMenu::OnCommand(std::int32_t command, std::int32_t kind, bool resetCursor,
                          bool useFirstSavedIndex) {
    // The parameters kind, resetCursor and useFirstSavedIndex matter only to the two Back
    // commands, 9 and 20: they name the state to return to and how the cursor is restored. A
    // number without a case does nothing.
    title::TitleCommandList* list = commandList.get();
    // Opens a sub-group: the containers are switched first, then the shown rows are collected, and
    // only then does row 0 mean the new group's first row.
    const auto showGroup = [&](std::int32_t which, std::int32_t next) {
        if (list == nullptr)
            return;
        list->ShowGroupFor(which);
        list->RebuildVisibleRows();
        list->SetCursor(0);
        ChangeState(next);
    };
    switch (command) {
        case 1:
            // Nothing while the panel has no save (the list has sounded its decide already) or is missing.
            if (!loadPanel || loadPanel->HasNoSave())
                return;
            ChangeState(kSaveSlots);
            return;
        case 2:
            // Without the panel the state would have nothing to show or step, so the menu stays
            // where it is.
            if (newGamePanel)
                ChangeState(kNewGame);
            return;
        case 3:
            showGroup(3, kSceneGroup);
            return;
        case 4:
            showGroup(4, kOtherGroup);
            return;
        case 5:
            Note("quit");
            eng::Application::Quit();
            return;
        case 6:
        case 7:
        case 8:
            // Command 6 gives kSceneA and 8 gives kSceneA + 2, so the three scene keys must stay
            // consecutive and in this order.
            ChangeState(kSceneA + (command - 6));
            return;
        case 12:
            showGroup(12, kSettings);
            return;
        case 14:
            OpenWebLink();
            return;
        case 15:
            if (textViewer)
                ChangeState(kTextViewer);
            return;
        case 16:
        case 17:
        case 18:
        case 19:
            // No state change: kSettings stays current, and its update ticks the host once it is
            // active.
            if (settingsHost)
                settingsHost->OpenTab(command);
            return;
        case title::TitleCommandList::kBackCommand:
            if (list != nullptr) {
                // Shows the group that Back leads to before the shared part below rebuilds the
                // rows. From Settings, 20 arrives with kind kOtherGroup: Other is shown, the state
                // changes and the cursor is restored there.
                if (kind == kOtherGroup)
                    list->ShowGroupFor(4);
                else if (kind == kSettings)
                    list->ShowGroupFor(12);
                else
                    list->ShowGroupFor(title::TitleCommandList::kBackCommand);
            }
            [[fallthrough]];
        case 9:
            // Command 9 leaves the groups alone here, as EnterMainMenu switches them itself.
            if (state() != kind)
                ChangeState(kind);
            if (list != nullptr) {
                list->RebuildVisibleRows();
                list->RestoreCursor(resetCursor, useFirstSavedIndex);
            }
            return;
        default:
            return;
    }
}

void TitleMenu::OpenWebLink() {
    const std::optional<std::string> url = TitleWebLink::Address();
    // With no address the player hears the cursor sound and nothing opens.
    if (!url) {
        PlaySe(CommonSe::Cursor);
        return;
    }
    OpenUrl(*url);
}

void TitleMenu::OpenUrl(const std::string& url) {
    Note("opening " + url);
    eng::Application::OpenURL(url);
}

void TitleMenu::LeaveTitle(std::int32_t which) {
    // Without a controller there is no way out, so the route is only logged.
    if (!controller_) {
        Note(fmt::format("no title scene controller to leave by route {}", which));
        return;
    }
    switch (which) {
        case 0:
            controller_->LeaveA();
            break;
        case 1:
            controller_->LeaveB();
            break;
        default:
            controller_->LeaveC();
            break;
    }
}

// --- the title sequence -----------------------------------------------------------------------------------

eng::Transform* TitleMenu::GetParent() {
    return transform();
}

// False once a key has asked for a stop or the prompt state has been left, for instance when the
// main menu opens.
bool TitleMenu::KeepPlaying() {
    return !sequenceStop_ && state() == kPressAnyKey;
}

void TitleMenu::OnRunInterrupted() {
    // The stop request has been served; left set, it would end the next run too.
    sequenceStop_ = false;
}

void TitleMenu::SetSequenceShown(bool shown) {
    sequenceShown_ = shown;
    // A request still pending when the sequence goes away must not carry over to the next one.
    if (!shown)
        sequenceStop_ = false;
    // The sequence's picture shows through where the backdrop was.
    UiExtensions::SetObjectActive(firstBackdrop.get(), !shown);
}

void TitleMenu::OnSequenceCompleted() {
    ++completedSequences_;
    Note("the title sequence played to its end");
}

// --- the rest ---------------------------------------------------------------------------------------------

void TitleMenu::SetPartsVisible(bool shown) {
    UiExtensions::SetObjectActive(firstBackdrop.get(), shown);
    UiExtensions::SetObjectActive(secondBackdrop.get(), shown);
    UiExtensions::SetObjectActive(panelBackdrop.get(), !shown);
    UiExtensions::SetObjectActive(parts ? parts->overlay.get() : nullptr, !shown);
    if (shown) {
        UiExtensions::SetObjectActive(parts ? parts->overlay.get() : nullptr, false);
        ChangeState(kMainMenu);
    }
}

void TitleMenu::RequestNewGameWithOption() {
    // Set before the state change, so that GameStartRoutine finds it and passes kNewGameKey as 1.
    // Initialize clears it.
    newGameOption_ = true;
    ChangeState(kNewGame);
}

bool TitleMenu::IsOutsideMainMenu() const {
    return state() != kMainMenu;
}

// Pausing moves the whole machine aside, which stops Update and ChangeState without losing the
// current state. The tests make repeated calls harmless: a second pause finds states_ empty and
// leaves the parked machine alone.
void TitleMenu::SetPaused(bool paused) {
    if (paused) {
        if (states_)
            parked_ = std::move(states_);
    } else if (parked_) {
        states_ = std::move(parked_);
    }
}

std::int32_t TitleMenu::GetHostValue() const {
    return controller_ && controller_->GetRootFlag() ? 1 : 0;
}

void TitleMenu::SetPromptShown(bool shown) {
    // Recorded even when there is no prompt object, because WaitAnyKey relies on the flag to run
    // its first step once.
    promptShown_ = shown;
    UiExtensions::SetObjectActive(parts ? parts->prompt.get() : nullptr, shown);
}

void TitleMenu::SetMenuFrameShown(bool shown) {
    UiExtensions::SetObjectActive(parts ? parts->menuFrame.get() : nullptr, shown);
}

void TitleMenu::SetBackdropShown(bool shown) {
    UiExtensions::SetObjectActive(secondBackdrop.get(), shown);
}

void TitleMenu::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// --- the game start ---------------------------------------------------------------------------------------

eng::Routine TitleMenu::StartGame(bool fade) {
    return GameStartRoutine(fade);
}

// Starts the optional fades, requests the main mode, waits for its scene set and then for the
// fader, and completes the load last. The title stays on until that final call.
eng::Routine TitleMenu::GameStartRoutine(bool fade) {
    if (fade) {
        if (SoundManager::HasInstance())
            SoundManager::Instance()->StopMusicChannel(0, kStartFadeSeconds);
        if (UiFader::HasInstance())
            UiFader::Instance()->CrossFadeToColor(kStartFadeSeconds);
    }
    // Stays null for a plain start; a parameter set is made only when the new-game option was
    // requested.
    std::shared_ptr<ParameterSet> parameters;
    if (newGameOption_) {
        parameters = std::make_shared<ParameterSet>();
        parameters->SetInt(kNewGameKey, 1);
    }
    SceneRegistry& registry = SceneRegistry::Instance();
    MainSceneSetController::StartMainMode(parameters);
    Note("the field is requested");
    co_yield nullptr;
    // Unscaled time keeps the limit running even if the game's time scale is zero.
    const double since = eng::Time::unscaledTimeAsDouble();
    while (!registry.IsIdle()) {
        if (eng::Time::unscaledTimeAsDouble() - since >= kFieldWaitSeconds) {
            eng::Debug::LogError(
                fmt::format("Title menu: the field's scene set did not load within {} s; the game stays here",
                            kFieldWaitSeconds));
            // Ends without completing the load, so the title scene remains.
            co_return;
        }
        co_yield nullptr;
    }
    // The scene change waits until the fader has reached its target. The instance is checked on
    // each pass, so a missing fader ends the wait at once.
    while (UiFader::HasInstance() && !UiFader::Instance()->IsAtTarget())
        co_yield nullptr;
    // Completing the load takes the title scene, and with it this routine, away: say so first.
    Note("the field's scene set has loaded: the title hands over");
    registry.CompleteLoad();
}

}  // namespace game
