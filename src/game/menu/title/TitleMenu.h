#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/event/visual/ITitleSequenceOwner.h"
#include "game/menu/title/TitleCommandTable.h"
#include "game/menu/title/TitleWebLink.h"
#include "game/ui/title/TitleMenuLink.h"
#include "game/ui/title/TitleSceneController.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class NewGameStarter;
class TitleLoadPanel;
class TitleSettingsHost;
class TitleTextPanel;
namespace title {
class TitleCommandList;
}

// The parts of the title screen the menu shows and hides: the press-any-key prompt, the frame around the
// command list, two labels, the overlay shown while a panel covers the title, and the logo.
class TitleParts : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> prompt;
    eng::Ref<eng::GameObject> menuFrame;
    eng::Ref<eng::Text> firstLabel;
    eng::Ref<eng::Text> secondLabel;
    eng::Ref<eng::GameObject> overlay;
    eng::Ref<eng::Image> logo;

    // Both labels reset (the first in the caption colour, the second in black), shown, and given their texts.
    void SetUpLabels();
    void ResetLabels();

    std::string TypeName() const override { return "TitleParts"; }
};

// The title screen's menu: the logo and a press-any-key prompt, then a command menu of four groups (Main,
// Scenes, Other, Settings) from which everything that starts at the title is reached: the load panel, the
// new game, three other scene sets through the title scene controller, the settings, a text viewer, a web
// link and quitting. Coming back from one of the other scene sets reopens the Scenes group on the entry that
// was left. A keyed state machine (0 press any key, 1 returning, 2 main menu, 3 load panel, 4 new game,
// 5 Other, 6 Settings, 7 Scenes, 8-10 the three scene sets, 11 text viewer) runs it once a frame.
//
// The web link opens only the two links of the game data, and only when they are https addresses; any
// other text plays the refusal sound and opens nothing. Main thread only.
class TitleMenu : public eng::MonoBehaviour, public TitleMenuLink, public ITitleSequenceOwner {
public:
    enum State : std::int32_t {
        kPressAnyKey = 0,
        kReturning = 1,
        kMainMenu = 2,
        kSaveSlots = 3,
        kNewGame = 4,
        kOtherGroup = 5,
        kSettings = 6,
        kSceneGroup = 7,
        kSceneA = 8,
        kSceneB = 9,
        kSceneC = 10,
        kTextViewer = 11,
    };

    // The scene parameters' keys: the command the player left the title with, and the new-game option.
    static constexpr const char* kReturnCommandKey = "title.return_command";
    static constexpr const char* kNewGameKey = "title.new_game";
    // The press-any-key prompt's text.
    static constexpr const char* kPromptKey = "title.prompt";
    // The two web links (message keys of the game data), the first for language 1, the second otherwise.
    static constexpr const char* kFirstLinkKey = TitleWebLink::kFirstLinkKey;
    static constexpr const char* kSecondLinkKey = TitleWebLink::kSecondLinkKey;
    // The logo: a sprite of the registry's title group, its name with a suffix by language.
    static constexpr const char* kLogoGroup = "title";
    static constexpr const char* kLogoName = "title_logo";
    static constexpr const char* kLogoFirstSuffix = "_a";
    static constexpr const char* kLogoSecondSuffix = "_b";
    // The panels' prefabs in the asset-name table's title menu group.
    static constexpr const char* kPanelGroup = "TitleMenu";
    static constexpr const char* kLoadPanelKey = "TitleLoadPanel";
    static constexpr const char* kNewGamePanelKey = "NewGameStarter";
    static constexpr const char* kSettingsHostKey = "TitleSettingsHost";
    static constexpr const char* kTextViewerKey = "TitleTextPanel";
    static constexpr float kReturnFadeSeconds = 2.0f;
    static constexpr float kStartFadeSeconds = 2.0f;
    // How long the start routine waits for the field's scene set before it gives up with an error.
    static constexpr double kFieldWaitSeconds = 30.0;

    // Prefab settings.
    eng::Ref<eng::GameObject> firstBackdrop;
    eng::Ref<eng::GameObject> secondBackdrop;
    eng::Ref<eng::GameObject> panelBackdrop;
    eng::Ref<TitleParts> parts;
    eng::Ref<title::TitleCommandList> commandList;
    // The four panels: made from their prefabs at set-up unless already given.
    eng::Ref<TitleLoadPanel> loadPanel;
    eng::Ref<NewGameStarter> newGamePanel;
    eng::Ref<TitleSettingsHost> settingsHost;
    eng::Ref<TitleTextPanel> textViewer;

