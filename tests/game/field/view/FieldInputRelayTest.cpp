/*
 * Feeds scripted keys, clicks and direct pointer calls to a field input relay and compares, in
 * order, the calls a recording listener receives. The script sets key states for coming frames,
 * the fixture's step lets one frame pass, and the relay's update then turns those states into
 * listener calls that end with the frame call. One test swaps the key states for answers it sets
 * itself. Others cover what disabling, a refusing listener and the user interface do to the
 * forwarding.
 */
#include "game/field/view/FieldInputRelay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputFixture.h"

namespace {

using eng::KeyCode;
using game::FieldInputRelay;
using game::InputAction;

// Records every call as a short line ("move 1,0", "down 0", "frame").
class RecordingListener : public game::IFieldInputListener {
public:
    void OnMove(const eng::Vector2& d) override {
        calls.push_back("move " + std::to_string(static_cast<int>(d.x)) + "," +
                        std::to_string(static_cast<int>(d.y)));
    }
    void OnButtonDown(int b) override { calls.push_back("down " + std::to_string(b)); }
    void OnButtonUp(int b) override { calls.push_back("up " + std::to_string(b)); }
    void OnButtonHeld(int b) override { calls.push_back("held " + std::to_string(b)); }
    void OnInputFrame() override { calls.push_back("frame"); }
    bool IsAcceptingInput() const override { return accepting; }

    std::vector<std::string> calls;
    bool accepting = true;
};

class FieldInputRelayTest : public InputFixture {
protected:
    FieldInputRelayTest() {
        relay = eng::GameObject::Create("Relay")->AddComponent<FieldInputRelay>();
        relay->AddListener(&listener);
        relay->SetEnabled(true);
    }
    // One frame, then the relay's step.
    std::vector<std::string> Step() {
        // The frame comes first so that the scripted key states are current when the relay reads
        // them. Calls heard during the frame are cleared, which leaves just those of this one
        // update.
        Frames(1);
        listener.calls.clear();
        relay->UpdateInput();
        return listener.calls;
    }

