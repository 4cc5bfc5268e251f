#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game::items {

// The parts of a parts panel, a fixed tree of thirteen: the root every look shows, two symmetric groups A and
// B, and in each group two single leaves and a branch with two parts of its own. A part may be missing (the
// prefab leaves it out); showing or hiding a missing part does nothing. Main thread only.
class PartsPanelView : public eng::MonoBehaviour {
public:
    // The parts by their place in the tree; Part (n) answers part n of this order, 1 to 13.
    enum Slot : std::size_t {
        kRoot = 1,
        kGroupA,
        kGroupB,
        kLeafA1,
        kLeafA2,
        kLeafB1,
        kLeafB2,
        kBranchA,
        kBranchB,
        kBranchA1,
        kBranchA2,
        kBranchB1,
        kBranchB2,
    };
    static constexpr std::size_t kPartCount = 13;

    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> groupA;
    eng::Ref<eng::GameObject> groupB;
    eng::Ref<eng::GameObject> leafA1;
    eng::Ref<eng::GameObject> leafA2;
    eng::Ref<eng::GameObject> leafB1;
    eng::Ref<eng::GameObject> leafB2;
    eng::Ref<eng::GameObject> branchA;
    eng::Ref<eng::GameObject> branchB;
    eng::Ref<eng::GameObject> branchA1;
    eng::Ref<eng::GameObject> branchA2;
    eng::Ref<eng::GameObject> branchB1;
    eng::Ref<eng::GameObject> branchB2;

    // Part `slot` (1 to 13) or none (also for a number outside the tree).
    eng::GameObject* Part(std::size_t slot) const;
    // Every part shown or hidden; a part whose active flag already matches is left alone.
    void SetActive(std::size_t slot, bool active) const;
    void HideAll() const;

    // The tree made as children of `host`, with the view added to it: the root, under it the two groups,
    // under each group its two leaves and its branch, under each branch its two parts (every part shown).
    static PartsPanelView* BuildTree(eng::GameObject* host);

    std::string TypeName() const override { return "PartsPanelView"; }
};

}  // namespace game::items
