/*
 * Checks the input source that is fed values by name: which default names it holds for each
 * controller family, how fed values move a name through down, held and up in a direction, and how
 * a named binding sets off an input action. The fixture puts the source on its own object and runs
 * one frame before the test body, since the defaults enter during that frame.
 */
#include "game/system/input/NamedInputSource.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/InputServiceHooks.h"
#include "game/system/input/KeyInputSource.h"

namespace {

using game::NamedInputSource;

class NamedInputSourceTest : public InputFixture {
protected:
    NamedInputSourceTest() {
        named = eng::GameObject::Create("Named")->AddComponent<NamedInputSource>();
        Frames(1);  // registers the defaults of family 1
    }
    NamedInputSource* named = nullptr;
};

TEST_F(NamedInputSourceTest, DefaultsPerFamilyWithoutDuplicates) {
    EXPECT_EQ(named->entries().size(), 5u);
    named->Register("TriggerLeft");
    EXPECT_EQ(named->entries().size(), 5u);
    named->Unregister("TriggerLeft");
    named->Unregister("Nothing");
    EXPECT_EQ(named->entries().size(), 4u);

    // The counts are totals, not additions: 6 for family 3 straight after 7 for family 2 shows
    // that RegisterDefaults drops the earlier entries first.
    for (const auto& [family, count] : {std::pair{2, 7u}, {3, 6u}, {4, 0u}, {0, 0u}}) {
        // The init capture copies the number into the hook, so the stored function holds no
        // reference to the loop's variable.
        game::InputServiceHooks::Current().controllerFamily = [family = family] { return family; };
        named->RegisterDefaults();
        EXPECT_EQ(named->entries().size(), count) << family;
    }
}

TEST_F(NamedInputSourceTest, QueriesFollowThePressCycleAndTheDirection) {
    // Feeds one value, then spells the answers: D, H and U for direction 1, the negative side, and
    // + when direction 0, the positive side, is held.
    const auto states = [this](float value) {
        named->Feed("RightStickX", value);
        return std::string(named->IsDown("RightStickX", 1) ? "D" : "") +
               (named->IsHeld("RightStickX", 1) ? "H" : "") + (named->IsUp("RightStickX", 1) ? "U" : "") +
               (named->IsHeld("RightStickX", 0) ? "+" : "");
    };
    EXPECT_EQ(states(-0.9f), "DH");
    EXPECT_EQ(states(-0.9f), "H");
    EXPECT_EQ(states(-0.1f), "HU") << "held still answers on the release frame";
    EXPECT_EQ(states(0.0f), "");
    // A fresh press to the positive side gives no D, because D asks about direction 1 only.
    EXPECT_EQ(states(0.8f), "+");

    EXPECT_TRUE(NamedInputSource::IsInDirection(0, 0.1f));
    EXPECT_TRUE(NamedInputSource::IsInDirection(1, -0.1f));
    EXPECT_FALSE(NamedInputSource::IsInDirection(0, 0.0f));
    EXPECT_FALSE(NamedInputSource::IsInDirection(1, 0.0f));
    EXPECT_FALSE(NamedInputSource::IsInDirection(2, 5.0f));
}

TEST_F(NamedInputSourceTest, ANamedBindingActsForItsActionOnDevice2) {
    manager->GetKeySource().SetBindings(2, "PageDown",
                                        game::MakeBindingList({game::VirtualBinding("TriggerRight", 0, 2)}));
    named->Feed("TriggerRight", 1.0f);
    EXPECT_TRUE(manager->IsInput(game::InputAction::PageDown, 2));
    EXPECT_TRUE(manager->IsInput(game::InputAction::PageDown));
    EXPECT_EQ(manager->GetRecentDevice(), 1);
    // Clear ends the hold by itself; no lower value is fed to release it.
    named->Clear();
    EXPECT_FALSE(manager->IsHeld(game::InputAction::PageDown, 2));
}

}  // namespace
