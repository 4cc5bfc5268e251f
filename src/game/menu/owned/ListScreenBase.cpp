/*
 * Runs a choice panel with a fixed set of rows, worked by keys and clicks. ShowEntries fills the
 * rows, Open selects one and makes the panel visible, and UpdateInput then handles moves and
 * decisions. Keys and clicks both move through Select, which updates the stored index, row
 * highlights and shared cursor together, and both report through onCursorMoved and onDecide.
 * Clicks work only after IndexRows has numbered the rows and BindRowClicks has given them their
 * handler.
 */
#include "game/menu/owned/ListScreenBase.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/ChoiceLabel.h"
#include "game/menu/owned/ChoiceRow.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::owned {

namespace {
bool ListScreenBasePressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool ListScreenBaseHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
bool RowShown(const ChoiceRow* row) {
    return row != nullptr && row->isActiveAndEnabled();
}
}  // namespace

void ListScreenBase::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void ListScreenBase::CreateCursorAtFirstRow() {
    // An existing cursor is kept, so repeated calls do not create a second one. The first row
    // needs a label, as its anchor is where the cursor starts.
    if (cursor || rows.empty() || !rows.front() || !rows.front()->label)
        return;
    cursor = MenuCursor::Create(rows.front()->label->cursorAnchor.get(), false);
}

void ListScreenBase::Initialize() {
    CreateCursorAtFirstRow();
}

void ListScreenBase::Hide() {
    UiExtensions::SetObjectActive(gameObject(), false);
    if (eng::CanvasGroup* group = canvasGroup.get()) {
        group->set_alpha(0.0f);
        group->set_blocksRaycasts(false);
    }
}

void ListScreenBase::PlaceAtTarget(eng::GameObject* target) {
    if (target == nullptr)
        return;
    transform()->SetParent(target->transform(), true);
    transform()->set_localPosition({0.0f, 0.0f, 0.0f});
}

void ListScreenBase::ShowEntries(const std::vector<std::string>& texts) {
    if (texts.size() > rows.size())
        eng::Debug::LogWarning("The answer panel shows only its " + std::to_string(rows.size()) +
                               " rows; answers left out: " + std::to_string(texts.size() - rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ChoiceRow* row = rows[i].get();
        if (row == nullptr)
            continue;
        // Rows past the end of the texts are hidden too: 2 texts on 4 rows hide rows 2 and 3.
        const bool shown = i < texts.size() && !texts[i].empty();
        UiExtensions::SetObjectActive(row->gameObject(), shown);
        if (shown)
            row->SetText(static_cast<std::int32_t>(i), texts[i]);
    }
}

void ListScreenBase::IndexRows() {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (ChoiceRow* row = rows[i].get())
            row->clickTarget.index = static_cast<std::int32_t>(i);
}

void ListScreenBase::BindRowClicks() {
    for (const eng::Ref<ChoiceRow>& row : rows)
        if (row)
            row->clickTarget.onClick = [this](std::int32_t index) { ClickRow(index); };
}

void ListScreenBase::Open(std::int32_t index) {
    Select(index);
    SetShown(true);
}

void ListScreenBase::SetShown(bool shown) {
    UiExtensions::SetObjectActive(gameObject(), shown);
    if (eng::CanvasGroup* group = canvasGroup.get()) {
        group->set_alpha(shown ? 1.0f : 0.0f);
        group->set_blocksRaycasts(shown);
    }
}

void ListScreenBase::Select(std::int32_t index) {
    // Stored before the range check, so an index without a row, such as -1, is still remembered
    // while highlights and cursor stay as they were.
    selected_ = index;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size() || !rows[static_cast<std::size_t>(index)])
        return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ChoiceRow* row = rows[i].get();
        if (row == nullptr)
            continue;
        const bool selected = static_cast<std::int32_t>(i) == index;
        row->SetSelected(selected);
        if (selected && cursor && row->label && row->label->cursorAnchor)
            cursor->AttachTo(row->label->cursorAnchor.get(), true);
    }
}

bool ListScreenBase::AcceptsInput() const {
    // The exact comparison works with SetShown, which writes exactly 1 or 0; an alpha in between,
    // as during a fade, blocks input.
    return isActiveAndEnabled() && canvasGroup && canvasGroup->alpha() == 1.0f;
}

void ListScreenBase::UpdateInput() {
    if (!AcceptsInput())
        return;
    // Left and Right also count as a fresh press, though StepCursor moves only for Up and Down.
    const bool fresh = ListScreenBasePressed(InputAction::Up) || ListScreenBasePressed(InputAction::Down) ||
                       ListScreenBasePressed(InputAction::Left) || ListScreenBasePressed(InputAction::Right);
    repeatTimer_.TickMenu(fresh, [this] { StepCursor(); });
    // Read after the step, so a move and a decision in one update report the new row.
    if (ListScreenBasePressed(InputAction::Decide) && onDecide)
        onDecide(selected_);
}

// StepCursor takes this count as the end of its index range, which relies on the shown rows being
// the leading ones, without gaps.
std::int32_t ListScreenBase::ShownRowCount() const {
    std::int32_t count = 0;
    for (const auto& row : rows)
        if (RowShown(row.get()))
            ++count;
    return count;
}

void ListScreenBase::StepCursor() {
    const std::int32_t count = ShownRowCount();
    if (count == 0)
        return;
    // Only the first step of a press wraps.
    const bool wrap = repeatTimer_.shrink() == 0.0f;
    std::int32_t index = selected_;
    // With 4 rows shown, Up at index 0 goes to 3 on the first step but stays at 0 on a repeat;
    // Down at index 3 goes to 0 or stays at 3. Up wins if both are held.
    if (ListScreenBaseHeld(InputAction::Up))
        index = index > 0 ? index - 1 : (wrap ? count - 1 : 0);
    else if (ListScreenBaseHeld(InputAction::Down))
        index = index < count - 1 ? index + 1 : (wrap ? 0 : count - 1);
    else
        return;
    Select(index);
    if (onCursorMoved)
        onCursorMoved(index);
    PlaySe(kMoveSound);
}

void ListScreenBase::ClickRow(std::int32_t index) {
    // Clicking the row already selected decides it; clicking another row only moves the selection
    // there, so choosing it takes a second click.
    if (index == selected_) {
        if (onDecide)
            onDecide(index);
        return;
    }
    Select(index);
    if (onCursorMoved)
        onCursorMoved(index);
}

}  // namespace game::owned
