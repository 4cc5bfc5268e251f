/*
 * Fills the detail view with one character's texts, kind line and rule parts, and runs the slides
 * that move it. SetCharacter passes the character to the base and then reads it back to drive the
 * view. The four transitions share one path: the base's slide goes through Wrap into Transition,
 * which holds the blocking component off. Without a detail view SetCharacter stops after the
 * base's part, but the transitions throw.
 */
#include "game/menu/party/CharacterDetailPanel.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/CharacterConditionRule.h"
#include "game/data/hooks/CharacterRecordRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/party/CharacterDetailView.h"
#include "game/menu/party/RecordTextParts.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

// A view of another type gives null just as a missing one does, so callers have a single null case
// to test.
CharacterDetailView* CharacterDetailPanel::DetailView() const {
    return dynamic_cast<CharacterDetailView*>(view.get());
}

void CharacterDetailPanel::ResetState() {
    Busy() = false;
    Clear();
    CharacterDetailView* parts = DetailView();
    if (parts != nullptr)
        parts->Reset();
    currentView_ = eng::Ref<CharacterDetailView>(parts);
    busyA_ = false;
    busyB_ = false;
    // Comes last so that an override of Refresh finds the view reset and both flags false.
    Refresh();
}

void CharacterDetailPanel::SetCharacter(std::int32_t value, std::shared_ptr<OwnedCharacter> character) {
    MemberRowController::SetCharacter(value, std::move(character));
    CharacterDetailView* parts = DetailView();
    // The argument has been moved from by now, so the character is read from the base's member
    // instead.
    OwnedCharacter* member = character_.get();
    if (parts == nullptr)
        return;
    if (member == nullptr) {
        parts->Hide();
        return;
    }
    parts->Show();
    parts->recordTexts.Fill(member, true);
    ShowCharacter(*member);
    const std::int32_t kind = member->GetKindId();
    // Kind 0 switches off both the text and the mark, so a character without a kind does not keep
    // the previous one's line.
    if (kind != 0) {
        UiExtensions::SetComponentActive(parts->kindText.get(), true);
        UiExtensions::SetTextSafe(parts->kindText.get(), RecordTextParts::JobName(kind));
        UiExtensions::SetObjectActive(
            parts->kindMark.get(),
            ServiceHub::Instance().GetSideHook<CharacterRecordRule>().IsUsable(member, kind));
    } else {
        UiExtensions::SetComponentActive(parts->kindText.get(), false);
        UiExtensions::SetObjectActive(parts->kindMark.get(), false);
    }
    // The rule is asked once and its answer goes to all four parts, so they appear or disappear
    // together.
    const bool met = ServiceHub::Instance().GetSideHook<CharacterConditionRule>().IsMet(member);
    for (const eng::Ref<eng::GameObject>& part : parts->ruleParts)
        UiExtensions::SetObjectActive(part.get(), met);
}

void CharacterDetailPanel::FillRecordTexts(OwnedCharacter& character) {
    ShowCharacter(character);
    CharacterDetailView* parts = DetailView();
    if (parts == nullptr)
        return;
    parts->recordTexts.Fill(&character, false);
}

void CharacterDetailPanel::BindButtons() {
    MemberRowController::BindButtons();
    const CharacterDetailView* parts = DetailView();
    // The listener holds a reference and tests it at the click, so a press after the panel is gone
    // does nothing.
    if (eng::Button* button = parts != nullptr ? parts->extraButton.get() : nullptr)
        button->onClick.AddListener([self = eng::Ref<CharacterDetailPanel>(this)] {
            if (self)
                self->NotifyPair();
        });
}

eng::GameObject* CharacterDetailPanel::GetPartA() const {
    const CharacterDetailView* parts = DetailView();
    return parts != nullptr ? parts->partA.get() : nullptr;
}

eng::GameObject* CharacterDetailPanel::GetPartB() const {
    const CharacterDetailView* parts = DetailView();
    return parts != nullptr ? parts->partB.get() : nullptr;
}

void CharacterDetailPanel::NotifyPair() {
    if (onSwitchClicked)
        onSwitchClicked(rowValue(), placementMode());
}

eng::Routine CharacterDetailPanel::Wrap(eng::Routine slide) {
    CharacterDetailView* parts = DetailView();
    eng::Behaviour* blocking = parts != nullptr ? parts->blockingComponent.get() : nullptr;
    // Wrap is a plain function, not a coroutine, so this is thrown at the StartTransition call
    // itself and not when the routine is first resumed.
    if (blocking == nullptr)
        throw eng::NullReferenceException(
            "CharacterDetailPanel: a transition needs the view's blocking component");
    return Transition(std::move(slide), eng::Ref<eng::Behaviour>(blocking));
}

// Static, with both parameters kept in the coroutine's frame, so nothing here reads the panel
// after the yield.
eng::Routine CharacterDetailPanel::Transition(eng::Routine slide, eng::Ref<eng::Behaviour> blocking) {
    blocking->set_enabled(false);
    co_yield std::move(slide);
    // The component may have been destroyed while the slide ran, so it is tested before it is
    // switched back on.
    if (blocking)
        blocking->set_enabled(true);
}

eng::GameObject* CharacterDetailPanel::TransitionPartA() const {
    const CharacterDetailView* parts = DetailView();
    return parts != nullptr ? parts->transitionPartA.get() : nullptr;
}

eng::CanvasGroup* CharacterDetailPanel::TransitionPartB() const {
    const CharacterDetailView* parts = DetailView();
    return parts != nullptr ? parts->transitionPartB.get() : nullptr;
}

eng::Routine CharacterDetailPanel::StartTransitionA(std::function<void()> done) {
    return Wrap(SlideOutLeft(std::move(done), TransitionPartA(), TransitionPartB()));
}

eng::Routine CharacterDetailPanel::StartTransitionB(std::function<void()> done) {
    return Wrap(SlideInFromLeft(std::move(done), TransitionPartA(), TransitionPartB()));
}

eng::Routine CharacterDetailPanel::StartTransitionC(std::function<void()> done) {
    return Wrap(SlideOutRight(std::move(done), TransitionPartA(), TransitionPartB()));
}

eng::Routine CharacterDetailPanel::StartTransitionD(std::function<void()> done) {
    return Wrap(SlideInFromRight(std::move(done), TransitionPartA(), TransitionPartB()));
}

}  // namespace game
