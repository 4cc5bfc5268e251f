/*
 * Translates clicks on the formation's slots into changes on PartyFormationScreen. The page keeps
 * only the screen and the slot widgets; the pick, the cursors and the state belong to the screen.
 * A move takes two steps: MarkSlot records the picked member and its place, then PlacePicked or
 * SwapWithMarked finishes it through PutPicked. Without a screen the handlers do nothing.
 */
#include "game/menu/popups/FormationSlotPage.h"

#include "game/core/UiExtensions.h"

#include "game/menu/popups/FormationSlotRow.h"
#include "game/menu/popups/FormationSlotView.h"
#include "game/menu/popups/PartyFormationScreen.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

// Keeps the widgets in the given order, since MarkSlot looks them up by slot index.
FormationSlotPage::FormationSlotPage(PartyFormationScreen* screen,
                                     const std::vector<FormationSlotRow*>& widgets)
    : screen_(screen) {
    widgets_.reserve(widgets.size());
    for (FormationSlotRow* widget : widgets)
        widgets_.emplace_back(widget);
}

void FormationSlotPage::OnSlotClicked(std::int32_t index) {
    PartyFormationScreen* screen = screen_.get();
    if (screen == nullptr)
        return;
    MenuCursor* cursor = screen->cursorB.get();
    // With an active cursor on slot 2, a click on 4 sounds and reports through slotSelected_,
    // while a click on 2 goes to onSelect with no sound from here. A hidden cursor never counts as
    // a match.
    if (cursor != nullptr && cursor->isActiveAndEnabled() && index == cursor->Index()) {
        if (screen->onSelect)
            screen->onSelect(index);
        return;
    }
    screen->PlaySe(PartyFormationScreen::kConfirmSound);
    if (screen->slotSelected_)
        screen->slotSelected_(index);
}

void FormationSlotPage::SelectSlot(std::int32_t index) {
    if (screen_)
        screen_->SelectSlot(index);
}

void FormationSlotPage::FocusMember(std::int32_t index, std::int32_t state) {
    PartyFormationScreen* screen = screen_.get();
    if (screen == nullptr)
        return;
    // The cursor is moved before the state is requested; a missing cursor does not hold back the
    // request.
    if (screen->cursorA)
        screen->cursorA->SetIndex(index);
    screen->RequestState(state);
}

void FormationSlotPage::MarkSlot(std::int32_t index) {
    PartyFormationScreen* screen = screen_.get();
    if (screen == nullptr)
        return;
    const std::int32_t id = screen->GetSlot(screen->groupCount, index);
    // A member of the initial groups cannot be picked, and the refusal leaves any earlier pick as
    // it was.
    if (screen->IsInInitialGroups(id)) {
        screen->PlaySe(PartyFormationScreen::kRefusalSound);
        return;
    }
    screen->PlaySe(PartyFormationScreen::kConfirmSound);
    screen->RequestState(5);
    // False records that the pick came from a slot, which makes PutPicked swap the two members
    // instead of just placing one.
    screen->pickedFromMembers_ = false;
    screen->pickedId_ = id;
    if (MenuCursor* marker = screen->cursorC.get()) {
        FormationSlotRow* widget = widgets_.at(static_cast<std::size_t>(index)).get();
        FormationSlotView* parts = widget != nullptr ? widget->view.get() : nullptr;
        if (parts != nullptr)
            StatusPanelController::FollowSelected(parts->GetCursorTarget(), parts->GetMarkerTarget(), marker);
        // PutPicked later reads this index as the place the picked member came from, so it matters
        // beyond the marker's position.
        marker->SetIndex(index);
        UiExtensions::SetComponentActive(marker, true);
    }
}

void FormationSlotPage::PlacePicked(std::int32_t index) {
    PutPicked(index, true);
}

void FormationSlotPage::SwapWithMarked(std::int32_t index) {
    PutPicked(index, false);
}

// Handles four cases by whether the chosen slot holds the picked member and whether its member is
// preset. The refusePreset flag matters only for a preset member other than the picked one:
// PlacePicked refuses it, SwapWithMarked lets it through.
void FormationSlotPage::PutPicked(std::int32_t index, bool refusePreset) {
    PartyFormationScreen* screen = screen_.get();
    if (screen == nullptr)
        return;
    const std::int32_t groups = screen->groupCount;
    // Read before any SetSlot, because the swap needs the old member after its place has been
    // overwritten.
    const std::int32_t slot = screen->GetSlot(groups, index);
    const std::int32_t picked = screen->pickedId_;
    const std::int32_t target = screen->cursorB ? screen->cursorB->Index() : index;
    const bool preset = screen->IsInInitialGroups(slot);
    if (slot != picked && preset && refusePreset) {
        // The plain refusal: nothing else happens.
        screen->PlaySe(PartyFormationScreen::kRefusalSound);
        return;
    }
    if (slot == picked && preset) {
        // The picked place decided again keeps its preset member, but the page still returns to the
        // place choice with the pick kept.
        screen->PlaySe(PartyFormationScreen::kRefusalSound);
        screen->UpdateMemberRows();
        screen->UpdateSlotRows();
        screen->RequestState(StatusPanelController::kOpenState);
        return;
    }
    // Choosing the picked member's own slot empties it.
    if (slot == picked) {
        screen->SetSlot(groups, target, 0);
    } else {
        // Example: member 11 is marked at place 2 and place 0 holds 14. Choosing place 0 writes 11
        // there, then 14 into place 2.
        screen->SetSlot(groups, target, picked);
        // A place marked on the slot page gives its member to the other place: the two swap.
        if (!screen->pickedFromMembers_ && screen->cursorC)
            screen->SetSlot(groups, screen->cursorC->Index(), slot);
    }
    // The pick and its marker end together, so the next choice starts without one.
    screen->pickedId_ = 0;
    UiExtensions::SetComponentActive(screen->cursorC.get(), false);
    screen->PlaySe(PartyFormationScreen::kConfirmSound);
    screen->UpdateMemberRows();
    screen->UpdateSlotRows();
    screen->RequestState(StatusPanelController::kOpenState);
}

// Goes from slot index to member id to member, and hands the result to the screen's Inspect.
void FormationSlotPage::InspectSlot(std::int32_t index) {
    PartyFormationScreen* screen = screen_.get();
    if (screen != nullptr)
        screen->Inspect(screen->FindMember(screen->GetSlot(screen->groupCount, index)));
}

void FormationSlotPage::Confirm() {
    if (screen_)
        screen_->ConfirmFormation();
}

}  // namespace game
