#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace game {

class IResultWindow;
struct BattleRewardResult;

// Shows the battle result window at the end of a won battle and counts the win. The window is made once from
// the asset-name table's prefab under the root and kept; while shown the host steps it once a frame (its own
// update, or Advance when the battle asks first). A window that could not be made is named in one error line
// and then counts as done as soon as it is shown, so a battle waiting for it goes on. Main thread only.
class ResultWindowHost : public MonoSingleton<ResultWindowHost> {
public:
    static constexpr const char* kPrefabGroup = "ui_battle_window";
    static constexpr const char* kPrefabKey = "ResultWindow";

    // Shown and hidden with the window; the window is made under it.
    eng::Ref<eng::GameObject> windowRoot;

    // Loads the window's prefab when it is not loaded yet, makes the window under the root and runs its
    // set-up; nothing when it is made already.
    eng::Routine LoadWindowRoutine();
    // LoadWindowRoutine, then the action when set.
    eng::Routine LoadRoutine(std::function<void()> onLoaded);
    // The result the next Show opens the window with (an empty result when none was given).
    void SetResult(std::shared_ptr<const BattleRewardResult> result) { pendingResult_ = std::move(result); }
    // Counts one more won battle, shows the root and opens the window with the result (on the right side
    // with secondForm); a window not made yet is made first and opened then.
    void Show(bool secondForm);
    void Show(std::shared_ptr<const BattleRewardResult> result, bool secondForm);
    // Hides the root, then closes the window.
    void Hide();
    // Steps the window (at most once a frame).
    void Advance();
    void Pause() {}
    // The window is closed (a window that could not be made: once shown).
    bool IsWindowDone() const;
    void Update() override;

    IResultWindow* window() const;

    std::string TypeName() const override { return "ResultWindowHost"; }

private:
    eng::Routine OpenWhenMade(std::shared_ptr<const BattleRewardResult> result, bool secondForm);

    eng::Ref<eng::Component> windowComponent_;
    IResultWindow* window_ = nullptr;
    std::shared_ptr<const BattleRewardResult> pendingResult_;
    std::int64_t lastStepFrame_ = -1;
    bool loadFailed_ = false;
    bool loading_ = false;
    bool shown_ = false;
};

}  // namespace game
