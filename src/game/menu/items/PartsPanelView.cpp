/*
 * Maps slot numbers to the objects of the part tree and switches them on or off. SetActive and
 * HideAll both go through Part, so the slot order is kept in one table. BuildTree creates the same
 * tree in code and fills in the view's references.
 */
#include "game/menu/items/PartsPanelView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/UiExtensions.h"

namespace game::items {

eng::GameObject* PartsPanelView::Part(std::size_t slot) const {
    // The order has to match the Slot enum. Slots count from 1 and the array from 0: kLeafA2 is 5
    // and reads index 4, leafA2.
    const std::array<const eng::Ref<eng::GameObject>*, kPartCount> parts = {
        &root,    &groupA,  &groupB,   &leafA1,   &leafA2,   &leafB1,  &leafB2,
        &branchA, &branchB, &branchA1, &branchA2, &branchB1, &branchB2};
    if (slot < kRoot || slot > kPartCount)
        return nullptr;
    return parts[slot - kRoot]->get();
}

void PartsPanelView::SetActive(std::size_t slot, bool active) const {
    UiExtensions::SetObjectActive(Part(slot), active);
}

void PartsPanelView::HideAll() const {
    // The end is inclusive because the last slot equals kPartCount.
    for (std::size_t slot = kRoot; slot <= kPartCount; ++slot)
        SetActive(slot, false);
}

PartsPanelView* PartsPanelView::BuildTree(eng::GameObject* host) {
    const auto child = [](eng::GameObject* parent, const char* name) {
        eng::GameObject* part = eng::GameObject::CreateUI(name);
        part->transform()->SetParent(parent->transform(), false);
        return part;
    };
    auto* view = host->AddComponent<PartsPanelView>();
    // Parents come before their children, since each call reads the transform of a parent already
    // stored in the view.
    view->root = child(host, "Root");
    view->groupA = child(view->root.get(), "GroupA");
    view->groupB = child(view->root.get(), "GroupB");
    view->leafA1 = child(view->groupA.get(), "LeafA1");
    view->leafA2 = child(view->groupA.get(), "LeafA2");
    view->leafB1 = child(view->groupB.get(), "LeafB1");
    view->leafB2 = child(view->groupB.get(), "LeafB2");
    view->branchA = child(view->groupA.get(), "BranchA");
    view->branchB = child(view->groupB.get(), "BranchB");
    view->branchA1 = child(view->branchA.get(), "BranchA1");
    view->branchA2 = child(view->branchA.get(), "BranchA2");
    view->branchB1 = child(view->branchB.get(), "BranchB1");
    view->branchB2 = child(view->branchB.get(), "BranchB2");
    return view;
}

}  // namespace game::items
