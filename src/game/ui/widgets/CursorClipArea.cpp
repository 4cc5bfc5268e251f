/*
 * Tests the bound cursor's local position against the clip rectangle on each update and switches
 * the cursor's picture to match. Bind must come first, since it caches the transform that IsInside
 * reads; until then UpdateVisibility returns early.
 */
#include "game/ui/widgets/CursorClipArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

void CursorClipArea::Bind(MenuCursor* cursor) {
    cursor_ = cursor;
    cursorTransform_ = cursor != nullptr ? cursor->transform() : nullptr;
    cursorInside_ = false;
}

bool CursorClipArea::IsInside() const {
    // Local x and y are compared directly, so the cursor's parent and the rectangle must share one
    // coordinate space.
    const eng::Vector3& at = cursorTransform_->localPosition();
    return clipRect->rect().Contains(eng::Vector2{at.x, at.y});
}

void CursorClipArea::UpdateVisibility() {
    MenuCursor* cursor = cursor_.get();
    if (!eng::Alive(cursor) || !eng::Alive(cursorTransform_.get()))
        return;
    const bool inside = IsInside();
    // The cursor's actual state is asked, not cursorInside_, so a picture switched elsewhere is
    // corrected on the next update.
    if (cursor->IsGraphicShown() != inside)
        cursor->SetGraphicActive(inside);
    cursorInside_ = inside;
}

}  // namespace game
