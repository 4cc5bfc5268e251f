#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class RectTransform;
class Transform;
}  // namespace eng

namespace game {

class MenuCursor;

// Hides the bound menu cursor's picture while the cursor lies outside a rectangle, so a cursor following a
// row scrolled out of its list does not show. The rectangle holds its minimum edges, not its maximum ones.
class CursorClipArea : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Object> tag;
    eng::Ref<eng::RectTransform> clipRect;

    void Bind(MenuCursor* cursor);
    bool IsInside() const;
    // Each frame: the picture shown exactly while the cursor is inside.
    void UpdateVisibility();
    void Update() override { UpdateVisibility(); }

    bool cursorInside() const { return cursorInside_; }

    std::string TypeName() const override { return "CursorClipArea"; }

private:
    eng::Ref<MenuCursor> cursor_;
    eng::Ref<eng::Transform> cursorTransform_;
    bool cursorInside_ = false;
};

}  // namespace game
