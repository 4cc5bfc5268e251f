#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/widgets/TwoChoiceWindowView.h"

namespace eng {
class GameObject;
}

namespace game {

class MenuCursor;

// A key-driven window with a message and two labelled choices: the previous and next keys move a menu cursor
// between them (at once on a press, every 0.23 s while held, never wrapping), decide runs the current
// choice's action and cancel the cancel action. It makes itself from the window prefab of the asset-name
// table. Main thread only.
class TwoChoiceWindow : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // Where the asset-name table names the window prefab.
    static constexpr const char* kPrefabGroup = "ui_choice";
    static constexpr const char* kPrefabKey = "TwoChoiceWindow";
    // Input positions: decide, cancel, previous and next choice.
    static constexpr int kDecideSlot = 1;
    static constexpr int kCancelSlot = 2;
    static constexpr int kPreviousSlot = 7;
    static constexpr int kNextSlot = 8;

    eng::Ref<TwoChoiceWindowView> view;

    // A window from the prefab under the parent. NullReferenceException naming group and asset when the
    // prefab is not loaded or has no window.
    static TwoChoiceWindow* Create(eng::GameObject* parent);

    // Resets the view, sets the message and the labels the view has, keeps the actions and puts the cursor
    // under the first choice.
    void Setup(const std::string& message, const std::string& label0, const std::string& label1,
               Action action0, Action action1, Action cancel);
    void Destroy();
    // Runs the current choice's action (when set).
    void Decide();
    void CursorNext();
    void CursorPrevious();
    void RefreshCursor();
    void CreateCursor(eng::GameObject* parent);
    // While previous is held one back, else while next is held one on; then the cursor follows.
    void MoveCursorByInput();

    void Update() override;

    MenuCursor* cursor() const { return cursor_.get(); }
    std::int32_t Index() const;

    std::string TypeName() const override { return "TwoChoiceWindow"; }

private:
    void MoveTo(std::int32_t index);

    eng::Ref<MenuCursor> cursor_;
    Action action0_;
    Action action1_;
    Action cancel_;
    RepeatTimer repeat_;
};

}  // namespace game
