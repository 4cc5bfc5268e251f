// The field screen's two button guides: the decide guide's default entry shows it, another entry keeps its
// visibility, and the map guide's default entry leaves its visibility alone; both need their strip.
#include "game/menu/owned/FieldKeyGuide.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/FieldMapKeyGuide.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace field_key_guide_test {
namespace {

using game::InputAction;
using game::KeyGuideBar;
using game::MessageKeys;
using game::owned::FieldKeyGuide;
using game::owned::FieldMapKeyGuide;

// Builds a guide of either class on a fresh UI object, drives it through ShowDefault and SetEntry,
// and reads the result back from the strip's stored requests and the object's active flag.
// MakeGuide wires the strip, so the test for a guide without one creates the component itself. The
// entry checks go through ExpectOnlyEntry, which demands one request holding one key.
class FieldKeyGuideTest : public EngineTest {
protected:
    template <class Guide>
    Guide* MakeGuide() {
        eng::GameObject* root = eng::GameObject::CreateUI("Guide");
        auto* guide = root->AddComponent<Guide>();
        guide->guideBar = testing_support::Child(root, "Bar")->AddComponent<KeyGuideBar>();
        return guide;
    }
    // The size asserts protect the indexing below. The key is compared by address, so it must be
    // the very InputAction object and not an equal copy.
    static void ExpectOnlyEntry(const KeyGuideBar& bar, const std::string& key, const InputAction& action) {
        ASSERT_EQ(bar.requests().size(), 1u);
        EXPECT_EQ(bar.requests()[0].text, key);
        ASSERT_EQ(bar.requests()[0].keys.size(), 1u);
        EXPECT_EQ(bar.requests()[0].keys[0], &action);
    }
};

TEST_F(FieldKeyGuideTest, TheDefaultEntryShowsAHiddenGuideAndAnotherEntryKeepsItsVisibility) {
    auto* guide = MakeGuide<FieldKeyGuide>();
    // Two old entries come first, so a ShowDefault that appended, or replaced just one of them,
    // would fail the check for a single request.
    guide->guideBar->SetEntries({game::MessageRequest("old", 0, {&InputAction::Cancel}),
                                 game::MessageRequest("older", 0, {&InputAction::Up})});
    guide->SetVisible(false);
    guide->ShowDefault();
    EXPECT_TRUE(guide->gameObject()->activeSelf());
    ExpectOnlyEntry(*guide->guideBar, MessageKeys::At(FieldKeyGuide::kDefaultPlace), InputAction::Decide);

    guide->SetEntry("field.talk", InputAction::Option1);
    guide->SetVisible(false);
    EXPECT_FALSE(guide->gameObject()->activeSelf());
    ExpectOnlyEntry(*guide->guideBar, "field.talk", InputAction::Option1);
}

TEST_F(FieldKeyGuideTest, TheMapGuidesDefaultEntryLeavesItsVisibilityAlone) {
    auto* guide = MakeGuide<FieldMapKeyGuide>();
    guide->SetVisible(false);
    guide->ShowDefault();
    EXPECT_FALSE(guide->gameObject()->activeSelf());
    ExpectOnlyEntry(*guide->guideBar, MessageKeys::At(FieldMapKeyGuide::kMapPlace), InputAction::PageUp);
}

TEST_F(FieldKeyGuideTest, AGuideWithoutItsStripSaysSo) {
    // MakeGuide is not used here, so guideBar stays unset, the state that both calls must report
    // by throwing.
    auto* guide = eng::GameObject::CreateUI("Bare")->AddComponent<FieldKeyGuide>();
    EXPECT_THROW(guide->ShowDefault(), eng::NullReferenceException);
    EXPECT_THROW(guide->SetEntry("x", InputAction::Decide), eng::NullReferenceException);
}

}  // namespace
}  // namespace field_key_guide_test
