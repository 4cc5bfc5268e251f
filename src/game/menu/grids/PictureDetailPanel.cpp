/*
 * Fills the text side of the picture view and scrolls it. Setup has to come first: it makes the
 * detail rows under the scroll content, takes the content's size fitter and hooks the arrows to
 * the scroll position. Show then writes an entry into the labels and rows and starts the layout
 * pause. Tick passes key input through the repeat timer to HandleInput, which moves the scroll
 * position, and the scroll rect's change event leads back to RefreshArrows.
 */
#include "game/menu/grids/PictureDetailPanel.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/field/setup/CatalogueResources.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/field/setup/RecordDetailRows.h"
#include "game/menu/grids/CatalogueRow.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/UiViewUtil.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game::grids {

namespace {

// False without an input manager, so the panel can tick before one exists.
bool DetailPressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

bool DetailHeld(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(InputAction::FromSlot(slot));
}

}  // namespace

void PictureDetailPanel::Setup(setup::CatalogueResources* resources) {
    // Tested before anything is made, so a failed setup leaves no detail rows behind.
    if (!guideBar)
        throw eng::NullReferenceException("PictureDetailPanel: the prefab sets no guide bar");
    eng::GameObject* content =
        scrollRect && scrollRect->content ? scrollRect->content->gameObject() : nullptr;
    eng::GameObject* prefab = resources != nullptr ? resources->GetPart(kDetailRowsKey) : nullptr;
    if (prefab != nullptr) {
        // Without scroll content the rows are made with no parent, and Show still fills them.
        eng::GameObject* rows = eng::Instantiate(prefab, content != nullptr ? content->transform() : nullptr);
        detailRows_ = rows->GetComponent<setup::RecordDetailRows>();
        if (detailRows_)
            detailRows_->Init();
    }
    layout_ = content != nullptr ? content->GetComponent<eng::ContentSizeFitter>() : nullptr;
    guideBar->Clear();
    guideBar->SetEntries({MessageRequest("", 0, {&InputAction::FromSlot(9)}),
                          MessageRequest("", 0, {&InputAction::FromSlot(10)})});
    if (scrollRect) {
        // The listener holds a Ref and tests it, so a scroll event that finds the panel gone does
        // nothing.
        eng::Ref<PictureDetailPanel> self(this);
        scrollRect->onValueChanged.AddListener([self](eng::Vector2) {
            if (self)
                self->RefreshArrows();
        });
    }
}

void PictureDetailPanel::Show(const setup::OverrideFlags* entry) {
    // A null entry shows as number 0 with an empty name key.
    UiExtensions::SetTextSafe(numberLabel.get(),
                              CatalogueRow::FormatNumber(entry != nullptr ? entry->number : 0));
    const std::string name = entry != nullptr ? entry->nameKey : std::string();
    // Without a message table the raw key is shown as the name.
    UiExtensions::SetTextSafe(nameLabel.get(),
                              MessageTable::HasInstance() ? MessageTable::Instance()->Get(name, true) : name);
    // Without the detail rows part the rows are left out; the labels and the layout still come.
    if (detailRows_)
        detailRows_->Show(entry);
    StartCoroutine(LayoutRoutine());
}

eng::Routine PictureDetailPanel::LayoutRoutine() {
    if (!layout_)
        co_return;
    layout_->set_enabled(false);
    co_yield eng::WaitForSeconds{kLayoutPause};
    // Tested again after the wait, because Dispose may have cleared layout_ during the pause.
    if (layout_)
        layout_->set_enabled(true);
}

