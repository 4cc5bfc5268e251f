/*
 * Drives the title menu as a state machine with integer keys, from the notice and the splash
 * through the command groups to the side panels and the leave into the game. Setup builds the
 * command list, the buttons, the panels and the states, then requests the first state; after that
 * Tick has to keep running, because waiting states poll there. A command's type reaches OnDecide
 * through the handler that ArmGroup installed, and OnDecide picks the next state. The view, the
 * panels and the fader may be missing; their steps are then skipped.
 */
#include "game/menu/popups/GroupedTitleMenu.h"

#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/menu/items/FieldLoadScreen.h"
#include "game/menu/items/SystemMenuOwner.h"
#include "game/menu/items/TextLinesViewer.h"
#include "game/menu/owned/SlotPopupParts.h"
#include "game/menu/popups/GroupedTitleMenuParts.h"
#include "game/menu/popups/SettingsPanel.h"
#include "game/menu/popups/TitleCommandButton.h"
#include "game/menu/popups/TitleCommandList.h"
#include "game/menu/popups/TitleLanguageAssets.h"
#include "game/menu/popups/TitleLauncher.h"
#include "game/menu/save/WebPagePopup.h"
#include "game/menu/title/NewGameStartController.h"
#include "game/menu/title/TitleWebLink.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SystemDataStore.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/FixedText.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/scenes/StartupState.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/text/PromptLabel.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

namespace {
constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// The scene-set state the scene button changes to.
constexpr std::int32_t kSceneButtonSetState = 1;

std::int32_t Language() {
    return ConfigManager::Instance().GetLanguageId();
}

// One line of the game's log for what the player reaches on the menu.
void Note(const std::string& text) {
    Log::Instance().Write(LogLevel::General, "Grouped title menu: " + text);
}

// Null while no fader exists. Callers test the result and skip the fade, or the wait for it, so
// the menu also works without one.
UiFader* Fader() {
    return UiFader::HasInstance() ? UiFader::Instance().get() : nullptr;
}

void ShowButton(const eng::Ref<LabeledButton>& button, bool shown) {
    UiExtensions::SetComponentActive(button.get(), shown);
}

// Null without a loader or with an empty group or name, so no lookup is made with half a key.
eng::Sprite* SpriteNamed(const std::string& group, const std::string& name) {
    if (group.empty() || name.empty() || !AssetLoader::HasInstance())
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::Sprite>(group, name);
}

// A copy of the side panel's prefab under the container, and its panel component; none (and an error naming
// the key) when the prefab is not loaded or lacks the component.
template <class Panel>
Panel* CreatePanel(eng::GameObject* container, const char* key) {
    // The key is first mapped to an asset name. An empty name takes the same error path as a
    // prefab that is not loaded.
    const std::string name =
        NameMapTable::Instance().GetName<eng::GameObject>(GroupedTitleMenu::kPanelGroup, key);
    const eng::GameObject* prefab =
        AssetLoader::HasInstance() && !name.empty()
            ? AssetLoader::Instance()->GetByName<eng::GameObject>(GroupedTitleMenu::kPanelGroup, name)
            : nullptr;
    if (prefab == nullptr || !eng::Alive(container)) {
        eng::Debug::LogError(fmt::format("Grouped title menu: the side panel prefab {}/{} is not loaded",
                                         GroupedTitleMenu::kPanelGroup, key));
        return nullptr;
    }
    auto* panel = eng::PrefabCatalog::Instantiate(prefab, container->transform())->GetComponent<Panel>();
    if (panel == nullptr)
        eng::Debug::LogError(fmt::format("Grouped title menu: the side panel prefab {}/{} has no panel",
                                         GroupedTitleMenu::kPanelGroup, key));
    return panel;
}
}  // namespace

// --- set-up and frame ----------------------------------------------------------------------------------

