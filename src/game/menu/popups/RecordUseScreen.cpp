/*
 * Turns list choices and popup buttons into a sound and a number in requestedState; the handlers
 * here only ask for a state and never switch to it themselves. A choice stores selectedId, and the
 * later apply and count handlers look the entry up again by that id, so a choice has to come
 * before them. What an entry may do is decided by the callable rules set on the screen, and a
 * refusal leaves requestedState as it was. The static predicates at the end serve queries over
 * entries, characters and offers.
 */
#include "game/menu/popups/RecordUseScreen.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/owned/SlotPopupParts.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

// The result points into the list's own storage, so it must not be kept across a change to that
// vector. With duplicate ids the first entry wins.
const RecordUseScreen::Entry* FindUseEntry(const std::vector<RecordUseScreen::Entry>& list, std::int32_t id) {
    const auto found = std::find_if(list.begin(), list.end(), RecordUseScreen::HasRecordId(id));
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

void RecordUseScreen::OnEntryChosen(std::int32_t id) {
    // Stored before the check, so even a refused choice becomes the selection that SelectedEntry
    // looks up next.
    selectedId = id;
    const Entry* found = FindUseEntry(entries, id);
    if (found == nullptr || !usable || !usable(*found)) {
        PlaySe(kRefuseSound);
        return;
    }
    PlaySe(kAcceptSound);
    // A kind 4 entry asks for state 4 with the variant rule on and 9 with it off; an entry of
    // another kind asks for 6 either way.
    if (found->recordKind == kAreaKind)
        requestedState = VariantRule() ? 4 : 9;
    else
        requestedState = 6;
}

void RecordUseScreen::OnSecondEntryChosen(std::int32_t id) {
    const Entry* found = FindUseEntry(secondEntries, id);
    // A rule set in enabled replaces the GameRules check entirely; the two are not combined.
    const bool taken =
        found != nullptr && (enabled ? enabled(*found) : GameRules::IsRecordEnabled(found->recordId));
    if (!taken) {
        PlaySe(kRefuseSound);
        return;
    }
    PlaySe(kAcceptSound);
    // Stored only after acceptance, so a refused entry leaves the earlier selection in place,
    // unlike in OnEntryChosen.
    selectedId = id;
    secondPanelFlag = false;
    requestedState = 7;
}

const RecordUseScreen::Entry* RecordUseScreen::SelectedEntry() const {
    // Both lists share selectedId, so the second is searched when the first has no match. An id
    // held by both resolves to the first list's entry.
    const Entry* found = FindUseEntry(entries, selectedId);
    if (found == nullptr)
        found = FindUseEntry(secondEntries, selectedId);
    if (found == nullptr)
        eng::Debug::LogError(fmt::format("Record use: no entry holds the selected record {}", selectedId));
    return found;
}

void RecordUseScreen::OnFirstApply(std::int32_t value) {
    const Entry* entry = SelectedEntry();
    // The rule is called last, once the entry and the rule are known to exist. When it answers
    // false the popup stays open, with no sound and no new state.
    if (entry == nullptr || !firstApply || !firstApply(*entry, value))
        return;
    PlaySe(kAppliedSound);
    UiExtensions::SetObjectActive(firstPopup.get(), false);
    requestedState = 2;
}

void RecordUseScreen::OnSecondApply() {
    const Entry* entry = SelectedEntry();
    if (entry == nullptr)
        return;
    // Each branch tests its own rule before calling it. With the variant rule on and no areaApply
    // set, nothing is applied: firstApply is not tried instead.
    const bool applied = VariantRule() ? areaApply && areaApply(*entry, areaValueA, areaValueB)
                                       : firstApply && firstApply(*entry, 1);
    if (!applied)
        return;
    PlaySe(kAppliedSound);
    requestedState = 2;
}

void RecordUseScreen::OnCount(std::int32_t count) {
    const Entry* entry = SelectedEntry();
    if (entry == nullptr || !countRule || !countRule(*entry, count))
        return;
    PlaySe(kAppliedSound);
    requestedState = 3;
    UiExtensions::SetObjectActive(firstPopup.get(), false);
}

void RecordUseScreen::HideFirstPopupAndGoBack(std::int32_t state) {
    UiExtensions::SetObjectActive(firstPopup.get(), false);
    PlaySe(kBackSound);
    requestedState = state;
}

void RecordUseScreen::OnFirstPopupBack() {
    HideFirstPopupAndGoBack(2);
}

void RecordUseScreen::OnCountPopupBack() {
    HideFirstPopupAndGoBack(3);
}

void RecordUseScreen::OnSecondPopupBack() {
    UiExtensions::SetObjectActive(secondPopup.get(), false);
    PlaySe(kBackSound);
    // With the variant rule on, the way back leads to the area popup (4) rather than to the list
    // (2).
    requestedState = VariantRule() ? 4 : 2;
}

void RecordUseScreen::ForwardToDetail(std::int32_t id) const {
    if (showDetail)
        showDetail(id);
}

void RecordUseScreen::ForwardEntryToDetail(const Entry* entry) const {
    ForwardToDetail(entry != nullptr ? entry->recordId : 0);
}

std::function<bool(const RecordUseScreen::Entry&)> RecordUseScreen::HasRecordId(std::int32_t id) {
    return [id](const Entry& entry) { return entry.recordId == id; };
}

std::function<bool(const RecordUseScreen::Entry&)> RecordUseScreen::LacksRecordId(std::int32_t id) {
    return [id](const Entry& entry) { return entry.recordId != id; };
}

std::function<bool(const OwnedCharacter&)> RecordUseScreen::EntryIsCharacter(const Entry* entry) {
    // The id is copied out, so the predicate stays usable after the entry is gone. The held flag
    // keeps a null entry from matching a character whose id is 0.
    const std::int32_t id = entry != nullptr ? entry->recordId : 0;
    const bool held = entry != nullptr;
    return [held, id](const OwnedCharacter& character) { return held && character.GetCharacterId() == id; };
}

std::function<bool(const RecordHolder&)> RecordUseScreen::EntryIsOffer(const Entry* entry) {
    const std::int32_t id = entry != nullptr ? entry->recordId : 0;
    const bool held = entry != nullptr;
    return [held, id](const RecordHolder& offer) { return held && offer.GetRecordId() == id; };
}

void RecordUseScreen::PlayAcceptSound() {
    // Being static, this cannot go through the virtual PlaySe, so a subclass that overrides PlaySe
    // does not receive this sound.
    SlotPopupParts::PlaySe(kAcceptSound);
}

void RecordUseScreen::PlaySe(std::int32_t id) {
    SlotPopupParts::PlaySe(id);
}

}  // namespace game
