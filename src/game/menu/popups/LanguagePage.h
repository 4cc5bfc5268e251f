#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/system/scenes/TransitionRoutines.h"

namespace game {

class ButtonPopup;
class LanguageOptionRow;
class LanguagePageView;
class MenuCursor;
class SceneSetController;

// The settings panel's language page: language rows under a cursor, a decide and a back button. Clicks move
// the pending language; deciding one other than the configured language asks in a two-button popup, whose
// yes writes it into the configuration, saves the options file and reloads the interface's scene set so that
// every text is shown in it. States: 0 idle (inactive or applying), 1 choosing, 2 asking. Main thread only.
class LanguagePage : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    enum State : std::int32_t { kIdle = 0, kChoosing = 1, kConfirming = 2 };

    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kBackSound = 902;
    // The question's two caption lines and its two answers.
    static constexpr const char* kQuestionKey = "options.language.question";
    static constexpr const char* kNoteKey = "options.change.note";
    static constexpr const char* kConfirmKey = "menu.yes";
    static constexpr const char* kCancelKey = "save.overwrite.no";
    // Joins the caption's two lines.
    static constexpr const char* kLineBreak = "\r\n";

    // Prefab settings. The rows come from the prefab, each with its language id.
    eng::Ref<LanguagePageView> view;
    std::vector<eng::Ref<LanguageOptionRow>> rows;
    // What the reload waits for before it loads the scene set `reloadSceneSet` makes (the owner's: the
    // interface's set).
    std::string reloadAssetGroup = TransitionRoutines::kTitleAssetGroup;
    std::string reloadAssetName = TransitionRoutines::kTitleAssetName;
    std::function<std::shared_ptr<SceneSetController>()> reloadSceneSet;

    // The view set up, the configured language pending, the cursor on its row, the rows bound, the states
    // built and the buttons hooked. `closeAction` runs when the page closes.
    void Initialize(Action closeAction);
    void Tick();
    // Shown in state 1, or hidden in state 0.
    void SetActive(bool active);
    // Each row selected exactly when its language is the id.
    void HighlightLanguage(std::int32_t id);
    void BuildStates();
    void HookViewButtons();
    eng::Routine CreateReloadRoutine();

    void OnRowClicked(std::int32_t id);
    void DecideChoice();
    void OnDecideButton();
    void OnBackButton();
    void ApplyLanguage();
    void CancelConfirm();

    std::int32_t pendingLanguage() const { return pendingLanguage_; }
    bool busy() const { return busy_; }
    std::int32_t CurrentState() const { return states_ ? states_->CurrentKey() : 0; }
    ButtonPopup* popup() const { return popup_.get(); }
    MenuCursor* cursor() const { return cursor_.get(); }

    std::string TypeName() const override { return "LanguagePage"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void EnterChoosing();
    void EnterConfirming();
    void FollowRowOf(std::int32_t id);
    void ClosePopup();

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    eng::Ref<MenuCursor> cursor_;
    Action decideAction_;
    Action closeAction_;
    std::int32_t pendingLanguage_ = 1;
    eng::Ref<ButtonPopup> popup_;
    bool busy_ = false;
};

}  // namespace game
