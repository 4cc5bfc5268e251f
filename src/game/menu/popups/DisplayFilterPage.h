#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/system/scenes/TransitionRoutines.h"

namespace game {

class DisplayFilterPageView;
class MenuCursor;
class SceneSetController;
class TwoChoicePanel;

// The settings panel's display filter page: the global display flag chosen between two modes (1: on, 2:
// off) in a two-choice panel with a preview image per mode. A choice applies the flag at once; deciding
// applies it again and reloads the interface's scene set, changed or not; back keeps what a choice applied.
// States: 0 hidden, 1 shown. Main thread only.
class DisplayFilterPage : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    enum State : std::int32_t { kHidden = 0, kShown = 1 };

    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kBackSound = 902;
    static constexpr const char* kTitleKey = "menu.text.334";
    static constexpr const char* kFirstChoiceKey = "menu.text.340";
    static constexpr const char* kSecondChoiceKey = "menu.text.339";
    static constexpr const char* kDecideKey = "options.apply";

    // Prefab settings.
    eng::Ref<DisplayFilterPageView> view;
    eng::Ref<TwoChoicePanel> choicePanel;
    // The reload's asset and scene set, as the language page's.
    std::string reloadAssetGroup = TransitionRoutines::kTitleAssetGroup;
    std::string reloadAssetName = TransitionRoutines::kTitleAssetName;
    std::function<std::shared_ptr<SceneSetController>()> reloadSceneSet;

    // The view and the panel reset, the cursor made at the first choice, the states built, the buttons
    // hooked and the build variant's previews set. `cancelAction` runs on back.
    void Initialize(Action cancelAction);
    void Tick();
    void SetActive(bool active);
    // 1: flag on, cursor at the first choice; 2: flag off, cursor at the second; other modes change neither.
    // The choice's look and the previews follow the flag.
    void SetMode(std::int32_t mode);
    void SelectChoice(std::int32_t choice);
    void ShowPreview(bool first);
    // Variant v: the second preview takes sprite 2v - 2, the first sprite 2v - 1.
    void ShowVariantImages();
    // The global display flag set; answers the one before.
    static bool SetFilterFlag(bool on);
    void BuildStates();
    void HookButtons();
    eng::Routine CreateReloadRoutine();

    void OnChoice(std::int32_t choice);
    void OnDecideButton();
    void OnBackButton();
    void ApplyAndReload();

    bool flag() const { return flag_; }
    std::int32_t CurrentState() const { return states_ ? states_->CurrentKey() : 0; }
    MenuCursor* cursor() const { return cursor_.get(); }

    std::string TypeName() const override { return "DisplayFilterPage"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void Hide();
    void OnShow();

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    eng::Ref<MenuCursor> cursor_;
    Action decideAction_;
    Action cancelAction_;
    bool flag_ = false;
};

}  // namespace game