    // The title scene controller's link.
    void SetController(TitleSceneController* value) override { controller_ = value; }
    void Setup(const std::shared_ptr<void>& menuData) override;

    void Initialize(eng::GameObject* panelParent);
    void Update() override;
    void OnDestroy() override;

    // Panels call it when they open (false) and close (true); showing goes back to the main menu.
    void SetPartsVisible(bool shown);
    // The start routine (with fade: music and screen faded out first), for the caller to run on itself.
    virtual eng::Routine StartGame(bool fade);
    void RequestNewGameWithOption();
    bool IsOutsideMainMenu() const;
    bool HasReturnParameters() const { return returning_; }
    // True parks the state machine (every update stops); false brings it back.
    void SetPaused(bool paused);
    std::int32_t GetHostValue() const;
    void SetPromptShown(bool shown);
    void SetMenuFrameShown(bool shown);
    void SetBackdropShown(bool shown);

    // The command dispatcher: kind is the state the Back commands return to.
    void OnCommand(std::int32_t command, std::int32_t kind, bool resetCursor, bool useFirstSavedIndex);

    // The title scene controller the menu leaves through; null without one.
    TitleSceneController* host() const { return controller_.get(); }
    std::int32_t state() const;
    bool inputReleased() const { return inputReleased_; }
    bool menuPrepared() const { return menuPrepared_; }
    bool newGameOption() const { return newGameOption_; }
    bool paused() const { return parked_ != nullptr; }
    const title::TitleCommandTable& commandTable() const { return table_; }

    // The title sequence behind the title (through the shared context's launcher, when there is one): it
    // waits while the prompt shows, plays when the title has sat idle, and ends when a key is pressed or the
    // title leaves its prompt; a key that ends a run does not open the menu.
    eng::Transform* GetParent() override;
    bool KeepPlaying() override;
    bool StartIdle() override { return true; }
    void SetEnding(bool ending) override { sequenceEnding_ = ending; }
    bool IsPaused() override { return paused(); }
    void OnRunInterrupted() override;
    void SetWaiting(bool waiting) override { sequenceWaiting_ = waiting; }
    void SetSequenceShown(bool shown) override;
    void OnSequenceCompleted() override;
    bool sequenceShown() const { return sequenceShown_; }
    bool sequenceWaiting() const { return sequenceWaiting_; }
    std::int32_t completedSequences() const { return completedSequences_; }

    std::string TypeName() const override { return "TitleMenu"; }

protected:
    virtual void PlaySe(std::int32_t id);
    // The title scene is up: the loading set reports its title scene ready.
    virtual bool IsSceneReady() const;
    // Any key or pad button down or held.
    virtual bool IsAnyHeld() const;
    // Leaves the title for scene set A, B or C (0-2) through the title scene controller.
    virtual void LeaveTitle(std::int32_t which);
    virtual void OpenUrl(const std::string& url);

private:
    void BuildStates();
    void CreatePanels(eng::GameObject* panelParent);
    template <class T>
    T* CreatePanel(eng::GameObject* panelParent, const char* key) const;
    void SetLogo();
    void ChangeState(std::int32_t key);

    void EnterPressAnyKey();
    void WaitAnyKey();
    void OpenMainMenu();
    void EnterReturning();
    void UpdateReturning();
    void ResolveReturn();
    void EnterMainMenu();
    void UpdateMainMenu();
    void OnMainDecide(std::int32_t command);
    void OnMainCancel();
    void EnterOtherGroup();
    void EnterSceneGroup();
    void OnGroupDecide(std::int32_t command);
    void OnGroupCancel();
    void EnterSettings();
    void UpdateSettings();
    void OnSettingsDecide(std::int32_t command);
    void OnSettingsCancel();
    void OnSettingsHostClosed();
    void OnTextViewerClosed();
    void UpdateCommandInput();
    void OpenWebLink();
    void ShowTitleParts();
    eng::Routine GameStartRoutine(bool fade);

    std::unique_ptr<StateMachine<std::int32_t>> states_ = std::make_unique<StateMachine<std::int32_t>>();
    std::unique_ptr<StateMachine<std::int32_t>> parked_;
    title::TitleCommandTable table_;
    eng::Ref<TitleSceneController> controller_;
    bool returning_ = false;
    bool newGameOption_ = false;
    bool inputReleased_ = false;
    bool menuPrepared_ = false;
    bool promptShown_ = false;
    bool initialized_ = false;
    bool statesBuilt_ = false;
    bool sequenceShown_ = false;
    bool sequenceEnding_ = false;
    bool sequenceWaiting_ = false;
    bool sequenceStop_ = false;
    std::int32_t completedSequences_ = 0;
};

}  // namespace game
