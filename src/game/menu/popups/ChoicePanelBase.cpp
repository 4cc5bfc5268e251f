/*
 * Keeps one cursor and the rows' selected look in step, and decides from the cursor's index
 * whether a click selects or confirms. CreateCursor must run before clicks count. FollowTarget is
 * independent of the rows and works only on the position constraint.
 */
#include "game/menu/popups/ChoicePanelBase.h"

#include "engine/anim/PositionConstraint.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/menu/popups/ChoiceRow.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

void ChoicePanelBase::CreateCursor() {
    if (rows.empty())
        throw eng::InvalidOperationException("ChoicePanelBase: a choice panel needs at least one row");
    ChoiceRow* first = rows.front().get();
    // A null first row gives the cursor a null anchor; only an empty list throws.
    cursor_ = MenuCursor::Create(first ? first->cursorAnchor.get() : nullptr, false);
}

void ChoicePanelBase::SetCursor(std::int32_t index) {
    if (cursor_)
        cursor_->SetIndex(index);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ChoiceRow* row = rows[i].get();
        if (!eng::Alive(row))
            continue;
        const bool selected = static_cast<std::int32_t>(i) == index;
        row->SetSelected(selected);
        if (selected && cursor_ && eng::Alive(row->cursorAnchor.get()))
            cursor_->AttachTo(row->cursorAnchor.get(), true);
    }
}

std::int32_t ChoicePanelBase::GetCursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

void ChoicePanelBase::HandleClick(std::int32_t index, const IndexAction& confirm, const IndexAction& select) {
    if (!cursor_)
        return;
    // Read before SetCursor overwrites it, or every click would look like a confirm. With the
    // cursor on 1, a click on 2 selects 2 and another click on 2 confirms it.
    const std::int32_t previous = cursor_->Index();
    SetCursor(index);
    const IndexAction& action = index == previous ? confirm : select;
    if (action)
        action(index);
}

void ChoicePanelBase::FollowTarget(eng::GameObject* target) {
    eng::PositionConstraint* constraint = followConstraint.get();
    if (constraint == nullptr)
        return;
    // The old source goes before the null check, so a null target throws with the former target
    // already released.
    if (constraint->sourceCount() > 0)
        constraint->RemoveSource(0);
    if (target == nullptr)
        throw eng::NullReferenceException("ChoicePanelBase::FollowTarget: no target to follow");
    constraint->AddSource({target->transform(), 1.0f});
    constraint->translationAtRest = {0.0f, 0.0f, 0.0f};
    constraint->translationOffset = {0.0f, 0.0f, 0.0f};
    constraint->set_enabled(true);
}

}  // namespace game
