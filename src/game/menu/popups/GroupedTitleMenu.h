#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/StateMachine.h"
#include "game/menu/popups/TitleLinkSettings.h"
#include "game/menu/title/NewGameStartOwner.h"
#include "game/menu/title/TitleCommandTable.h"
#include "game/ui/title/TitleMenuLink.h"
#include "game/ui/title/TitleSceneController.h"

namespace game {

class ButtonPopup;
class FieldLoadScreen;
class GroupedTitleMenuParts;
class NewGameStartController;
class SettingsPanel;
class TextLinesViewer;
class TitleCommandList;
class TitleLauncher;
class WebPagePopup;

// The pointer family's title screen: after the opening fade a press-any-button prompt with the logos, link
// and news buttons, then the title's commands in four groups (one shown at a time) on a TitleCommandList.
// Commands open side panels (the load screen, the new-game start, the text viewer and the settings panel),
// each of which hides the menu while it is open; launch three other scenes through the launcher; switch
// groups; open the web link and the news notice; or leave the title for the game. Sixteen states, changed by
// RequestState at once or by the per-frame update to the requested one:
//  0 splash, 1 back from another scene, 2 waiting for the notice, 3 top group, 4 load panel, 5 new-game
//  panel, 6 group 3, 7 group 2, 8-10 launched by commands 6-8, 11 group 4, 12 settings panel,
//  13 confirmation popup, 14 text viewer, 15 group 3 after the viewer.
// Main thread only.
class GroupedTitleMenu : public eng::MonoBehaviour, public NewGameStartOwner, public TitleMenuLink {
public:
    using Action = std::function<void()>;

    enum State : std::int32_t {
        kSplash = 0,
        kReturn = 1,
        kNotice = 2,
        kTopGroup = 3,
        kFirstPanel = 4,
        kSecondPanel = 5,
        kThirdGroup = 6,
        kSecondGroup = 7,
        kLaunchFirst = 8,
        kLaunchSecond = 9,
        kLaunchThird = 10,
        kFourthGroup = 11,
        kSettings = 12,
        kConfirmPopup = 13,
        kThirdPanel = 14,
        kAfterThirdPanel = 15,
    };

    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kBackSound = 902;
    static constexpr float kLeaveSeconds = 2.0f;
    static constexpr float kReturnFadeSeconds = 2.0f;
    // The return data's launch command (6, 7 or 8) and the leave's special-start entry.
    static constexpr const char* kLaunchCommandKey = "title.return_command";
    static constexpr const char* kSpecialStartKey = "title.special_start";
    // The side panels' prefabs, by the asset-name table's group and keys.
    static constexpr const char* kPanelGroup = "ui_popup";
    static constexpr const char* kFirstPanelKey = "GroupedTitleLoadPanel";
    static constexpr const char* kSecondPanelKey = "GroupedTitleStartPanel";
    static constexpr const char* kThirdPanelKey = "GroupedTitleTextPanel";
    // The confirmation popup's texts.
    static constexpr const char* kConfirmFirstKey = "options.return_to_title.question";
    static constexpr const char* kConfirmSecondKey = "options.leave.note_first";
    static constexpr const char* kConfirmYesKey = "menu.yes";
    static constexpr const char* kConfirmNoKey = "save.overwrite.no";

    // Prefab settings.
    std::array<eng::Ref<eng::GameObject>, 2> menuObjects;
    eng::Ref<GroupedTitleMenuParts> view;
    eng::Ref<TitleCommandList> commandList;
    eng::Ref<eng::Button> fullScreenButton;
    eng::Ref<SettingsPanel> settingsPanel;
    eng::Ref<WebPagePopup> noticePanel;
    // Reached through its interface; may be none (the launches then do nothing).
    TitleLauncher* launcher = nullptr;
    // Told at the end of the leave routine (the owner controller's finish).
    Action finishAction;
    // Requested by the confirmation popup's first answer.
    std::int32_t returnState = 0;
    TitleLinkSettings links;
    // Where the side panels go when the title scene sets the menu up (none: no side panel is made, and each
    // missing one is an error naming its key).
    eng::Ref<eng::GameObject> panelRoot;

    // The title scene controller's link: the controller kept, and the set-up under the panel root.
    void SetController(TitleSceneController* controller) override { controller_ = controller; }
    void Setup(const std::shared_ptr<void>& menuData) override;
    TitleSceneController* host() const { return controller_.get(); }
    // Keeps the container; the notice closed, the view initialised, the language images set, the commands
    // built, the buttons hooked, the side panels made under the container, the states built; then state 1
    // when the scene registry holds return data, else state 2.
    void Setup(eng::GameObject* panelContainer);
    void Tick();
    // Stored as the requested state and entered at once.
    void RequestState(std::int32_t state);

