#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace game {

class FormationSlotRow;
class PartyFormationScreen;

// The place handlers of one slot page of the party formation screen (choosing, swapping or placing): the
// screen and the page's places in flat order. A page's handlers stay bound to the places until the next
// slot page replaces them. Main thread only.
class FormationSlotPage {
public:
    FormationSlotPage(PartyFormationScreen* screen, const std::vector<FormationSlotRow*>& widgets);

    const std::vector<eng::Ref<FormationSlotRow>>& widgets() const { return widgets_; }

    // A second click on the place under the slot cursor decides it; any other click selects the place.
    void OnSlotClicked(std::int32_t index);
    void SelectSlot(std::int32_t index);
    // The member cursor on the clicked member, then the state requested.
    void FocusMember(std::int32_t index, std::int32_t state);
    // Marks the place for replacement; a preset place is refused.
    void MarkSlot(std::int32_t index);
    // The picked member into the place (a preset place is refused).
    void PlacePicked(std::int32_t index);
    // The place and the marked place swap their members.
    void SwapWithMarked(std::int32_t index);
    void InspectSlot(std::int32_t index);
    void Confirm();

private:
    void PutPicked(std::int32_t index, bool refusePreset);

    eng::Ref<PartyFormationScreen> screen_;
    std::vector<eng::Ref<FormationSlotRow>> widgets_;
};

}  // namespace game
