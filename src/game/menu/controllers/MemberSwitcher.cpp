/*
 * Steps the current member through the occupied party slots and reports each step to the deriving
 * screen and the callback. Both directions end in Changed, which does not recolour the indicators;
 * RefreshIndicator has to be called for that.
 */
#include "game/menu/controllers/MemberSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

void MemberSwitcher::NextMember() {
    member = UserDataManager::Instance().NextOccupiedSlot(member);
    Changed();
}

void MemberSwitcher::PreviousMember() {
    member = UserDataManager::Instance().PreviousOccupiedSlot(member);
    Changed();
}

// Runs even when the step led back to the same slot.
void MemberSwitcher::Changed() {
    Refresh();
    if (onMemberChanged)
        onMemberChanged(member);
}

void MemberSwitcher::RefreshIndicator() {
    const auto entries = UserDataManager::Instance().GetPartyEntries();
    // A formation larger than the label list gives 0: with 5 entries and 4 labels the method
    // returns and leaves the labels as they were. An empty formation also gives 0 but goes on,
    // hiding them all.
    const std::size_t shown = entries.size() <= indicators.size() ? entries.size() : 0;
    if (shown == 0 && !entries.empty())
        return;
    for (std::size_t i = 0; i < indicators.size(); ++i)
        if (eng::Text* label = indicators[i].get())
            label->gameObject()->SetActive(i < shown);
    if (member < 0 || static_cast<std::size_t>(member) >= shown)
        return;
    for (std::size_t i = 0; i < shown; ++i)
        UiExtensions::SetColorSafe(
            indicators[i].get(),
            UiColorTable::GetColor(static_cast<std::int32_t>(i) == member ? UiColorTable::kHighlight
                                                                          : UiColorTable::kNormalText));
}

void MemberSwitcher::SetShown(bool shown) {
    UiExtensions::SetObjectActive(indicatorRoot.get(), shown);
}

std::shared_ptr<OwnedCharacter> MemberSwitcher::GetPartyCharacter(std::int32_t position) {
    return UserDataManager::Instance().GetPartyCharacterAt(position);
}

}  // namespace game
