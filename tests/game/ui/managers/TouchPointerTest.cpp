/*
 * Builds real engine objects in each test and checks touch bindings, press tints, the touch
 * pointer and the switches that drive it. A binding makes one touch area from its targets, passes
 * its own settings on to it and dispatches it to handlers. The pointer turns movement or a tapped
 * marker into a velocity, which steers its arrows, and fades itself in and out over frames. The
 * switch tests run on the sound fixture, because a press is judged by the sound it asks for as
 * well as by its state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/system/input/LatchedTouchArea.h"
#include "game/system/input/TouchArea2D.h"
#include "game/system/input/TouchArea3D.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundTestSupport.h"
#include "game/ui/managers/ITouchMarkerSource.h"
#include "game/ui/managers/PointerSwitchToggle.h"
#include "game/ui/managers/PressTint.h"
#include "game/ui/managers/SwitchToggle.h"
#include "game/ui/managers/TouchBindingGroup.h"
#include "game/ui/managers/TouchHandlerComponent.h"
#include "game/ui/managers/TouchInputBinding.h"
#include "game/ui/managers/TouchPointer.h"
#include "support/EngineTest.h"

namespace {

using game::TouchInputBinding;
using game::managers::TouchPointer;

// Keeps the received pointers in dispatch order and does not own them. A skipped handler is
// recognised by what its list lacks.
class CountingHandler final : public game::TouchHandlerComponent {
public:
    void Handle(game::TouchArea* source) override { seen.push_back(source); }
    std::string TypeName() const override { return "CountingHandler"; }
    std::vector<game::TouchArea*> seen;
};

class TouchBindingTest : public EngineTest {};

TEST_F(TouchBindingTest, TheSourceKindFollowsTheTargetsAndStartsWithTheRememberedState) {
    auto* plain = eng::GameObject::Create("Plain")->AddComponent<TouchInputBinding>();
    // Disabled before there is a source, so the binding has to remember the state and hand it to
    // the area that CreateSource makes. The later SetEnabled(true) must then reach the existing
    // area directly.
    plain->SetEnabled(false);
    plain->sourceOptions = 4;
    plain->CreateSource();
    ASSERT_NE(dynamic_cast<game::LatchedTouchArea*>(plain->GetSource()), nullptr);
    // The fallback area for a binding without targets lives on the binding's own object. The 3D
    // case below differs: its area goes on the target's object.
    EXPECT_EQ(plain->GetSource()->gameObject(), plain->gameObject());
    EXPECT_FALSE(plain->GetSource()->enabled());
    EXPECT_FALSE(plain->enabled());
    EXPECT_EQ(plain->GetSource()->claimId, 4);
    plain->SetEnabled(true);
    EXPECT_TRUE(plain->GetSource()->enabled());

    auto* flat = eng::GameObject::Create("Flat")->AddComponent<TouchInputBinding>();
    flat->secondaryTarget = eng::GameObject::Create("Button")->AddComponent<eng::BoxCollider2D>();
    flat->CreateSource();
    auto* area2D = dynamic_cast<game::TouchArea2D*>(flat->GetSource());
    ASSERT_NE(area2D, nullptr);
    EXPECT_EQ(area2D->collider2D.get(), flat->secondaryTarget.get());

    auto* deep = eng::GameObject::Create("Deep")->AddComponent<TouchInputBinding>();
    // Both kinds of target are set here, so this also fixes the precedence: the primary 3D target
    // wins over the 2D one.
    deep->secondaryTarget = flat->secondaryTarget;
    deep->primaryTarget = eng::GameObject::Create("Floor")->AddComponent<eng::BoxCollider>();
    deep->primaryIndex = 0;
    deep->CreateSource();
    auto* area3D = dynamic_cast<game::TouchArea3D*>(deep->GetSource());
    ASSERT_NE(area3D, nullptr);
    EXPECT_EQ(area3D->gameObject(), deep->primaryTarget->gameObject());
    // The channel comes from primaryIndex, so 0 has to pass through as a valid index and not be
    // read as unset.
    EXPECT_EQ(area3D->hitChannel, 0);
}

TEST_F(TouchBindingTest, DispatchFeedsTheSourceToLiveExtraHandlersAndKeepsDestroyedOnes) {
    auto* binding = eng::GameObject::Create("Binding")->AddComponent<TouchInputBinding>();
    binding->CreateSource();
    binding->SetMode(3);
    auto* first = eng::GameObject::Create("A")->AddComponent<CountingHandler>();
    auto* gone = eng::GameObject::Create("B")->AddComponent<CountingHandler>();
    binding->extraHandlers = {first, gone};
    // Destroyed after it was listed, so the list still holds a reference to a dead handler.
    // Dispatch must skip that entry without erasing it, which is why the size stays 2 further
    // down.
    eng::Object::DestroyImmediate(gone->gameObject());
    binding->Dispatch();
    // The mode was set after the source existed, and the 3 shows up as the area's order once
    // Dispatch has run.
    EXPECT_EQ(binding->GetSource()->order, 3);
    EXPECT_EQ(first->seen, std::vector<game::TouchArea*>{binding->GetSource()});
    EXPECT_EQ(binding->extraHandlers.size(), 2u);
    EXPECT_EQ(binding->GetSourceIndex(), binding->GetSource()->contactIndex());

    game::TouchBindingGroup group;
    group.Add(binding);
    group.DisableAll();
    EXPECT_FALSE(binding->GetSource()->enabled());
    group.EnableAll();
    EXPECT_TRUE(binding->IsBindingEnabled());
    group.Clear();
    EXPECT_EQ(group.Count(), 0u);
    group.DisableAll();  // no list: nothing
    // The binding is still enabled from EnableAll. Had Clear left it in the group, the DisableAll
    // above would have switched it off.
    EXPECT_TRUE(binding->enabled());
}

TEST_F(TouchBindingTest, APressTintGreysWhilePressedOrUnusable) {
    auto* tint = eng::GameObject::CreateUI("Button")->AddComponent<game::PressTint>();
    tint->SetUsable(false);  // nothing to tint: harmless
    tint->tintA = eng::GameObject::CreateUI("A")->AddComponent<eng::Image>();
    tint->tintB = eng::GameObject::CreateUI("B")->AddComponent<eng::Image>();
    tint->selectable = eng::GameObject::CreateUI("Selectable")->AddComponent<eng::Image>();
    const eng::Color white(1, 1, 1, 1), grey(0.5f, 0.5f, 0.5f, 1);
    tint->SetUsable(true);
    EXPECT_EQ(tint->tintA->color(), white);
    // Grey needs only one of the two reasons. In the last row ShowPressed(false) releases the
    // button after SetUsable(false), and the release must not bring white back while the button is
    // unusable.
    for (const auto& [usable, pressed, colour] :
         {std::tuple{true, false, white}, {true, true, grey}, {false, false, grey}}) {
        tint->SetUsable(usable);
        tint->ShowPressed(pressed);
        EXPECT_EQ(tint->tintB->color(), colour) << usable << pressed;
    }
    // The trigger is assigned before the handlers are added, and the events are then raised on
    // that same trigger.
    tint->trigger = tint->gameObject()->AddComponent<eng::EventTrigger>();
    std::vector<std::string> events;
    tint->AddPressHandlers([&] { events.push_back("down"); }, [&] { events.push_back("up"); });
    // Up is raised before down, so handlers wired to the wrong events would give down, up instead
    // of the expected up, down.
    tint->trigger->OnPointerUp({});
    tint->trigger->OnPointerDown({});
    EXPECT_EQ(events, (std::vector<std::string>{"up", "down"}));
}

class FixedMarkerTime final : public game::ITouchMarkerSource {
public:
    // The four frames run at the end of the tap marker test have to outlast this value, or the
    // marker would still be showing there.
    float GetMarkerDuration() const override { return 0.05f; }
};

class TouchPointerTest : public EngineTest {
protected:
    // Wires every part before Initialize runs. Arrow i gets z = i, so the layout test can tell
    // whether an arrow's depth survives being moved. The marker source is a member of the fixture
    // and is passed by address, so it lives as long as the test.
    TouchPointerTest() {
        pointer = eng::GameObject::CreateUI("Pointer")->AddComponent<TouchPointer>();
        pointer->fader = pointer->gameObject()->AddComponent<eng::CanvasGroup>();
        pointer->arrowRoot = eng::GameObject::CreateUI("Arrows");
        for (int i = 0; i < 5; ++i) {
            eng::GameObject* arrow = eng::GameObject::CreateUI("Arrow");
            arrow->transform()->set_localPosition({0, 0, static_cast<float>(i)});
            pointer->arrows.emplace_back(arrow->transform());
        }
        pointer->touchSource = &markerTime;
        pointer->Initialize();
    }
    FixedMarkerTime markerTime;
    TouchPointer* pointer;
};

TEST_F(TouchPointerTest, ArrowsFanOutAroundTheHeadingTwoHundredUnitsOut) {
    // The arrows are laid out here with both the flag up and a heading set. After Stop, the next
    // LayoutArrows call hides their root.
    pointer->visibleFlag = true;
    pointer->SetVelocity({0, 1});
    pointer->LayoutArrows();
    EXPECT_TRUE(pointer->arrowRoot->activeSelf());
    // A heading of (0, 1) is 90 degrees. Arrow 0 sits on it, and the others alternate below and
    // above in steps of 22.5. Arrow 1 is at 67.5 degrees, so it lands near (76.5, 184.8).
    const std::vector<float> degrees{90, 90 - 22.5f, 90 + 22.5f, 90 - 45, 90 + 45};
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        const eng::Vector3 at = pointer->arrows[i]->localPosition();
        const float radians = degrees[i] * eng::Mathf::Deg2Rad;
        EXPECT_NEAR(at.x, 200 * std::cos(radians), 1e-3) << i;
        EXPECT_NEAR(at.y, 200 * std::sin(radians), 1e-3) << i;
        EXPECT_FLOAT_EQ(at.z, static_cast<float>(i));
    }
    pointer->Stop();
    pointer->LayoutArrows();
    EXPECT_FALSE(pointer->arrowRoot->activeSelf());
}

TEST_F(TouchPointerTest, ATapMarkersAngleSnapsToAFourWayVelocityTakenOnce) {
    struct Case {
        eng::Vector3 at;
        eng::Vector2 velocity;
    };
    // The angles are about 11, 94, 186, 272 and 354 degrees, which snap to right, up, left, down
    // and right again. The last case guards the wrap: just under 360 must give the same direction
    // as just over 0.
    for (const Case& c : {Case{{10, 2, 0}, {1, 0}}, Case{{-3, 40, 0}, {0, 1}}, Case{{-9, -1, 0}, {-1, 0}},
                          Case{{1, -30, 0}, {0, -1}}, Case{{10, -1, 0}, {1, 0}}}) {
        eng::GameObject* parent = eng::GameObject::CreateUI("Spot");
        // The spot is set on the parent while the marker itself is never moved, so the direction
        // has to come from the parent's position.
        parent->transform()->set_localPosition(c.at);
        eng::GameObject* marker = eng::GameObject::CreateUI("Tap");
        marker->SetActive(false);
        marker->transform()->SetParent(parent->transform(), false);
        pointer->ShowTapMarker(marker);
        EXPECT_TRUE(marker->activeSelf());
        EXPECT_EQ(pointer->TakeVelocity(), c.velocity) << c.at.x << "," << c.at.y;
        // Taking the velocity also clears it, so one tap cannot steer twice.
        EXPECT_EQ(pointer->TakeVelocity(), eng::Vector2(0, 0));
        pointer->HideTapMarker(marker);
    }
    // A marker left shown runs out with the source's marker time.
    eng::GameObject* marker = eng::GameObject::CreateUI("Tap");
    pointer->ShowTapMarker(marker);
    Frames(4);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(pointer->tapMarker);
}

TEST_F(TouchPointerTest, ShowFadesInByFiveTimesTheFrameTimeAndRevealHoldsThenFadesOut) {
    pointer->fader->set_alpha(0);
    pointer->Show();
    EXPECT_EQ(pointer->CurrentState(), 2);
    Frames(1);
    // Alpha rises by five times the frame time, so a full fade takes 0.2 seconds. The 21 frames
    // run in all reach 1 if a frame lasts at least about 0.0096 seconds.
    EXPECT_NEAR(pointer->fader->alpha(), 5 * eng::Time::deltaTime(), 1e-5);
    Frames(20);
    EXPECT_FLOAT_EQ(pointer->fader->alpha(), 1);
    EXPECT_EQ(pointer->CurrentState(), 0);

    pointer->fadeHold = 0.1f;  // a short hold, then the fade out
    pointer->Reveal();
    EXPECT_EQ(pointer->CurrentState(), 3);
    // The flag is already down while the pointer is still fully opaque: it does not wait for the
    // fade to finish.
    EXPECT_FALSE(pointer->visibleFlag);
    Frames(30);
    EXPECT_FLOAT_EQ(pointer->fader->alpha(), 0);
    EXPECT_EQ(pointer->CurrentState(), 0);

    pointer->MoveBy({3, 4});
    // MoveBy keeps only the direction: (3, 4) has length 5, which gives (0.6, 0.8).
    EXPECT_EQ(pointer->GetVelocity(), eng::Vector2(0.6f, 0.8f));
    // Hiding takes effect without a frame in between and also drops the velocity, so no old
    // heading is left for the next showing.
    pointer->HideNow();
    EXPECT_FALSE(pointer->gameObject()->activeSelf());
    EXPECT_EQ(pointer->GetVelocity(), eng::Vector2(0, 0));
}

class SwitchToggleTest : public SoundTest {
protected:
    void SetUp() override {
        // Sound is up before any switch exists, since the presses in these tests ask for effects.
        StartSound();
        toggle = MakeSwitch<game::SwitchToggle>("Switch");
    }
    template <class T>
    T* MakeSwitch(const char* name) {
        auto* made = eng::GameObject::CreateUI(name)->AddComponent<T>();
        made->image = made->gameObject()->template AddComponent<eng::Image>();
        made->onSprite = eng::Sprite::Create("on");
        made->offSprite = eng::Sprite::Create("off");
        // Every switch made here reports into the same list, so a test with two switches sees
        // their events mixed in call order.
        made->AddListener([this](bool toggled, bool on) { heard.emplace_back(toggled, on); });
        return made;
    }
    // True if the effect is active or if the console warns that it was not played. Either one
    // proves that the effect was requested, so the check does not depend on the sound data being
    // present.
    bool Played(std::int32_t id) {
        return game::SoundEntry::FindActive(game::SoundEntry::MakeKey(game::SoundKind::Effect, id)) !=
                   nullptr ||
               console().Count(eng::LogType::Warning,
                               "sound effect " + std::to_string(id) + " was not played") > 0;
    }
    game::SwitchToggle* toggle = nullptr;
    std::vector<std::pair<bool, bool>> heard;
};

TEST_F(SwitchToggleTest, ALockedSwitchRefusesWithTheRefusalSoundAndAFreeOneToggles) {
    toggle->Set(true);
    EXPECT_TRUE(toggle->IsOn());
    toggle->lockKey = "locked_by_story";
    toggle->Press();
    EXPECT_TRUE(Played(game::CommonSe::Cursor));
    EXPECT_TRUE(toggle->IsOn());
    toggle->lockKey = game::SwitchToggle::kFreeKey;
    toggle->Press();
    EXPECT_FALSE(toggle->IsOn());
    // Set reports false as its first value and a press reports true. The refused press in between
    // adds no entry, so listeners hear nothing of it.
    EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
}

TEST_F(SwitchToggleTest, ThePointerSwitchOpensOrClosesThePointerAndAlwaysPlaysTheToggleSound) {
    auto* pointerSwitch = MakeSwitch<game::PointerSwitchToggle>("PointerSwitch");
    pointerSwitch->pointer = eng::GameObject::CreateUI("Pointer")->AddComponent<TouchPointer>();
    pointerSwitch->pointer->Initialize();
    pointerSwitch->Set(true);
    EXPECT_FALSE(pointerSwitch->pointer->gameObject()->activeSelf());  // on hides the pointer at once
    pointerSwitch->Set(false);
    EXPECT_TRUE(pointerSwitch->pointer->gameObject()->activeSelf());
    // Set(false) goes through the pointer's opening state, whereas Set(true) above hid it at once.
    // Toggling on, below, takes the gradual way out and leaves the pointer in state 4.
    EXPECT_EQ(pointerSwitch->pointer->CurrentState(), 1);
    pointerSwitch->Toggle(true);  // off → on: the pointer closes; silent is ignored for the sound
    EXPECT_EQ(pointerSwitch->pointer->CurrentState(), 4);
    EXPECT_TRUE(pointerSwitch->IsOn());
    EXPECT_TRUE(Played(game::CommonSe::Confirm));
}

}  // namespace