void GroupedTitleMenu::Setup(eng::GameObject* panelContainer) {
    // Stored first, because CreatePanels puts the side panels under it.
    panelContainer_ = panelContainer;
    if (noticePanel)
        noticePanel->Close();
    if (view)
        view->Initialize();
    SetSubLogo();
    SetTitleLogo();
    // This may show the link button. HookButtons hides it again below, so it stays hidden until
    // ShowTitleButtons.
    SetLanguageLinkImage();
    // The table has to be filled before Build reads its records.
    commandTable_.Setup();
    if (commandList)
        commandList->Build(commandTable_.records());
    HookButtons();
    CreatePanels();
    InitStateMachine();
    if (view && view->sceneButton) {
        LabeledButton::BindClick(view->sceneButton->button.get(), [this] { OnSceneButtonPressed(); });
        ShowButton(view->sceneButton, false);
    }
    // Existing scene parameters select kReturn, none select kNotice. The request comes last,
    // because the enter handlers work with the buttons, panels and states made above.
    returned_ = SceneRegistry::Instance().GetParameters() != nullptr;
    specialStart_ = false;
    RequestState(returned_ ? kReturn : kNotice);
}

void GroupedTitleMenu::Setup(const std::shared_ptr<void>& /*menuData*/) {
    Setup(panelRoot.get());
}

void GroupedTitleMenu::HookButtons() {
    if (!view)
        return;
    if (view->linkButton)
        LabeledButton::BindClick(view->linkButton->button.get(), [this] { OnLinkPressed(); });
    if (view->secondLinkButton)
        LabeledButton::BindClick(view->secondLinkButton->button.get(), [this] { OnSecondLinkPressed(); });
    if (view->newsButton)
        LabeledButton::BindClick(view->newsButton->button.get(), [this] { OnNewsPressed(); });
    ShowButton(view->linkButton, false);
    ShowButton(view->secondLinkButton, false);
    ShowButton(view->newsButton, false);
    UiExtensions::SetObjectActive(view->extra.get(), false);
}

void GroupedTitleMenu::CreatePanels() {
    eng::GameObject* container = panelContainer_.get();
    // Shared by the first and the third panel. The first callback switches between menu and
    // panels; the second leaves the menu without starting a fade of its own and ignores the
    // integer it is given.
    const SystemMenuOwner owner{[this](bool visible) { SetMenuVisible(visible); },
                                [this](std::int32_t) { return CreateLeaveRoutine(false); }};
    firstPanel_ = CreatePanel<FieldLoadScreen>(container, kFirstPanelKey);
    if (FieldLoadScreen* panel = firstPanel_.get()) {
        panel->Setup(owner);
        panel->ownerCancel = [this] { RequestState(kTopGroup); };
    }
    secondPanel_ = CreatePanel<NewGameStartController>(container, kSecondPanelKey);
    if (NewGameStartController* panel = secondPanel_.get())
        panel->Initialize(this);
    thirdPanel_ = CreatePanel<TextLinesViewer>(container, kThirdPanelKey);
    if (TextLinesViewer* panel = thirdPanel_.get()) {
        panel->Setup(owner);
        // ShowGroupFor(4) brings back the group that type 4 opens. The request goes to
        // kAfterThirdPanel and not to kThirdGroup, whose enter handler would put the cursor back
        // on 0.
        panel->closedActionA = [this] {
            if (commandList) {
                commandList->ShowGroupFor(4);
                commandList->RefreshVisible();
            }
            RequestState(kAfterThirdPanel);
        };
    }
    // Opened once during set-up. OnDecide later only picks the page, and the panel is ticked in
    // kFourthGroup and kSettings.
    if (SettingsPanel* panel = settingsPanel.get())
        panel->Open(this, [this] { OnSettingsClosed(); });
}

