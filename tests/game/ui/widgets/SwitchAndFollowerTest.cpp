/*
 * Tests three small widgets: an on/off switch with a sliding knob, a wrapper that fires an
 * animator trigger while its selectable is interactable, and a follower that copies another
 * rectangle's height. The switch is driven by button clicks and by code, to tell reported changes
 * from silent ones. The follower runs under engine frames, with a probe component recording the
 * height seen during its own update, so the order of updates within a frame can be checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/ui/widgets/AnimatedSelectable.h"
#include "game/ui/widgets/HeightFollower.h"
#include "game/ui/widgets/SwitchControl.h"
#include "support/EngineTest.h"

namespace {

// Notes, in its Update, the height of the rectangle it watches.
class HeightProbe : public eng::MonoBehaviour {
public:
    // Samples during the update, not after the frame, so a height that arrives later in the same
    // frame would be missed. The watched rectangle is used without a check and must be set before
    // the first frame.
    void Update() override { seen.push_back(watched->sizeDelta().y); }
    eng::RectTransform* watched = nullptr;
    std::vector<float> seen;
};

class SwitchTest : public EngineTest {};

TEST_F(SwitchTest, BindStartsOffSilentlyAndOnlyClicksReport) {
    eng::GameObject* go = eng::GameObject::CreateUI("Switch");
    auto* view = go->AddComponent<game::SwitchView>();
    view->button = go->AddComponent<eng::Button>();
    view->onObject = eng::GameObject::CreateUI("On");
    view->offObject = eng::GameObject::CreateUI("Off");
    view->knob = eng::GameObject::CreateUI("Knob")->transform();
    // The values show which axes the switch owns: x is replaced, y stays at 12, and the z of 5 is
    // reset to 0.
    view->knob->set_localPosition(eng::Vector3{0.0f, 12.0f, 5.0f});

    game::SwitchControl control;
    control.view = view;
    // Turned on first so that the off state checked below comes from Bind. No callback is bound
    // yet, so this change goes unreported.
    control.SetOn(true);
    std::vector<bool> reported;
    control.Bind([&reported](bool on) { reported.push_back(on); });
    EXPECT_FALSE(control.IsOn());
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(view->onObject->activeSelf());
    EXPECT_TRUE(view->offObject->activeSelf());
    EXPECT_FLOAT_EQ(view->knob->localPosition().x, -140.0f);
    EXPECT_FLOAT_EQ(view->knob->localPosition().y, 12.0f);
    EXPECT_FLOAT_EQ(view->knob->localPosition().z, 0.0f);

    view->button->onClick.Invoke();
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_TRUE(view->onObject->activeSelf());
    // Turning on moves the knob 85 units right, from -140 to -55.
    EXPECT_FLOAT_EQ(view->knob->localPosition().x, -55.0f);

    control.SetOn(false);  // from code: shown, not reported
    EXPECT_EQ(reported, std::vector<bool>{true});
    // The silent SetOn(false) did change the state, so this click turns the switch on again and
    // reports true. A report of false would mean the click had started from on.
    view->button->onClick.Invoke();
    EXPECT_EQ(reported, (std::vector<bool>{true, true}));
}

TEST_F(SwitchTest, AnAnimatedSelectableFiresOnlyWhileInteractable) {
    eng::GameObject* go = eng::GameObject::CreateUI("Button");
    auto* selectable = go->AddComponent<game::AnimatedSelectable>();
    selectable->selectable = go->AddComponent<eng::Button>();
    selectable->Fire();  // no animator: nothing to fire, nothing fails
    auto* animator = go->AddComponent<eng::Animator>();
    selectable->animator = animator;
    const int trigger = eng::Animator::StringToHash(game::AnimatedSelectable::kTrigger);

    // Each entry point while interactable: (call, fires).
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*call)(game::AnimatedSelectable&);
        bool fires;
    };
    const Case cases[] = {
        {"Fire", [](game::AnimatedSelectable& s) { s.Fire(); }, true},
        {"FireIfTrue(true)", [](game::AnimatedSelectable& s) { s.FireIfTrue(true); }, true},
        {"FireIfTrue(false)", [](game::AnimatedSelectable& s) { s.FireIfTrue(false); }, false},
        {"FireIfFalse(false)", [](game::AnimatedSelectable& s) { s.FireIfFalse(false); }, true},
        {"FireIfFalse(true)", [](game::AnimatedSelectable& s) { s.FireIfFalse(true); }, false},
    };
    for (const Case& c : cases) {
        // Each entry point runs in both states, so the five cases give ten checks, and a call that
        // fires while interactable must do nothing otherwise.
        for (const bool interactable : {true, false}) {
            EXPECT_EQ(selectable->SetInteractable(interactable), interactable);
            EXPECT_EQ(selectable->IsInteractable(), interactable);
            // A trigger stays set until it is consumed or reset, so without this an earlier case
            // could make a silent call look as if it had fired.
            animator->ResetTrigger(trigger);
            const int before = animator->triggerCount();
            c.call(*selectable);
            // The count must rise by exactly one, so firing twice in one call fails as well.
            const bool fired = animator->triggerCount() == before + 1;
            EXPECT_EQ(fired, c.fires && interactable) << c.name << " interactable=" << interactable;
            EXPECT_EQ(animator->IsTriggerSet(trigger), fired) << c.name;
        }
    }
}

TEST_F(SwitchTest, TheFollowerTakesTheSourcesHeightAndKeepsItsWidthWhenAsked) {
    eng::GameObject* sourceObject = eng::GameObject::CreateUI("Source");
    auto* source = sourceObject->GetComponent<eng::RectTransform>();
    source->set_sizeDelta(eng::Vector2{100.0f, 40.0f});
    eng::GameObject* go = eng::GameObject::CreateUI("Follower");
    // Kept inactive while it is wired, so that activation finds the source, the width option and
    // the starting size in place.
    go->SetActive(false);
    auto* follower = go->AddComponent<game::HeightFollower>();
    follower->source = source;
    follower->keepOwnWidth = true;
    auto* own = go->GetComponent<eng::RectTransform>();
    own->set_sizeDelta(eng::Vector2{30.0f, 10.0f});
    go->SetActive(true);
    EXPECT_FLOAT_EQ(own->sizeDelta().x, 30.0f);
    // No frame has run since activation, so the height was copied by the activation itself.
    EXPECT_FLOAT_EQ(own->sizeDelta().y, 40.0f);

    source->set_sizeDelta(eng::Vector2{100.0f, 64.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(own->sizeDelta().x, 30.0f);
    EXPECT_FLOAT_EQ(own->sizeDelta().y, 64.0f);

    // With the option off the source's width is copied too, so 30 becomes 100.
    follower->keepOwnWidth = false;
    Frames(1);
    EXPECT_FLOAT_EQ(own->sizeDelta().x, 100.0f);
}

TEST_F(SwitchTest, TheFollowersHeightIsInPlaceForTheUpdatesAfterIt) {
    eng::GameObject* sourceObject = eng::GameObject::CreateUI("Source");
    auto* source = sourceObject->GetComponent<eng::RectTransform>();
    source->set_sizeDelta(eng::Vector2{100.0f, 40.0f});
    eng::GameObject* go = eng::GameObject::CreateUI("Follower");
    auto* follower = go->AddComponent<game::HeightFollower>();
    follower->source = source;
    // Added after the follower on the same object; the test relies on the follower being updated
    // first.
    auto* probe = go->AddComponent<HeightProbe>();
    probe->watched = go->GetComponent<eng::RectTransform>();
    // One frame runs at height 40 before the change. If the probe ran before the follower, its
    // last sample would still be 40 instead of 72.
    Frames(1);
    source->set_sizeDelta(eng::Vector2{100.0f, 72.0f});
    Frames(1);
    ASSERT_FALSE(probe->seen.empty());
    EXPECT_FLOAT_EQ(probe->seen.back(), 72.0f)
        << "the follower's Update ran before the probe's in this frame";
}

}  // namespace
