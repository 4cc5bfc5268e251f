/*
 * Turns each named look into a list of on and off steps and applies it to the part tree of the
 * view. A look switches on the root, its group and the parts it wants, and switches off the
 * remaining parts of that group, so one look can follow another in the same group without HideAll
 * in between. The other group is left alone: ShowLookA followed by ShowLookI leaves both groups
 * visible. HideAll therefore has to come first when the panel should move from one group to the
 * other.
 */
#include "game/menu/items/PartsPanel.h"

#include <cstddef>
#include <initializer_list>

#include "game/menu/items/PartsPanelView.h"

namespace game::items {

namespace {

using PV = PartsPanelView;

// One step of a look: a part of the tree and whether it is shown or hidden.
struct PartsStep {
    // A PartsPanelView::Slot value, counted from 1.
    std::size_t slot;
    bool active;
};

// Applies the steps in list order, so if a slot is listed twice its last entry decides. A panel
// without a view is left before any step is read.
void ApplyPartsSteps(const eng::Ref<PartsPanelView>& view, std::initializer_list<PartsStep> steps) {
    const PartsPanelView* parts = view.get();
    if (parts == nullptr)
        return;
    for (const PartsStep& step : steps)
        parts->SetActive(step.slot, step.active);
}

}  // namespace

// Switches off every part and not just the root. With only the root off, the next look would
// switch it on again and bring back whatever the other group last showed.
void PartsPanel::HideAll() {
    if (view.get() == nullptr)
        return;
    view->HideAll();
    ApplyPartsSteps(view, {{PV::kRoot, false},
                           {PV::kGroupA, false},
                           {PV::kBranchA, false},
                           {PV::kBranchA2, false},
                           {PV::kBranchA1, false},
                           {PV::kLeafA2, false},
                           {PV::kLeafA1, false},
                           {PV::kGroupB, false},
                           {PV::kBranchB, false},
                           {PV::kBranchB2, false},
                           {PV::kBranchB1, false},
                           {PV::kLeafB2, false},
                           {PV::kLeafB1, false}});
}

// Group A with its second leaf alone. The branch's two parts are switched off along with the
// branch, so they do not reappear when a later look switches the branch on.
void PartsPanel::ShowLookC() {
    ApplyPartsSteps(view, {{PV::kRoot, true},
                           {PV::kGroupA, true},
                           {PV::kBranchA, false},
                           {PV::kBranchA2, false},
                           {PV::kBranchA1, false},
                           {PV::kLeafA2, true},
                           {PV::kLeafA1, false}});
}

// Group A with its first leaf alone; the counterpart of look C.
void PartsPanel::ShowLookD() {
    ApplyPartsSteps(view, {{PV::kRoot, true},
                           {PV::kGroupA, true},
                           {PV::kBranchA, false},
                           {PV::kBranchA2, false},
                           {PV::kBranchA1, false},
                           {PV::kLeafA2, false},
                           {PV::kLeafA1, true}});
}

// Group A with its branch but neither of the branch's parts, so only what belongs to the branch
// object itself shows.
void PartsPanel::ShowLookH() {
    ApplyPartsSteps(view, {{PV::kRoot, true},
                           {PV::kGroupA, true},
                           {PV::kLeafA1, false},
                           {PV::kBranchA, true},
                           {PV::kBranchA2, false},
                           {PV::kBranchA1, false},
                           {PV::kLeafA2, false},
                           {PV::kLeafA1, false}});
}

// Group A with its branch and the branch's first part.
void PartsPanel::ShowLookB() {
    ApplyPartsSteps(view, {{PV::kRoot, true},
                           {PV::kGroupA, true},
                           {PV::kLeafA1, false},
                           {PV::kBranchA, true},
                           {PV::kBranchA2, false},
                           {PV::kBranchA1, true},
                           {PV::kLeafA2, false},
                           {PV::kLeafA1, false}});
}

// Group A with its branch and the branch's second part. Looks A and B differ only in the two
// branch parts, so going from one to the other swaps just those.
void PartsPanel::ShowLookA() {
    ApplyPartsSteps(view, {{PV::kRoot, true},
                           {PV::kGroupA, true},
                           {PV::kLeafA1, false},
                           {PV::kBranchA, true},
                           {PV::kBranchA2, true},
                           {PV::kBranchA1, false},
                           {PV::kLeafA2, false},
                           {PV::kLeafA1, false}});
}

// Group B with its second leaf alone, as look C does for group A.
void PartsPanel::ShowLookI() {
    ApplyPartsSteps(view, {{PV::kRoot, true},
                           {PV::kGroupB, true},
                           {PV::kBranchB, false},
                           {PV::kBranchB2, false},
                           {PV::kBranchB1, false},
                           {PV::kLeafB2, true},
                           {PV::kLeafB1, false}});
}

// Group B with its first leaf alone, as look D does for group A.
void PartsPanel::ShowLookJ() {
    ApplyPartsSteps(view, {{PV::kRoot, true},
                           {PV::kGroupB, true},
                           {PV::kBranchB, false},
                           {PV::kBranchB2, false},
                           {PV::kBranchB1, false},
                           {PV::kLeafB2, false},
                           {PV::kLeafB1, true}});
}

// Group B with its branch and neither branch part, matching look H.
void PartsPanel::ShowLookE() {
    ApplyPartsSteps(view, {{PV::kRoot, true},
                           {PV::kGroupB, true},
                           {PV::kBranchB, true},
                           {PV::kBranchB2, false},
                           {PV::kBranchB1, false},
                           {PV::kLeafB2, false},
                           {PV::kLeafB1, false}});
}

// Group B with its branch and the branch's first part, matching look B.
void PartsPanel::ShowLookG() {
    ApplyPartsSteps(view, {{PV::kRoot, true},
                           {PV::kGroupB, true},
                           {PV::kBranchB, true},
                           {PV::kBranchB2, false},
                           {PV::kBranchB1, true},
                           {PV::kLeafB2, false},
                           {PV::kLeafB1, false}});
}

// Group B with its branch and the branch's second part, matching look A.
void PartsPanel::ShowLookF() {
    ApplyPartsSteps(view, {{PV::kRoot, true},
                           {PV::kGroupB, true},
                           {PV::kBranchB, true},
                           {PV::kBranchB2, true},
                           {PV::kBranchB1, false},
                           {PV::kLeafB2, false},
                           {PV::kLeafB1, false}});
}

}  // namespace game::items