// Handlers are registered in the order enter, update, exit. They look up the panels and the
// launcher when they run, not here, so a missing part leaves its state registered but with little
// or nothing to do.
void GroupedTitleMenu::InitStateMachine() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    StateMachine<std::int32_t>& s = *states_;
    const auto nothing = [] {};
    s.AddState(
        kSplash, [this] { EnterSplash(); }, [this] { UpdateSplash(); });
    s.AddState(
        kReturn, [this] { EnterReturn(); }, [this] { UpdateReturn(); });
    s.AddState(
        kNotice, [this] { EnterNotice(); }, [this] { UpdateNotice(); }, nothing);
    s.AddState(
        kTopGroup, [this] { EnterTopGroup(); }, [this] { UpdateTopGroup(); }, nothing);
    s.AddState(kFirstPanel, [this] { EnterFirstPanel(); });
    s.AddState(
        kSecondPanel, [this] { EnterSecondPanel(); },
        [this] {
            NewGameStartController* panel = secondPanel_.get();
            if (panel == nullptr)
                return;
            panel->Step();
            // A start whose set-up failed is back to idle with the menu shown: the panel has closed.
            if (panel->failed() && panel->state() == NewGameStartController::kIdle) {
                // Set before the request, because EnterTopGroup reads and clears it. The cursor
                // then stays where it was before the failed start.
                keepCursor_ = true;
                RequestState(kTopGroup);
            }
        });
    s.AddState(
        kThirdGroup, [this] { EnterThirdGroup(); }, nothing, [this] { ExitLaunchGroup(); });
    s.AddState(
        kSecondGroup, [this] { EnterSecondGroup(); }, nothing, [this] { ExitLaunchGroup(); });
    // The three launch states only open the launcher. Its end is noticed elsewhere, in
    // UpdateTopGroup or ExitLaunchGroup.
    s.AddState(kLaunchFirst, [this] {
        if (launcher != nullptr)
            launcher->OpenFirst();
    });
    s.AddState(kLaunchSecond, [this] {
        if (launcher != nullptr)
            launcher->OpenSecond();
    });
    s.AddState(kLaunchThird, [this] {
        if (launcher != nullptr)
            launcher->OpenThird();
    });
    const auto updateSettings = [this] {
        if (settingsPanel)
            settingsPanel->Tick();
    };
    s.AddState(
        kFourthGroup, [this] { EnterFourthGroup(); }, updateSettings);
    s.AddState(kSettings, nothing, updateSettings);
    s.AddState(kConfirmPopup, [this] { EnterConfirmPopup(); });
    s.AddState(kThirdPanel, [this] { EnterThirdPanel(); });
    s.AddState(kAfterThirdPanel, nothing, nothing);
}