// A fresh press resets the timer and starts it at 0, so the handler runs in the same frame. While
// the key stays down, the later frames go back to the normal start interval and repeat.
void PictureDetailPanel::Tick() {
    float start = RepeatTimer::kStartInterval;
    // Slots 13 and 14 must be in this list: HandleInput takes them only as fresh presses, and a
    // timer still waiting would miss that one frame.
    for (int slot : {5, 6, 7, 8, 13, 14})
        if (DetailPressed(slot)) {
            timer_.Reset();
            start = 0.0f;
            break;
        }
    timer_.Tick([this] { HandleInput(); }, start, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    if (scrollRect)
        WheelScroller::ScrollByWheel(scrollRect.get(), 0.0f);
}

void PictureDetailPanel::HandleInput() {
    if (!scrollRect)
        return;
    // The first match wins: slot 5 beats slot 6 when both are held, and either one held blocks the
    // page keys.
    if (DetailHeld(5))
        ScrollBy(scrollRect.get(), 1);
    else if (DetailHeld(6))
        ScrollBy(scrollRect.get(), -1);
    else if (DetailPressed(13))
        JumpTo(scrollRect.get(), kTop);
    else if (DetailPressed(14))
        JumpTo(scrollRect.get(), kBottom);
}

void PictureDetailPanel::ScrollBy(eng::ScrollRect* rect, std::int32_t direction) const {
    if (rect == nullptr || direction == 0)
        return;
    const float position = rect->verticalNormalizedPosition();
    // With step 0.05, 0.5 becomes 0.55, while 0.97 would become 1.02 and is set to kTop. A
    // position already at or past the limit is left alone, not pulled back.
    if (direction > 0 && position < kTop) {
        const float next = position + step;
        rect->set_verticalNormalizedPosition(next >= kTop ? kTop : next);
    } else if (direction < 0 && position > kBottom) {
        const float next = position - step;
        rect->set_verticalNormalizedPosition(next <= kBottom ? kBottom : next);
    }
}

void PictureDetailPanel::JumpTo(eng::ScrollRect* rect, float position) {
    if (rect == nullptr)
        return;
    PlaySe(kJumpSound);
    rect->set_verticalNormalizedPosition(position);
}

// The side arrows pick the flag up at the next UpdateArrows; switching off hides the guide at
// once.
void PictureDetailPanel::SetSwitchArrows(bool on) {
    switchArrows_ = on;
    if (!on && guideBar)
        UiExtensions::SetObjectActive(guideBar->gameObject(), false);
}

void PictureDetailPanel::UpdateArrows(eng::ScrollRect* rect) {
    if (rect == nullptr)
        throw eng::NullReferenceException("PictureDetailPanel: no scroll rect for the arrows");
    const float contentHeight = rect->content ? rect->content->sizeDelta().y : 0.0f;
    const float viewportHeight = rect->viewport ? rect->viewport->sizeDelta().y : 0.0f;
    const float position = rect->verticalNormalizedPosition();
    // Arrows matter only when the content is taller than the viewport; a missing content or
    // viewport counts as height 0.
    if (contentHeight > viewportHeight) {
        // Position 1 is the top and 0 the bottom. The 0.01 margins make kTop (0.9999) and kBottom
        // (0.0001) count as the ends: at 0.9999 the up arrow goes, at 0.0001 the down arrow goes,
        // and at 0.5 both show.
        if (position > 0.01f) {
            UiViewUtil::ShowKeyedArrow(upArrow.get(), position < 0.99f, 0);
            UiViewUtil::ShowKeyedArrow(downArrow.get(), true, 1);
        } else {
            UiViewUtil::ShowKeyedArrow(upArrow.get(), true, 0);
            UiViewUtil::ShowKeyedArrow(downArrow.get(), false, 1);
        }
    } else {
        UiViewUtil::HideObject(upArrow.get());
        UiViewUtil::HideObject(downArrow.get());
    }
    UiViewUtil::ShowKeyedArrow(leftArrow.get(), switchArrows_, 1);
    UiViewUtil::ShowKeyedArrow(rightArrow.get(), switchArrows_, 1);
}

void PictureDetailPanel::Dispose() {
    detailRows_ = nullptr;
    // A LayoutRoutine still waiting finds this null when it resumes and does not touch the fitter.
    layout_ = nullptr;
    timer_.Reset();
}

void PictureDetailPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game::grids
