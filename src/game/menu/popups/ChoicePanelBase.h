#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class PositionConstraint;
}  // namespace eng

namespace game {

class ChoiceRow;
class MenuCursor;

// What the two small choice panels share: their rows, the cursor beside the selected row, the click rule
// (a click on another row selects it, a click on the selected row confirms it) and the pin to another
// object on screen. Main thread only.
class ChoicePanelBase : public eng::MonoBehaviour {
public:
    using IndexAction = std::function<void(std::int32_t)>;

    // Prefab settings.
    std::vector<eng::Ref<ChoiceRow>> rows;
    eng::Ref<eng::PositionConstraint> followConstraint;

    // The selected row: every row's look follows, and the cursor moves under the row's anchor. An index
    // outside the rows selects none and leaves the cursor where it is.
    void SetCursor(std::int32_t index);
    // 0 before the cursor exists.
    std::int32_t GetCursorIndex() const;
    // The panel follows the target, and only it, from now on; nothing more without a constraint.
    void FollowTarget(eng::GameObject* target);

    MenuCursor* cursor() const { return cursor_.get(); }

protected:
    // The cursor under the first row's anchor. InvalidOperationException for a panel without rows.
    void CreateCursor();
    // A click on the row: ignored before the cursor exists; else the row is selected, then `confirm` runs
    // when it already was, `select` otherwise.
    void HandleClick(std::int32_t index, const IndexAction& confirm, const IndexAction& select);

private:
    eng::Ref<MenuCursor> cursor_;
};

}  // namespace game