void GroupedTitleMenu::Tick() {
    if (!states_)
        return;
    states_->Update();
    // The machine is tested again because a handler may have paused the menu during Update, which
    // moves states_ away. The comparison picks up requests that only wrote requestedState_, as
    // UpdateNotice does, or that came while the menu was paused.
    if (states_ && states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

void GroupedTitleMenu::RequestState(std::int32_t state) {
    // Written before ChangeState, so that a request made inside an enter handler overwrites it and
    // wins. While paused only the wish is stored, and Tick acts on it after the resume.
    requestedState_ = state;
    if (states_)
        states_->ChangeState(state);
}

// Parking moves the machine, current state included, into parked_, and Tick returns early without
// it. A second pause is ignored, since it would replace the parked machine with an empty pointer;
// a resume without a pause changes nothing.
void GroupedTitleMenu::Pause(bool paused) {
    if (paused) {
        if (!parked_)
            parked_ = std::move(states_);
    } else if (parked_) {
        states_ = std::move(parked_);
    }
}

void GroupedTitleMenu::RequestSecondPanelSpecial() {
    // CreateLeaveRoutine turns this flag into the kSpecialStartKey parameter, so it is set before
    // the panel opens. Setup clears it.
    specialStart_ = true;
    RequestState(kSecondPanel);
}

bool GroupedTitleMenu::NoticeOpen() const {
    return noticePanel && noticePanel->IsOpen();
}

bool GroupedTitleMenu::IsBusy() const {
    // An open notice counts as busy whatever the scene set is doing.
    if (NoticeOpen())
        return true;
    // The title's scene controller is the loading set's: busy while a mode controller holds its flag.
    const auto loading = SceneRegistry::Instance().GetCurrentControllerAs<SceneSetControllerE>();
    return loading != nullptr && loading->modeFlag;
}

std::int32_t GroupedTitleMenu::GetLauncherValue() const {
    return launcher != nullptr ? launcher->Value() : 0;
}

bool GroupedTitleMenu::IsSceneReady() {
    return StartupState::IsReady();
}

// --- view ----------------------------------------------------------------------------------------------

void GroupedTitleMenu::SetMenuVisible(bool visible) {
    // The menu objects and the panel container switch in opposite directions: showing the menu
    // hides the container with the side panels in it, and the hint goes with the container.
    for (const eng::Ref<eng::GameObject>& object : menuObjects)
        UiExtensions::SetObjectActive(object.get(), visible);
    UiExtensions::SetObjectActive(panelContainer_.get(), !visible);
    if (view)
        UiExtensions::SetObjectActive(view->hint.get(), !visible);
}

void GroupedTitleMenu::ShowMenuFrame(bool shown) {
    if (view)
        UiExtensions::SetObjectActive(view->menuFrame.get(), shown);
}

void GroupedTitleMenu::ShowPrompt(bool shown) {
    if (view)
        UiExtensions::SetObjectActive(view->prompt.get(), shown);
}

void GroupedTitleMenu::ShowSecondMenuObject(bool shown) {
    UiExtensions::SetObjectActive(menuObjects[1].get(), shown);
}

void GroupedTitleMenu::ShowMenuParts() {
    // The full-screen button carries the splash listener, so it is off while the commands are
    // shown; otherwise it could take a click and play the decide sound again.
    UiExtensions::SetComponentActive(fullScreenButton.get(), false);
    if (view)
        UiExtensions::SetObjectActive(view->menuWindow.get(), true);
    ShowMenuFrame(true);
    SetMenuVisible(true);
}

bool GroupedTitleMenu::NewsShown() const {
    return TitleLanguageAssets::GetNewsValue() != 0;
}

void GroupedTitleMenu::ShowNewsButton() {
    if (view)
        ShowButton(view->newsButton, NewsShown());
}

void GroupedTitleMenu::ShowTitleButtons() {
    if (!view)
        return;
    ShowPrompt(true);
    ShowButton(view->secondLinkButton, true);
    if (view->sceneButton)
        ShowButton(view->sceneButton, true);
    ShowButton(view->linkButton, true);
    ShowNewsButton();
}

void GroupedTitleMenu::SetTitleLogo() {
    if (view)
        UiExtensions::SetSpriteSafe(
            view->titleLogo.get(),
            SpriteNamed(links.imageGroup,
                        links.titleLogoPrefix + TitleLanguageAssets::GetTitleLogoSuffix(Language(), links)));
}

void GroupedTitleMenu::SetSubLogo() {
    if (!view)
        return;
    eng::Image* image = view->subLogo.get();
    UiExtensions::SetSpriteSafe(
        image, SpriteNamed(links.imageGroup,
                           links.subLogoPrefix + TitleLanguageAssets::GetSubLogoSuffix(Language(), links)));
    // Has to follow the sprite change, because the native size is that of the sprite the image
    // currently holds.
    if (eng::Alive(image))
        image->SetNativeSize();
}

void GroupedTitleMenu::SetLanguageLinkImage() {
    if (!view)
        return;
    const std::int32_t language = Language();
    // A language without a link image hides the button and leaves the image's sprite as it was.
    if (!TitleLanguageAssets::HasLinkImage(language)) {
        ShowButton(view->linkButton, false);
        return;
    }
    UiExtensions::SetSpriteSafe(
        view->linkImage.get(),
        SpriteNamed(links.imageGroup,
                    links.linkImagePrefix + TitleLanguageAssets::GetLanguageCode(language, links)));
    ShowButton(view->linkButton, true);
}

// --- links and the notice --------------------------------------------------------------------------------

void GroupedTitleMenu::OpenNotice(Action closeAction) {
    // The address depends on the current language. Without an address or a notice panel nothing
    // opens, and closeAction is dropped without being called.
    const std::optional<std::string> address = TitleLanguageAssets::BuildNoticeAddress(Language(), links);
    if (!address || !noticePanel)
        return;
    noticePanel->Open(*address, std::move(closeAction));
}

void GroupedTitleMenu::ArmNoticeOnFade() {
    // Assigning onRevealed replaces an earlier handler, such as the one from EnterSplash. Without
    // news for the language the earlier handler stays.
    if (UiFader* fader = Fader(); fader != nullptr && TitleLanguageAssets::HasNewsForLanguage(Language()))
        fader->onRevealed = [this] { OnNewsPressed(); };
}

void GroupedTitleMenu::OnLinkPressed() {
    OpenUrl(TitleLanguageAssets::GetStoreAddress(links));
}

void GroupedTitleMenu::OnSecondLinkPressed() {
    OpenUrl(std::string());
}

void GroupedTitleMenu::OpenLanguageLink() {
    if (const std::optional<std::string> url = TitleWebLink::Address())
        OpenUrl(*url);
}

void GroupedTitleMenu::OpenUrl(const std::string& url) {
    // An empty address opens nothing.
    if (url.empty())
        return;
    Note("opening " + url);
    eng::Application::OpenURL(url);
}

void GroupedTitleMenu::OnSceneButtonPressed() {
    const std::shared_ptr<SceneSetController> current = SceneRegistry::Instance().GetCurrentController();
    if (current == nullptr) {
        eng::Debug::LogError("Grouped title menu: no current scene set for the scene button");
        return;
    }
    current->ChangeState(kSceneButtonSetState);
    // A fade time of 0 turns the screen black at once, before the routine starts waiting.
    if (UiFader* fader = Fader())
        fader->SetColorAndFade(0.0f, kBlack);
    StartCoroutine(SceneWaitRoutine());
}

eng::Routine GroupedTitleMenu::SceneWaitRoutine() {
    // Checks once per frame and runs a single preload as soon as the current set is no longer
    // preloading. The controller is fetched again after each yield, because the current set may
    // change during the wait; with none left the routine ends.
    for (;;) {
        const std::shared_ptr<SceneSetController> current = SceneRegistry::Instance().GetCurrentController();
        if (current == nullptr)
            co_return;
        if (!current->IsPreloading()) {
            current->RunPreload();
            co_return;
        }
        co_yield nullptr;
    }
}

// --- the leave -------------------------------------------------------------------------------------------

eng::Routine GroupedTitleMenu::CreateLeaveRoutine(bool fade) {
    // Music and picture fade over the same time, kLeaveSeconds. The panels' owner passes false: no
    // fade starts here, but one that is already running is still waited for below.
    if (fade) {
        StopMusic(kLeaveSeconds);
        if (UiFader* fader = Fader())
            fader->CrossFadeToColor(kLeaveSeconds);
    }
    std::shared_ptr<ParameterSet> parameters;
    // An ordinary start passes a null pointer, not an empty set, to StartMainMode.
    if (specialStart_) {
        parameters = std::make_shared<ParameterSet>();
        parameters->SetInt(kSpecialStartKey, 1);
    }
    SceneRegistry& registry = SceneRegistry::Instance();
    MainSceneSetController::StartMainMode(std::move(parameters));
    while (!registry.IsIdle()) {
        // Tested on every frame of the wait, since a scene that cannot load could keep the
        // registry from ever becoming idle. The routine then ends without CompleteLoad and without
        // finishAction.
        if (const std::vector<std::string> missing = registry.UnavailableScenes(); !missing.empty()) {
            eng::Debug::LogError(fmt::format(
                "Grouped title menu: the game's scene set cannot load its scene '{}'", missing.front()));
            co_return;
        }
        co_yield nullptr;
    }
    // The load is completed only after the fade has reached its target, so the change of scenes
    // stays covered. The fader is looked up anew each frame because it may disappear while the
    // routine waits.
    while (Fader() != nullptr && !Fader()->IsAtTarget())
        co_yield nullptr;
    // Completed first, so that finishAction runs after the registry has been told to finish.
    registry.CompleteLoad();
    if (finishAction)
        finishAction();
}

void GroupedTitleMenu::StopMusic(float seconds) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->StopMusicChannel(0, seconds);
}

void GroupedTitleMenu::PlaySe(std::int32_t id) {
    SlotPopupParts::PlaySe(id);
}

// --- states ----------------------------------------------------------------------------------------------

void GroupedTitleMenu::EnterSplash() {
    if (view)
        UiExtensions::SetObjectActive(view->hint.get(), false);
    ShowPrompt(false);
    ShowMenuFrame(false);
    UiExtensions::SetComponentActive(fullScreenButton.get(), true);
    // A run's mode handler gets the menu; while one is installed the news notice does not open on the fade.
    if (ModeHandler* handler = SharedContext::Instance().GetHandler())
        handler->AttachScreenObject(gameObject());
    UiFader* fader = Fader();
    if (fader == nullptr)
        return;
    // With news, the mode handler and the continue action are looked up when the fade has revealed
    // the picture, and the action is handed to the notice as its close action. Without news the
    // continue action is fetched now and runs on the reveal itself.
    if (TitleLanguageAssets::HasNewsForLanguage(Language()))
        fader->onRevealed = [this] {
            if (SharedContext::Instance().GetHandler() == nullptr)
                OpenNotice(StartupState::ContinueAction());
        };
    else
        fader->onRevealed = StartupState::ContinueAction();
}

void GroupedTitleMenu::UpdateSplash() {
    UiFader* fader = Fader();
    // Waits for both the fade and the scene; without a fader only the scene counts.
    if ((fader != nullptr && !fader->IsRevealedAfterFade()) || !SceneReady())
        return;
    if (PromptLabel::HasInstance())
        PromptLabel::Instance()->Reset();
    // An active prompt marks this splash as done: EnterSplash hides it and ShowTitleButtons shows
    // it. With a prompt in the view, the steps below therefore run once per splash, and not before
    // an open notice has closed.
    if (NoticeOpen() || (view && view->prompt && view->prompt->activeSelf()))
        return;
    // Cleared so that a later fade does not open the notice or run the continue action again.
    if (fader != nullptr)
        fader->onRevealed = nullptr;
    ShowTitleButtons();
    // The listener stays on the button after the splash is left. Without listening_ a second
    // splash would add another one, and a single click would play the sound twice.
    if (fullScreenButton && !listening_) {
        fullScreenButton->onClick.AddListener([this] { OnSplashPressed(); });
        listening_ = true;
    }
}

void GroupedTitleMenu::OnSplashPressed() {
    PlaySe(kDecideSound);
    RequestState(kTopGroup);
}

void GroupedTitleMenu::EnterReturn() {
    if (view)
        UiExtensions::SetObjectActive(view->hint.get(), false);
    ShowMenuFrame(false);
    ShowTitleButtons();
}

void GroupedTitleMenu::UpdateReturn() {
    if (!SceneReady())
        return;
    // The menu is switched to its group before the fade from white begins, so the fade uncovers it
    // already in place.
    ReturnToMenu();
    if (UiFader* fader = Fader())
        fader->SetColorAndFadeAlpha(kReturnFadeSeconds, kWhite);
}

void GroupedTitleMenu::ReturnToMenu() {
    ShowPrompt(false);
    ShowMenuFrame(true);
    UiExtensions::SetObjectActive(menuObjects[0].get(), true);
    ShowSecondMenuObject(false);
    UiExtensions::SetObjectActive(panelContainer_.get(), false);
    const std::shared_ptr<ParameterSet>& parameters = SceneRegistry::Instance().GetParameters();
    const std::int32_t value = parameters != nullptr ? parameters->GetInt(kLaunchCommandKey, -1) : -1;
    // Only the launch commands 6 to 8 lead back into the second group. A missing parameter gives
    // -1 and goes to the notice, as does a menu without a command list. For command 7 the
    // remembered index and the cursor both become 7 - 6 = 1.
    if (value < 6 || value > 8 || !commandList) {
        RequestState(kNotice);
        return;
    }
    commandList->ShowGroupFor(3);
    // Requested before the cursor is placed, because EnterSecondGroup puts the cursor on 0.
    RequestState(kSecondGroup);
    commandList->SetRememberedIndices(2, value - 6);
    commandList->SetCursorIndex(value - 6);
}

void GroupedTitleMenu::EnterNotice() {
    UiExtensions::SetComponentActive(fullScreenButton.get(), false);
}

void GroupedTitleMenu::UpdateNotice() {
    // Only the wish is written here; Tick makes the change once this update has returned.
    if (!NoticeOpen())
        requestedState_ = kSplash;
}

bool GroupedTitleMenu::FirstPanelBlocksEntry() const {
    // A missing panel does not block the entry.
    return firstPanel_ && firstPanel_->HasNoSaves();
}

void GroupedTitleMenu::ArmGroup(std::function<void(std::int32_t)> decide, bool setCancel) {
    if (!commandList)
        return;
    // The list has one decide handler, so arming a group takes decisions away from the one before.
    // With setCancel false the cancel action armed by an earlier group stays in force.
    commandList->decideAction = std::move(decide);
    if (setCancel)
        commandList->cancelAction = [this] { OnGroupCancel(); };
}

void GroupedTitleMenu::EnterTopGroup() {
    Note("the top group is shown");
    ShowPrompt(false);
    ShowMenuParts();
    if (TitleCommandList* list = commandList.get()) {
        // EnableAll comes before the SetTypeEnabled call below, which it would otherwise undo.
        list->EnableAll();
        list->RefreshVisible();
        // keepCursor_ works for one entry: a failed new-game start or the popup's first button
        // sets it, and it is cleared below. Without it the cursor returns to the position
        // remembered for the top group.
        if (!keepCursor_)
            list->SetCursorIndex(list->rememberedTop());
        if (FirstPanelBlocksEntry())
            list->PlaceCursor(false, false, true);
        // Type 1 opens the load panel, so it can be chosen only while a save exists.
        list->SetTypeEnabled(1, SaveManager::Instance().HasAnySave());
    }
    keepCursor_ = false;
    ArmGroup([this](std::int32_t type) { OnTopDecide(type); }, true);
    ShowNewsButton();
}

void GroupedTitleMenu::UpdateTopGroup() {
    // The launcher may finish while the top group is current, so it is polled here.
    // ExitLaunchGroup does the same tidying when the second or third group is left.
    if (launcher == nullptr || !launcher->IsDone())
        return;
    // Asked again, because the saves may have changed since the group was entered.
    if (commandList)
        commandList->SetTypeEnabled(1, SaveManager::Instance().HasAnySave());
    launcher->SetActive(false);
    if (firstPanel_)
        firstPanel_->SetListMode(0);
    if (commandList && FirstPanelBlocksEntry())
        commandList->SetCursorIndex(1);
}

void GroupedTitleMenu::EnterSecondGroup() {
    Note("the second group (scenes) is shown");
    if (TitleCommandList* list = commandList.get()) {
        list->RefreshVisible();
        ShowMenuParts();
        list->EnableAll();
        list->SetCursorIndex(0);
        // Type 6 needs both a counter in the system data and a save; either one alone leaves it
        // disabled.
        list->SetTypeEnabled(
            6, SystemDataStore::Instance().HasAnyCounter() && SaveManager::Instance().HasAnySave());
    }
    // Each entry allows one decision again; OnSecondGroupDecide ignores the rest.
    decidedOnce_ = false;
    ArmGroup([this](std::int32_t type) { OnSecondGroupDecide(type); }, true);
    if (view && view->newsButton)
        LabeledButton::BindClick(view->newsButton->button.get(), [this] { OnNewsPressed(); });
    ShowNewsButton();
}

void GroupedTitleMenu::EnterThirdGroup() {
    Note("the third group (other) is shown");
    if (TitleCommandList* list = commandList.get()) {
        list->RefreshVisible();
        ShowMenuParts();
        list->EnableAll();
        list->SetCursorIndex(0);
    }
    ArmGroup([this](std::int32_t type) { OnGroupDecide(type); }, true);
}

void GroupedTitleMenu::EnterFourthGroup() {
    Note("the fourth group (settings) is shown");
    if (TitleCommandList* list = commandList.get()) {
        list->RefreshVisible();
        ShowMenuParts();
        list->EnableAll();
    }
    // The cancel action stays as an earlier group armed it. The cursor is not placed here either;
    // OnDecide does that after requesting this state.
    ArmGroup([this](std::int32_t type) { OnGroupDecide(type); }, false);
}

void GroupedTitleMenu::ExitLaunchGroup() {
    if (launcher == nullptr || !launcher->IsDone())
        return;
    launcher->SetActive(false);
    if (firstPanel_)
        firstPanel_->SetListMode(0);
}

void GroupedTitleMenu::EnterFirstPanel() {
    Note("the load panel is open");
    if (firstPanel_)
        firstPanel_->SetVisible(true);
}

void GroupedTitleMenu::EnterSecondPanel() {
    Note("the new-game panel is open");
    if (secondPanel_)
        secondPanel_->SetActive(true);
}

void GroupedTitleMenu::EnterThirdPanel() {
    Note("the text viewer is open");
    if (thirdPanel_)
        thirdPanel_->SetVisible(true);
    // This handler also serves kAfterThirdPanel, which does nothing on entry and so arms none
    // itself.
    ArmGroup([this](std::int32_t type) { OnGroupDecide(type); }, false);
}

void GroupedTitleMenu::EnterConfirmPopup() {
    ButtonPopup* popup =
        PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<ButtonPopup>() : nullptr;
    // Stored even when null, so that CloseConfirmPopup cannot act on an older popup.
    confirmPopup_ = popup;
    if (popup == nullptr)
        return;
    popup->SetMessage("");
    popup->SetCaption(FixedText::OfKey(kConfirmFirstKey) + "\r\n" + FixedText::OfKey(kConfirmSecondKey));
    popup->SetSecondButton(FixedText::OfKey(kConfirmYesKey), [this] { OnPopupSecondButton(); });
    popup->SetFirstButton(FixedText::OfKey(kConfirmNoKey), [this] { OnPopupFirstButton(); });
    popup->ShowAndLock();
}

void GroupedTitleMenu::CloseConfirmPopup() {
    if (ButtonPopup* popup = confirmPopup_.get())
        popup->HideAndDestroy();
    confirmPopup_ = nullptr;
}

void GroupedTitleMenu::OnPopupSecondButton() {
    CloseConfirmPopup();
    PlaySe(kDecideSound);
}

void GroupedTitleMenu::OnPopupFirstButton() {
    // Only EnterTopGroup reads this flag. If returnState is another state, the flag waits for the
    // next entry into the top group.
    keepCursor_ = true;
    PlaySe(kBackSound);
    RequestState(returnState);
    CloseConfirmPopup();
}

// --- decisions -------------------------------------------------------------------------------------------

void GroupedTitleMenu::OnGroupCancel() {
    // The top group's buttons come back with it.
    if (commandList)
        commandList->ShowGroupFor(9);
    SetMenuVisible(true);
    RequestState(kTopGroup);
}

void GroupedTitleMenu::OnSettingsClosed() {
    Note("the settings panel has closed");
    OnGroupCancel();
}

// The position is remembered before the dispatch: the state a decision enters may move the cursor.
void GroupedTitleMenu::OnTopDecide(std::int32_t type) {
    if (commandList)
        commandList->RememberIndex(true);
    OnDecide(type);
}

void GroupedTitleMenu::OnGroupDecide(std::int32_t type) {
    if (commandList)
        commandList->RememberIndex(false);
    OnDecide(type);
}

void GroupedTitleMenu::OnSecondGroupDecide(std::int32_t type) {
    // Later decisions are dropped until EnterSecondGroup clears the flag, so a quick double click
    // cannot request two launches.
    if (decidedOnce_)
        return;
    decidedOnce_ = true;
    OnGroupDecide(type);
}

void GroupedTitleMenu::OnDecide(std::int32_t type) {
    // Where a type opens a group, the list shows that group before the state is requested, because
    // the enter handlers then set the cursor and the enabled entries. Type 3, for example, shows
    // its group first, and EnterSecondGroup then puts the cursor on 0. Types without a case are
    // ignored.
    TitleCommandList* list = commandList.get();
    const auto showGroup = [list](std::int32_t t) {
        if (list != nullptr)
            list->ShowGroupFor(t);
    };
    switch (type) {
        case 1:
            // The panel itself is asked here, apart from the enabling of type 1 in EnterTopGroup,
            // so a decision that still arrives does not open a load panel that reports no saves.
            if (!FirstPanelBlocksEntry())
                RequestState(kFirstPanel);
            return;
        case 2:
            RequestState(kSecondPanel);
            return;
        case 3:
            showGroup(type);
            RequestState(kSecondGroup);
            return;
        case 4:
        case 21:
            showGroup(type);
            RequestState(kThirdGroup);
            return;
        case 6:
            RequestState(kLaunchFirst);
            return;
        case 7:
            RequestState(kLaunchSecond);
            return;
        case 8:
            RequestState(kLaunchThird);
            return;
        case 9:
        case 20:
            showGroup(type);
            RequestState(kTopGroup);
            return;
        case 12:
            showGroup(type);
            RequestState(kFourthGroup);
            // Done after the request, since EnterFourthGroup leaves the cursor alone.
            if (list != nullptr)
                list->SetCursorIndex(0);
            return;
        case 14:
            OpenLanguageLink();
            return;
        case 15:
            RequestState(kThirdPanel);
            return;
        case 18:
            if (settingsPanel) {
                Note("the language page is open");
                settingsPanel->ShowLanguagePage();
            }
            // kSettings does nothing on entry, so the page has to be chosen before it is
            // requested.
            RequestState(kSettings);
            return;
        case 19:
            if (settingsPanel) {
                Note("the display filter page is open");
                settingsPanel->ShowFilterPage();
            }
            RequestState(kSettings);
            return;
        default:
            return;
    }
}

}  // namespace game