    FieldInputRelay* relay = nullptr;
    RecordingListener listener;
};

using Calls = std::vector<std::string>;

TEST_F(FieldInputRelayTest, DirectionsCombineAndOppositesCancel) {
    const struct {
        std::vector<KeyCode> keys;
        const char* expected;  // null: no OnMove
    } cases[] = {
        {{KeyCode::A}, "move -1,0"},
        {{KeyCode::W, KeyCode::D}, "move 1,1"},
        {{KeyCode::S}, "move 0,-1"},
        {{KeyCode::A, KeyCode::D}, nullptr},
        {{KeyCode::A, KeyCode::D, KeyCode::W}, "move 0,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected == nullptr ? "none" : c.expected);
        for (KeyCode key : c.keys)
            script->SetKey(key, true);
        const Calls calls = Step();
        // The calls are copied before the keys go up, and two frames pass, so the next case starts
        // with no key down. Otherwise A from the first case would cancel the D of the second.
        for (KeyCode key : c.keys)
            script->SetKey(key, false);
        Frames(2);
        ASSERT_FALSE(calls.empty());
        // rfind with position 0 matches at the start alone, so the result is 0 exactly when the
        // line begins with "move". With A and D down the sum is 0, and the first line must be
        // something else.
        if (c.expected == nullptr)
            EXPECT_NE(calls.front().rfind("move", 0), 0u) << calls.front();
        else
            EXPECT_EQ(calls.front(), c.expected);
        EXPECT_EQ(calls.back(), "frame");
    }
}

TEST_F(FieldInputRelayTest, AButtonGoesDownThenHeldThenUp) {
    // The end frame is not part of the hold: down falls in Next(), held in Next() + 1 and up in
    // Next() + 2.
    script->Hold(KeyCode::Backspace, Next(), Next() + 2);  // action 1 for two frames
    EXPECT_EQ(Step(), (Calls{"down 1", "frame"}));
    EXPECT_EQ(Step(), (Calls{"held 1", "frame"}));
    EXPECT_EQ(Step(), (Calls{"up 1", "frame"}));
    EXPECT_EQ(Step(), (Calls{"frame"}));
}

TEST_F(FieldInputRelayTest, ButtonsAreNumberedApartFromTheirActions) {
    // Action 9 is button 2, action 8 button 3, action 10 button 6.
    const struct {
        KeyCode key;
        const char* expected;
    } cases[] = {{KeyCode::Alpha3, "down 2"}, {KeyCode::Alpha2, "down 3"}, {KeyCode::Z, "down 6"}};
    for (const auto& c : cases) {
        script->Tap(c.key, Next());
        EXPECT_EQ(Step(), (Calls{c.expected, "frame"}));
        // This frame lets the tap's release pass; otherwise the next case would also hear "up 2"
        // from the one before.
        Frames(1);
    }
}

// A relay whose answers per action the test sets, to show which transition wins.
class AnsweringRelay : public FieldInputRelay {
public:
    // Answers for action 0 alone, so the other buttons stay silent, and keeps the enabled check
    // because these overrides replace the base class's answers.
    bool IsPressed(const InputAction* a) const override {
        return IsInputEnabled() && a->Id() == 0 && pressed;
    }
    bool IsHeld(const InputAction* a) const override { return IsInputEnabled() && a->Id() == 0 && held; }
    bool IsReleased(const InputAction* a) const override {
        return IsInputEnabled() && a->Id() == 0 && released;
    }
    bool pressed = false;
    bool held = false;
    bool released = false;
};

TEST_F(FieldInputRelayTest, OneTransitionPerButtonAndFramePressFirst) {
    auto* answering = eng::GameObject::Create("Answering")->AddComponent<AnsweringRelay>();
    RecordingListener l;
    answering->AddListener(&l);
    answering->SetEnabled(true);
    // Press wins over held and held over released: all three set gives "down 0", held and released
    // together "held 0".
    const struct {
        bool pressed, held, released;
        Calls expected;
    } cases[] = {
        {true, false, true, {"down 0", "frame"}},  // pressed and released within the frame: down only
        {true, true, true, {"down 0", "frame"}},  {false, true, true, {"held 0", "frame"}},
        {false, false, true, {"up 0", "frame"}},  {false, false, false, {"frame"}},
    };
    for (const auto& c : cases) {
        answering->pressed = c.pressed;
        answering->held = c.held;
        answering->released = c.released;
        l.calls.clear();
        answering->UpdateInput();
        EXPECT_EQ(l.calls, c.expected) << c.pressed << c.held << c.released;
    }
}

TEST_F(FieldInputRelayTest, ATapIsDownInItsFrameAndUpInTheNext) {
    script->Tap(KeyCode::Return, Next());
    EXPECT_EQ(Step(), (Calls{"down 0", "frame"}));
    EXPECT_EQ(Step(), (Calls{"up 0", "frame"}));
    EXPECT_EQ(Step(), (Calls{"frame"}));
}

TEST_F(FieldInputRelayTest, AClickConfirmsOnlyAwayFromTheUserInterface) {
    eng::EventSystem::SetPointerOverOverride(true);
    script->Tap(KeyCode::Mouse0, Next());
    EXPECT_EQ(Step(), (Calls{"frame"}));
    // The query itself refuses the click, so code that asks the relay directly gets the same
    // answer as the listeners.
    EXPECT_FALSE(relay->IsPressed(&InputAction::Decide));
    Frames(2);

    eng::EventSystem::SetPointerOverOverride(std::nullopt);
    script->Tap(KeyCode::Mouse0, Next());
    EXPECT_EQ(Step(), (Calls{"down 0", "frame"}));
}

TEST_F(FieldInputRelayTest, APointerOverARaycastGraphicIsOverTheUserInterface) {
    auto* button = eng::GameObject::CreateUI("Button")->AddComponent<eng::Image>();
    auto* rect = dynamic_cast<eng::RectTransform*>(button->transform());
    ASSERT_NE(rect, nullptr);
    // The point (220, 110) lies 20 right of and 10 above the position, within the 100 x 40
    // rectangle; (400, 110) is 200 away, more than its full width.
    rect->set_sizeDelta({100.0f, 40.0f});
    rect->set_position({200.0f, 100.0f, 0.0f});
    script->MouseMove({220.0f, 110.0f}, Next());
    Frames(1);
    EXPECT_TRUE(eng::EventSystem::IsPointerOverGameObject());
    // No frame passes between the switch and the query, so the answer is worked out from the
    // graphic's current flag.
    button->set_raycastTarget(false);
    EXPECT_FALSE(eng::EventSystem::IsPointerOverGameObject());
    button->set_raycastTarget(true);
    script->MouseMove({400.0f, 110.0f}, Next());
    Frames(1);
    EXPECT_FALSE(eng::EventSystem::IsPointerOverGameObject());
}

TEST_F(FieldInputRelayTest, DisablingReleasesAHeldCancelOnce) {
    script->SetKey(KeyCode::Backspace, true);
    Frames(2);
    listener.calls.clear();
    // The first call releases the held cancel; the second finds the relay already disabled and
    // must not send "up 1" again.
    relay->SetEnabled(false);
    relay->SetEnabled(false);
    EXPECT_EQ(listener.calls, (Calls{"up 1"}));
    EXPECT_FALSE(relay->IsHeld(&InputAction::Cancel));
    EXPECT_FALSE(relay->IsPressed(&InputAction::Cancel));
    relay->UpdateInput();
    EXPECT_EQ(listener.calls, (Calls{"up 1"})) << "a disabled relay forwards nothing";
}

TEST_F(FieldInputRelayTest, ListenersThatRefuseInputGetNothing) {
    RecordingListener second;
    second.accepting = false;
    // Null is not added: the two listeners counted are the fixture's and the refusing one.
    relay->AddListener(nullptr);
    relay->AddListener(&second);
    EXPECT_EQ(relay->GetListeners().size(), 2u);
    script->SetKey(KeyCode::D, true);
    script->Tap(KeyCode::Return, Next());
    EXPECT_EQ(Step(), (Calls{"move 1,0", "down 0", "frame"}));
    EXPECT_TRUE(second.calls.empty());
}

TEST_F(FieldInputRelayTest, PointerPressMoveAndRelease) {
    relay->OnPointerMove({1.0f, 1.0f, 0.0f});
    EXPECT_EQ(relay->GetPointerPosition(), (eng::Vector3{0.0f, 0.0f, 0.0f})) << "no press yet";
    relay->OnPointerDown({4.0f, 5.0f, 0.0f});
    EXPECT_TRUE(relay->IsPointerDown());
    relay->OnPointerMove({6.0f, 7.0f, 0.0f});
    EXPECT_EQ(relay->GetPointerPosition(), (eng::Vector3{6.0f, 7.0f, 0.0f}));
    relay->SetEnabled(false);
    // The release arrives after disabling and still ends the press, so the pointer cannot stay
    // down for good.
    relay->OnPointerUp({8.0f, 9.0f, 0.0f});
    EXPECT_TRUE(relay->IsPointerReleased()) << "a release is taken while disabled";
    EXPECT_FALSE(relay->IsPointerDown());
    EXPECT_FALSE(relay->IsReleasedOverUi());
    EXPECT_EQ(relay->GetPointerPosition(), (eng::Vector3{8.0f, 9.0f, 0.0f}));
    relay->OnPointerDown({1.0f, 1.0f, 0.0f});
    EXPECT_FALSE(relay->IsPointerDown()) << "a press is ignored while disabled";
}

}  // namespace
