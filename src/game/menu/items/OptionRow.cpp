/*
 * Passes a page's setup calls on to the row's view and keeps the state that the view has no place
 * for: the choice texts, the current index and which side is chosen. Input comes back through
 * OnToggleClicked, OnArrow and OnSliderMoved, which raise the row's callbacks. The choice texts
 * must be added before Next or Previous has any effect. The chosen sides are stored here so that
 * enabling the row can put their looks back on the animators.
 */
#include "game/menu/items/OptionRow.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/system/sound/SoundManager.h"

namespace game::items {

void OptionRow::PlaySe(std::int32_t id) {
    SoundManager::IfExists([id](SoundManager& sounds) { sounds.PlaySe(id); });
}

// The view's reset hides the whole row too, so ShowContainer has to follow it. The three controls
// stay hidden until a Show call turns one on; the choices, index and chosen sides are not touched.
void OptionRow::Reset() {
    if (!view)
        return;
    view->Reset();
    view->ShowContainer();
}

void OptionRow::SetLabel(const std::string& text) {
    if (view)
        view->SetLabel(text);
}

void OptionRow::ShowTwoWay(bool visible, const std::string& leftText, const std::string& rightText) {
    if (!view)
        return;
    view->SetTwoWayPartActive(visible);
    view->SetLeftText(leftText);
    view->SetRightText(rightText);
}

void OptionRow::SetLeftText(const std::string& text) {
    if (view)
        view->SetLeftText(text);
}

void OptionRow::SetRightText(const std::string& text) {
    if (view)
        view->SetRightText(text);
}

void OptionRow::ShowSelector(bool visible) {
    if (view)
        view->SetSelectorPartActive(visible);
}

void OptionRow::ShowSlider(bool visible) {
    if (view)
        view->SetSliderPartActive(visible);
}

// The action is stored in the view, not in toggleCallback; a click gets to toggleCallback when the
// action leads to OnToggleClicked. SetArrows and SetSlider work the same way.
void OptionRow::SetToggle(OptionKindTag tag, OptionRowView::ToggleAction action) {
    if (view)
        view->SetToggle(tag, std::move(action));
}

void OptionRow::SetArrows(std::function<void(std::int32_t)> action) {
    if (view)
        view->SetArrows(std::move(action));
}

void OptionRow::SetSlider(std::function<void(float)> action) {
    if (view)
        view->SetSlider(std::move(action));
}

void OptionRow::SetInteractionCallbacks(std::function<void()> begin, std::function<void()> end) {
    if (!view)
        return;
    view->beginCallback = std::move(begin);
    view->endCallback = std::move(end);
}

// At most one side is ever chosen, but none may be: with right chosen, ChooseLeft(true) gives left
// only, and ChooseLeft(false) after that leaves both off.
void OptionRow::ChooseLeft(bool flag) {
    if (flag) {
        rightChosen_ = false;
        AnimatorUtil::SetBoolSafe(view ? view->rightAnimator.get() : nullptr, OptionRowView::kSelected,
                                  false);
    }
    // Without a view a null animator is passed, yet the flag below is still stored, so
    // RefreshChosenLook can apply it later.
    AnimatorUtil::SetBoolSafe(view ? view->leftAnimator.get() : nullptr, OptionRowView::kSelected, flag);
    leftChosen_ = flag;
}

void OptionRow::ChooseRight(bool flag) {
    if (flag) {
        leftChosen_ = false;
        AnimatorUtil::SetBoolSafe(view ? view->leftAnimator.get() : nullptr, OptionRowView::kSelected, false);
    }
    AnimatorUtil::SetBoolSafe(view ? view->rightAnimator.get() : nullptr, OptionRowView::kSelected, flag);
    rightChosen_ = flag;
}

// Only kLeft means left; every other value goes to the right side.
void OptionRow::Choose(std::int32_t side, bool flag) {
    if (side == OptionRowView::kLeft)
        ChooseLeft(flag);
    else
        ChooseRight(flag);
}

void OptionRow::RefreshChosenLook() {
    if (!view)
        return;
    AnimatorUtil::SetBoolSafe(view->leftAnimator.get(), OptionRowView::kSelected, leftChosen_);
    AnimatorUtil::SetBoolSafe(view->rightAnimator.get(), OptionRowView::kSelected, rightChosen_);
}

// A position outside the list is ignored and the old text stays: with three choices, 0 to 2 are
// shown, -1 and 3 are not.
void OptionRow::ShowChoice(std::int32_t position) {
    if (position >= 0 && static_cast<std::size_t>(position) < choices_.size())
        SetSelectorText(choices_[static_cast<std::size_t>(position)]);
}

void OptionRow::SetSelectorText(const std::string& text) {
    if (view)
        view->SetSelectorText(text);
}

void OptionRow::StepTo(std::int32_t index) {
    // Stored before the callback runs, so a callback that reads index() gets the new choice.
    index_ = index;
    ShowChoice(index_);
    if (selectorCallback)
        selectorCallback(index_);
}

// With three choices, index 2 steps to 0. An empty list does nothing, not even the callback.
void OptionRow::Next() {
    const auto count = static_cast<std::int32_t>(choices_.size());
    if (count > 0)
        StepTo(index_ + 1 >= count ? 0 : index_ + 1);
}

// With three choices, index 0 steps to 2.
void OptionRow::Previous() {
    const auto count = static_cast<std::int32_t>(choices_.size());
    if (count > 0)
        StepTo(index_ - 1 < 0 ? count - 1 : index_ - 1);
}

void OptionRow::SetupSlider(float maximum, float minimum, float value) {
    if (!view)
        return;
    // The limits go in before the value, so that the value is set against this row's range and not
    // the previous one.
    view->SetSliderMax(maximum);
    view->SetSliderMin(minimum);
    view->SetSliderValue(value);
}

void OptionRow::OnToggleClicked(OptionKindTag tag, std::int32_t side) {
    if (toggleCallback)
        toggleCallback(tag, side);
    // Played after the callback, and also when no callback is set.
    PlaySe(kDecideSe);
}

// Every direction other than kPrevious steps forward. The sound plays even if there are no choices
// to step through.
void OptionRow::OnArrow(std::int32_t direction) {
    if (direction == OptionRowView::kPrevious)
        Previous();
    else
        Next();
    PlaySe(kDecideSe);
}

void OptionRow::OnSliderMoved(float value) {
    if (sliderCallback)
        sliderCallback(value);
}

// This and the getters below return null when the view or the part is missing, so callers have to
// check.
eng::GameObject* OptionRow::container() const {
    return view ? view->container.get() : nullptr;
}
eng::GameObject* OptionRow::sliderPart() const {
    return view ? view->sliderPart.get() : nullptr;
}
eng::GameObject* OptionRow::twoWayPart() const {
    return view ? view->twoWayPart.get() : nullptr;
}
eng::GameObject* OptionRow::selectorPart() const {
    return view ? view->selectorPart.get() : nullptr;
}
eng::GameObject* OptionRow::leftAnchor() const {
    return view ? view->leftAnchor.get() : nullptr;
}
eng::GameObject* OptionRow::rightAnchor() const {
    return view ? view->rightAnchor.get() : nullptr;
}
eng::GameObject* OptionRow::sliderAnchor() const {
    return view ? view->sliderAnchor.get() : nullptr;
}

}  // namespace game::items
