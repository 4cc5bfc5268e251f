/*
 * Turns a scroll position into the visibility of two markers. Update takes scrollability and
 * position from a view and hands them to Show, which tests them against two limits or falls back
 * to Hide.
 */
#include "game/menu/lists/ScrollMarkers.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/ScrollViewBase.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::lists {

namespace {
void ShowMarker(eng::GameObject* marker, bool shown, std::int32_t key) {
    if (!eng::Alive(marker))
        return;
    UiExtensions::SetObjectActive(marker, shown);
    // The animator is looked up only for a marker being shown, after its object is activated.
    if (eng::Animator* animator = shown ? marker->GetComponent<eng::Animator>() : nullptr)
        UiViewUtil::PlayKeyedAnimation(animator, key);
}
}  // namespace

void ScrollMarkers::Hide(eng::GameObject* above, eng::GameObject* below) {
    ShowMarker(above, false, 0);
    ShowMarker(below, false, 1);
}

void ScrollMarkers::Update(const ScrollViewBase* view, eng::GameObject* above, eng::GameObject* below,
                           float bottomAt, float topAt) {
    const bool scrollable = eng::Alive(view) && view->scrollRect && view->IsContentLargerThanViewport();
    // The position is read only when scrollable, which already proves the view and its scrollRect
    // present.
    Show(above, below, scrollable, scrollable ? view->scrollRect->verticalNormalizedPosition() : 0.0f,
         bottomAt, topAt);
}

void ScrollMarkers::Show(eng::GameObject* above, eng::GameObject* below, bool scrollable, float position,
                         float bottomAt, float topAt) {
    if (!scrollable) {
        Hide(above, below);
        return;
    }
    // With bottomAt 0.1 and topAt 0.9, position 0.95 shows only below, 0.5 both and 0.05 only
    // above.
    ShowMarker(above, position < topAt, 0);
    ShowMarker(below, position > bottomAt, 1);
}

}  // namespace game::lists