    // The side panels' operations.
    void SetMenuVisible(bool visible);
    void SetMenuPartsShown(bool shown) override { SetMenuVisible(shown); }
    eng::Routine CreateCloseRoutine(std::int32_t mode) override { return CreateLeaveRoutine(mode != 0); }
    eng::Routine CreateLeaveRoutine(bool fade);
    // Paused, the state machine is parked: the update does nothing and no state changes.
    void Pause(bool paused);
    void RequestSecondPanelSpecial();
    bool IsNotAtTop() const { return CurrentState() != kTopGroup; }
    bool HasReturned() const { return returned_; }
    // The notice is open, or a mode controller holds the loading set (the title's scene set) busy.
    bool IsBusy() const;
    std::int32_t GetLauncherValue() const;
    void ShowMenuFrame(bool shown);
    void ShowPrompt(bool shown);
    void ShowSecondMenuObject(bool shown);
    void ArmNoticeOnFade();
    static bool IsSceneReady();

    // The language images, the links and the notice.
    void SetTitleLogo();
    void SetSubLogo();
    void SetLanguageLinkImage();
    void OpenNotice(Action closeAction);
    void OnNewsPressed() { OpenNotice(nullptr); }
    void OnLinkPressed();
    void OnSecondLinkPressed();
    void OpenLanguageLink();
    void OnSceneButtonPressed();

    void OnDecide(std::int32_t type);
    void OnSplashPressed();

    std::int32_t CurrentState() const { return states_ ? states_->CurrentKey() : 0; }
    std::int32_t requestedState() const { return requestedState_; }
    bool keepCursor() const { return keepCursor_; }
    FieldLoadScreen* firstPanel() const { return firstPanel_.get(); }
    NewGameStartController* secondPanel() const { return secondPanel_.get(); }
    TextLinesViewer* thirdPanel() const { return thirdPanel_.get(); }
    ButtonPopup* confirmPopup() const { return confirmPopup_.get(); }
    eng::GameObject* panelContainer() const { return panelContainer_.get(); }

    std::string TypeName() const override { return "GroupedTitleMenu"; }

protected:
    void Update() override { Tick(); }
    virtual void PlaySe(std::int32_t id);
    virtual void OpenUrl(const std::string& url);
    virtual void StopMusic(float seconds);
    // IsSceneReady; a test's screen may answer for the loading set.
    virtual bool SceneReady() const { return IsSceneReady(); }

private:
    void HookButtons();
    void CreatePanels();
    void InitStateMachine();
    void ShowTitleButtons();
    bool NewsShown() const;
    bool NoticeOpen() const;
    void ShowNewsButton();
    bool FirstPanelBlocksEntry() const;
    void ShowMenuParts();
    void ArmGroup(std::function<void(std::int32_t)> decide, bool setCancel);
    void ReturnToMenu();

    void EnterSplash();
    void UpdateSplash();
    void EnterReturn();
    void UpdateReturn();
    void EnterNotice();
    void UpdateNotice();
    void EnterTopGroup();
    void UpdateTopGroup();
    void EnterSecondGroup();
    void EnterThirdGroup();
    void EnterFourthGroup();
    void ExitLaunchGroup();
    void EnterFirstPanel();
    void EnterSecondPanel();
    void EnterThirdPanel();
    void EnterConfirmPopup();
    void OnGroupCancel();
    void OnTopDecide(std::int32_t type);
    void OnGroupDecide(std::int32_t type);
    void OnSecondGroupDecide(std::int32_t type);
    void OnSettingsClosed();
    void OnPopupSecondButton();
    void OnPopupFirstButton();
    void CloseConfirmPopup();
    eng::Routine SceneWaitRoutine();

    eng::Ref<TitleSceneController> controller_;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::unique_ptr<StateMachine<std::int32_t>> parked_;
    std::int32_t requestedState_ = 0;
    eng::Ref<eng::GameObject> panelContainer_;
    title::TitleCommandTable commandTable_;
    eng::Ref<FieldLoadScreen> firstPanel_;
    eng::Ref<NewGameStartController> secondPanel_;
    eng::Ref<TextLinesViewer> thirdPanel_;
    eng::Ref<ButtonPopup> confirmPopup_;
    bool keepCursor_ = false;
    bool decidedOnce_ = false;
    bool returned_ = false;
    bool specialStart_ = false;
    bool listening_ = false;
};

}  // namespace game
