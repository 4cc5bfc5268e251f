/*
 * Runs a question with two side-by-side answers, from building its caption to calling the chosen
 * action. Initialize must come first because it makes the cursor; Setup then fills the panel for
 * each question, and UpdateInput handles the keys frame by frame. The cursor's index is the record
 * of the selected option, and MoveTo brings the anchor and the colours in line with it. Keys and
 * clicks both end in the one onDecide_ handler that Setup installs.
 */
#include "game/menu/title/TwoOptionPanel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/title/TwoOptionPanelView.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::title {

namespace {
bool OptionPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool OptionHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

void TwoOptionPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void TwoOptionPanel::Initialize() {
    view->ClearAndShow();
    cursor_ = MenuCursor::Create(gameObject(), false);
    if (MenuCursor* pointer = cursor_.get())
        UiExtensions::SetObjectActive(pointer->gameObject(), false);
    RegisterOptionClicks();
}

void TwoOptionPanel::Setup(const std::string& firstName, const std::string& secondName,
                           std::function<void()> firstAction, std::function<void()> secondAction) {
    // Both actions are moved into one handler that the panel keeps, and each Setup replaces the
    // former pair. Index 0 selects the first action, any other index the second.
    onDecide_ = [first = std::move(firstAction), second = std::move(secondAction)](std::int32_t index) {
        const std::function<void()>& action = index == 0 ? first : second;
        if (action)
            action();
    };
    TwoOptionPanelView* parts = view.get();
    UiViewUtil::SetTextByKey(parts->firstOption.get(), MessageKeys::At(kFirstOptionPlace));
    UiViewUtil::SetTextByKey(parts->secondOption.get(), MessageKeys::At(kSecondOptionPlace));
    for (IconLabelView* name : {parts->firstName.get(), parts->secondName.get()})
        if (eng::Alive(name))
            name->SetHighlighted(true);
    LayoutCaption(firstName, secondName);
    gameObject()->SetActive(true);
    if (MenuCursor* pointer = cursor_.get()) {
        // With two anchors this gives index 1, so the question opens on its second option.
        pointer->SetIndex(static_cast<std::int32_t>(optionAnchors.size()) - 1);
        UiExtensions::SetObjectActive(pointer->gameObject(), true);
    }
    // The index is read back from the cursor so that the mark and the highlight agree. Without a
    // cursor it is 0, and the first option is highlighted.
    MoveTo(CursorIndex());
}

// The template's text pieces go to the part labels in template order and the names to their labels, so a
// language may put the second name first.
void TwoOptionPanel::LayoutCaption(const std::string& firstName, const std::string& secondName) {
    TwoOptionPanelView* parts = view.get();
    const std::string templ = MessageTable::HasInstance()
                                  ? MessageTable::Instance()->Get(MessageKeys::At(kTemplatePlace), true)
                                  : std::string();
    // Three pieces surround two marks. "Buy {first} for {second}?" has marks at 4 and 16, which
    // gives "Buy ", " for " and "?". A template that begins with a mark has an empty first piece.
    std::array<std::string, 3> pieces;
    std::size_t piece = 0;
    std::size_t at = 0;
    while (at < templ.size()) {
        const std::size_t first = templ.find(kFirstMark, at);
        const std::size_t second = templ.find(kSecondMark, at);
        // A mark that is not found gives npos, the largest value of its type, so min picks the
        // other one. The result is npos only when neither mark is left, and the rest of the text
        // is then the last piece.
        const std::size_t mark = std::min(first, second);
        if (mark == std::string::npos) {
            pieces[piece] += templ.substr(at);
            break;
        }
        pieces[piece] += templ.substr(at, mark - at);
        // The index stops at the last piece, so text after any further mark is appended there
        // instead of running past the array.
        if (piece + 1 < pieces.size())
            ++piece;
        // Skips the mark itself, which is 7 characters for the first and 8 for the second. In the
        // example the search goes on at 11 and then at 24.
        at = mark + std::string(mark == first ? kFirstMark : kSecondMark).size();
    }
    TextMarkup::SetTextStripped(parts->firstName.get(), firstName, true);
    TextMarkup::SetTextStripped(parts->secondName.get(), secondName, true);
    const std::array<eng::Text*, 3> labels{parts->firstPart.get(), parts->secondPart.get(),
                                           parts->thirdPart.get()};
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (eng::Alive(labels[i])) {
            // Empty pieces are written as well, so no text of an earlier question stays in a
            // label.
            UiViewUtil::SetText(labels[i], pieces[i]);
            labels[i]->gameObject()->SetActive(true);
        }
}

std::int32_t TwoOptionPanel::CursorIndex() const {
    const MenuCursor* pointer = cursor_.get();
    return pointer != nullptr ? pointer->Index() : 0;
}

void TwoOptionPanel::Hide() {
    gameObject()->SetActive(false);
}

void TwoOptionPanel::AttachCursor(MenuCursor* cursor, const std::vector<eng::Ref<eng::GameObject>>& anchors,
                                  std::int32_t index) {
    if (cursor == nullptr || index < 0 || index >= static_cast<std::int32_t>(anchors.size()))
        return;
    cursor->AttachTo(anchors[static_cast<std::size_t>(index)].get(), true);
}

// Does not store the index in the cursor. Callers set it there first, or pass on the index the
// cursor reports after its own move.
void TwoOptionPanel::MoveTo(std::int32_t index) {
    AttachCursor(cursor_.get(), optionAnchors, index);
    SetHighlight(index);
}

void TwoOptionPanel::SetHighlight(std::int32_t index) {
    const std::uint32_t on = UiColorTable::Get(UiColorTable::kHighlight);
    const std::uint32_t off = UiColorTable::Get(UiColorTable::kNormalText);
    TwoOptionPanelView* parts = view.get();
    // Any index other than 0 colours the second option, the same split that the decide handler
    // uses.
    UiExtensions::SetColorSafe(parts->firstOption.get(), UiColorTable::Unpack(index == 0 ? on : off));
    UiExtensions::SetColorSafe(parts->secondOption.get(), UiColorTable::Unpack(index == 0 ? off : on));
}

void TwoOptionPanel::UpdateInput() {
    // All four directions restart the timer, but MoveCursor acts on left and right only, so a step
    // with just up or down held changes nothing.
    const bool pressed = OptionPressed(InputAction::Up) || OptionPressed(InputAction::Down) ||
                         OptionPressed(InputAction::Left) || OptionPressed(InputAction::Right);
    // The options repeat at the menus' start interval alone: no speed-up while held.
    if (pressed)
        repeatTimer_.Reset();
    repeatTimer_.Tick([this] { MoveCursor(); }, pressed ? 0.0f : RepeatTimer::kStartInterval,
                      RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    // Decide is read after the move, so a press of both in one frame acts on the option the cursor
    // has just reached.
    if (OptionPressed(InputAction::Decide) && onDecide_ && cursor_)
        onDecide_(CursorIndex());
}

void TwoOptionPanel::MoveCursor() {
    MenuCursor* pointer = cursor_.get();
    if (pointer == nullptr)
        return;
    const auto count = static_cast<std::int32_t>(optionAnchors.size());
    // The cursor keeps the index itself, and this callback lets the panel follow with the anchor
    // and colours.
    const auto moved = [this](std::int32_t now) { MoveTo(now); };
    if (OptionHeld(InputAction::Left))
        pointer->Prev(moved, count, false);
    else if (OptionHeld(InputAction::Right))
        pointer->Next(moved, count, false);
    else
        return;
    PlaySe(kMoveSound);
}

void TwoOptionPanel::RegisterOptionClicks() {
    for (ClickTarget& target : optionTargets) {
        const std::int32_t index = target.index;
        // The handler holds its own copy of the index, so it does not depend on where the target
        // sits in the vector. Assigning replaces an earlier handler, so binding again would not
        // make one click count twice.
        target.onClick = [this, index] { OnOptionClicked(index); };
    }
}

void TwoOptionPanel::OnOptionClicked(std::int32_t index) {
    MenuCursor* pointer = cursor_.get();
    if (pointer == nullptr)
        return;
    // A click on the option already under the cursor decides; a click on the other one only moves
    // there, so choosing it by mouse takes a second click.
    if (pointer->Index() == index) {
        if (onDecide_)
            onDecide_(index);
        return;
    }
    PlaySe(kMoveSound);
    // The index must be stored before MoveTo, or the next decide would still run the option left
    // behind.
    pointer->SetIndex(index);
    MoveTo(index);
}

}  // namespace game::title
