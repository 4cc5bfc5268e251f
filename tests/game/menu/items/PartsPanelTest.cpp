/*
 * Checks which parts of a panel's tree each of its ten looks shows. The tree has a root, two
 * groups, and leaves and branches below them, and a look switches on one path through it. Shown()
 * turns the active flags into a string of names, so each expectation reads as such a path. HideAll
 * gives a look a clean start; without it a look changes its own group and leaves the other as it
 * was.
 */
#include "game/menu/items/PartsPanel.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/menu/items/PartsPanelView.h"
#include "support/EngineTest.h"

namespace {

using game::items::PartsPanel;
using game::items::PartsPanelView;

// Counts how often its part is shown (a show animation would restart each time).
class ShowCounter : public eng::MonoBehaviour {
public:
    int shows = 0;
    void OnEnable() override { ++shows; }
    std::string TypeName() const override { return "ShowCounter"; }
};

class PartsPanelTest : public EngineTest {
protected:
    void SetUp() override {
        panel = eng::GameObject::CreateUI("Panel")->AddComponent<PartsPanel>();
        panel->view = PartsPanelView::BuildTree(panel->gameObject());
    }
    // The shown parts, in the tree's order.
    std::string Shown() const {
        // The names follow the slot numbers. Slots are counted from kRoot, which is 1, so slot n
        // has its name at n - 1; a part added to the view needs its name at the same place here.
        static const char* const kNames[] = {"root",     "groupA",   "groupB",  "leafA1",  "leafA2",
                                             "leafB1",   "leafB2",   "branchA", "branchB", "branchA1",
                                             "branchA2", "branchB1", "branchB2"};
        std::string shown;
        for (std::size_t slot = PartsPanelView::kRoot; slot <= PartsPanelView::kPartCount; ++slot) {
            eng::GameObject* part = panel->view->Part(slot);
            // Tests the part's own flag and not its parents', so a part can be listed although the
            // one above it is hidden or missing.
            if (part != nullptr && part->activeSelf())
                shown += (shown.empty() ? "" : " ") + std::string(kNames[slot - 1]);
        }
        return shown;
    }
    PartsPanel* panel = nullptr;
};

TEST_F(PartsPanelTest, EachLookShowsItsGroupsCombinationAfterHideAll) {
    using Look = void (PartsPanel::*)();
    const std::pair<Look, const char*> cases[] = {
        {&PartsPanel::ShowLookC, "root groupA leafA2"},
        {&PartsPanel::ShowLookD, "root groupA leafA1"},
        {&PartsPanel::ShowLookH, "root groupA branchA"},
        {&PartsPanel::ShowLookB, "root groupA branchA branchA1"},
        {&PartsPanel::ShowLookA, "root groupA branchA branchA2"},
        {&PartsPanel::ShowLookI, "root groupB leafB2"},
        {&PartsPanel::ShowLookJ, "root groupB leafB1"},
        {&PartsPanel::ShowLookE, "root groupB branchB"},
        {&PartsPanel::ShowLookG, "root groupB branchB branchB1"},
        {&PartsPanel::ShowLookF, "root groupB branchB branchB2"},
    };
    // A newly built tree has all thirteen parts on, which is why the looks are tried after
    // HideAll.
    EXPECT_EQ(Shown(), std::string("root groupA groupB leafA1 leafA2 leafB1 leafB2 branchA branchB branchA1 "
                                   "branchA2 branchB1 branchB2"));
    for (const auto& [look, shown] : cases) {
        SCOPED_TRACE(shown);
        panel->HideAll();
        EXPECT_EQ(Shown(), "");
        (panel->*look)();
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(PartsPanelTest, ALookLeavesTheOtherGroupAndDoesNotReshowAPartAlreadyShown) {
    panel->HideAll();
    panel->ShowLookC();
    // Look G belongs to group B, so look C's leafA2 in group A stays on beside it.
    panel->ShowLookG();
    EXPECT_EQ(Shown(), "root groupA groupB leafA2 branchB branchB1");

    // Without HideAll the other group stays as it was; within the group the look takes over.
    panel->ShowLookB();
    EXPECT_EQ(Shown(), "root groupA groupB branchA branchB branchA1 branchB1");
    // The part is already shown when the counter is added, which may count as a first showing. The
    // starting number is therefore read afterwards and compared, not assumed to be zero.
    auto* counter = panel->view->branchA->AddComponent<ShowCounter>();
    const int shows = counter->shows;
    panel->ShowLookA();
    EXPECT_EQ(Shown(), "root groupA groupB branchA branchB branchA2 branchB1");
    EXPECT_EQ(counter->shows, shows) << "the branch stayed shown: its animation does not restart";
}

TEST_F(PartsPanelTest, MissingPartsAreSkippedAndAPanelWithoutItsViewIgnoresEveryCall) {
    // Two kinds of missing part: leafA2's object is destroyed, while branchA still exists in the
    // tree and only the view's reference to it is emptied.
    eng::Object::DestroyImmediate(panel->view->leafA2.get());
    panel->view->branchA = nullptr;
    panel->HideAll();
    panel->ShowLookC();
    EXPECT_EQ(Shown(), "root groupA");
    panel->ShowLookB();
    // Look B would show branchA as well, but the view no longer knows it. The step is skipped, and
    // branchA1 below it is still switched on.
    EXPECT_EQ(Shown(), "root groupA branchA1");

    // This panel never gets a view, so the calls must return without touching any part.
    auto* bare = eng::GameObject::CreateUI("Bare")->AddComponent<PartsPanel>();
    bare->HideAll();
    bare->ShowLookA();
    bare->ShowLookF();
    EXPECT_EQ(bare->view.get(), nullptr);
}

}  // namespace
