/*
 * Tests the store of bindings on its own, without an input manager in front of it. Bindings are
 * set per kind (0 keyboard, 1 pad, 2 mouse) and action name, scripted input is run for a frame,
 * and the store is asked whether the action went down, is held or went up. A query that finds
 * input also records its device in recentDevice, and that value lasts until another query finds
 * something, so the order of queries within a test matters.
 */
#include "game/system/input/KeyInputSource.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/json/JsonMapping.h"
#include "game/system/input/NamedInputSource.h"
#include "support/EngineTest.h"

namespace {

using eng::KeyCode;
using game::KeyBinding;
using game::KeyInputSource;
using game::MakeBindingList;

constexpr int SourceKey(KeyCode k) {
    return static_cast<int>(k);
}

class KeyInputSourceTest : public EngineTest {
protected:
    // Runs the frame of the press itself, so IsDown can be asked straight after the call. The
    // release falls on the following frame.
    void Press(KeyCode key) {
        eng::InputScript::Current().Tap(key, Next());
        Frames(1);
    }
    // Input has to be scheduled for a frame that has not run yet, and the earliest is the one
    // after the current count.
    static std::int64_t Next() { return eng::Time::frameCount() + 1; }

    KeyInputSource source;
};

TEST_F(KeyInputSourceTest, StoreQueriesAnswerByKindAndRecordTheDevice) {
    // UpArrow carries device 5 so that the recorded device tells which of the two bindings was
    // found last.
    source.SetBindings(
        0, "Up",
        MakeBindingList({KeyBinding(SourceKey(KeyCode::W), 0), KeyBinding(SourceKey(KeyCode::UpArrow), 5)}));
    EXPECT_FALSE(source.IsHeld(0, "Up", false));
    EXPECT_EQ(source.recentDevice, 0) << "nothing found, nothing recorded";

    // With Next() as n, both keys are down on frames n to n + 2. The press is asked on n, the hold
    // on n + 1 and the release on n + 3, after the two-frame step.
    eng::InputScript::Current().Hold(KeyCode::W, Next(), Next() + 3);
    eng::InputScript::Current().Hold(KeyCode::UpArrow, Next(), Next() + 3);
    Frames(1);
    EXPECT_TRUE(source.IsDown(0, "Up", false));
    EXPECT_EQ(source.recentDevice, 5)
        << "every binding is asked; the later one in the list records its device";
    Frames(1);
    EXPECT_FALSE(source.IsDown(0, "Up", false));
    EXPECT_TRUE(source.IsHeld(0, "Up", false));
    Frames(2);
    EXPECT_TRUE(source.IsUp(0, "Up", false));

    // Unknown kinds, actions and a pad query without a pad configuration answer false.
    EXPECT_FALSE(source.Query(5, "Up", KeyInputSource::kQueryHeld, false));
    EXPECT_FALSE(source.IsHeld(2, "Up", false));
    EXPECT_FALSE(source.IsHeld(1, "Up", false));
    EXPECT_FALSE(source.Query(0, "Up", 7, false));
    // Queries on kind 1 answer false, but asking whether it has a binding throws, because the pad
    // keeps no binding list here.
    EXPECT_THROW(source.HasBinding(1, "Up"), eng::KeyNotFoundException);
}

TEST_F(KeyInputSourceTest, ALeftClickConfirmsOnlyWhenTheCallerAllowsIt) {
    // 323 is the left mouse button and 324 the right one. Option1 shares the left button with
    // Decide to show that the click itself is detected.
    source.SetBindings(2, "Decide", MakeBindingList({KeyBinding(323, 2)}));
    source.SetBindings(2, "Cancel", MakeBindingList({KeyBinding(324, 2)}));
    source.SetBindings(2, "Option1", MakeBindingList({KeyBinding(323, 2)}));

    Press(KeyCode::Mouse0);
    EXPECT_FALSE(source.IsDown(2, "Decide", false));
    EXPECT_EQ(source.recentDevice, 0);
    EXPECT_TRUE(source.IsDown(2, "Option1", false)) << "the rule is the confirm action's alone";
    EXPECT_TRUE(source.IsDown(2, "Decide", true));
    EXPECT_EQ(source.recentDevice, 2);

    // A binding ahead of the mouse button still answers; the walk stops at the mouse button.
    source.SetBindings(2, "Decide",
                       MakeBindingList({KeyBinding(SourceKey(KeyCode::Return), 0), KeyBinding(323, 2),
                                        KeyBinding(SourceKey(KeyCode::K), 0)}));
    Press(KeyCode::Return);
    EXPECT_TRUE(source.IsDown(2, "Decide", false));
    // K comes after the mouse button in the list, so the walk reaches it only when the click is
    // allowed. Return comes before it and needs no allowance.
    Press(KeyCode::K);
    EXPECT_FALSE(source.IsDown(2, "Decide", false));
    EXPECT_TRUE(source.IsDown(2, "Decide", true));
}

// The caller's allowance matters only when something at or past the first mouse button is down: the
// answer and the device are the same either way otherwise, so a caller can skip working it out.
TEST_F(KeyInputSourceTest, TheAllowanceMattersOnlyWhenTheWalkPastTheMouseButtonFindsInput) {
    source.SetBindings(2, "Decide",
                       MakeBindingList({KeyBinding(SourceKey(KeyCode::Return), 0), KeyBinding(323, 2),
                                        KeyBinding(SourceKey(KeyCode::K), 0)}));
    source.SetBindings(2, "Option1", MakeBindingList({KeyBinding(323, 2)}));
    struct Case {
        KeyCode pressed;
        bool depends;
    };
    // The list is Return, left button, K. Return lies ahead of the button and X is not bound, so
    // the allowance changes nothing for them. The left button and K lie at or past it, so for them
    // it decides the answer.
    for (const Case& c : {Case{KeyCode::Return, false}, Case{KeyCode::Mouse0, true}, Case{KeyCode::K, true},
                          Case{KeyCode::X, false}}) {
        Press(c.pressed);
        EXPECT_EQ(source.DependsOnMouseClick(2, "Decide", KeyInputSource::kQueryDown), c.depends)
            << static_cast<int>(c.pressed);
        const int device = source.recentDevice;
        if (!c.depends) {
            const bool allowed = source.IsDown(2, "Decide", true);
            const int allowedDevice = source.recentDevice;
            // Puts the device back to what it was before the first query. Otherwise a second query
            // that records nothing would pass with the value left by the first.
            source.recentDevice = device;
            EXPECT_EQ(source.IsDown(2, "Decide", false), allowed);
            EXPECT_EQ(source.recentDevice, allowedDevice);
        }
    }
    // The left button is down for all three checks, so the answers are false because of the
    // action, the kind or the missing entry and not for lack of input.
    Press(KeyCode::Mouse0);
    EXPECT_FALSE(source.DependsOnMouseClick(2, "Option1", KeyInputSource::kQueryDown)) << "not the confirm";
    EXPECT_FALSE(source.DependsOnMouseClick(1, "Decide", KeyInputSource::kQueryDown)) << "the pad";
    EXPECT_FALSE(source.DependsOnMouseClick(2, "Cancel", KeyInputSource::kQueryDown)) << "no entry";
}

TEST_F(KeyInputSourceTest, VirtualBindingsAskTheNamedSourceAndReportThePad) {
    // The binding is stored under kind 2 and its own device is 2 as well, so the 1 expected
    // further down cannot come from either of them.
    source.SetBindings(2, "PageUp", MakeBindingList({game::VirtualBinding("TriggerLeft", 0, 2)}));
    Frames(1);
    EXPECT_FALSE(source.IsDown(2, "PageUp", false)) << "no named source: the binding is skipped";

    auto* named = eng::GameObject::Create("Named")->AddComponent<game::NamedInputSource>();
    named->Register("TriggerLeft");
    // A fed value counts at once: the query below finds it without another frame.
    named->Feed("TriggerLeft", 0.9f);
    EXPECT_TRUE(source.IsDown(2, "PageUp", false));
    EXPECT_EQ(source.recentDevice, 1) << "whatever the binding's own device";
    EXPECT_FALSE(source.IsDown(2, "PageDown", false));
}

TEST_F(KeyInputSourceTest, BindingListsAreStoredAsGivenAndListedKindByKind) {
    auto list = MakeBindingList({KeyBinding(SourceKey(KeyCode::Q), 0)});
    EXPECT_TRUE(source.SetBindings(0, "Option2", list));
    EXPECT_TRUE(source.SetBindings(2, "Option2", MakeBindingList({KeyBinding(325, 2)})));
    EXPECT_FALSE(source.SetBindings(0, "Option2", MakeBindingList())) << "an empty list leaves the old one";
    EXPECT_FALSE(source.SetBindings(0, "Option2", nullptr));
    EXPECT_FALSE(source.SetBindings(0, "", MakeBindingList({KeyBinding(1, 0)})));
    // An empty or null list is refused with false, but kind 1 throws, because the store has no
    // list of its own for the pad.
    EXPECT_THROW(source.SetBindings(1, "Option2", list), eng::KeyNotFoundException);

    list->push_back(KeyBinding(SourceKey(KeyCode::E), 0));  // the store holds the list itself
    const auto bindings = source.GetBindings("Option2");
    // Two keyboard bindings, the second added through the caller's own pointer, and one mouse
    // binding make three. The refused calls above have replaced nothing.
    ASSERT_EQ(bindings.size(), 3u);
    EXPECT_EQ(bindings[0].name, "Q");
    EXPECT_EQ(bindings[1].name, "E");
    EXPECT_EQ(bindings[2].name, "Mouse2");
    EXPECT_TRUE(source.HasBinding(0, "Option2"));
    // The dump writes one block per kind, so an action bound on both keyboard and mouse appears
    // twice.
    EXPECT_EQ(source.Dump(),
              "action: Option2\n  binding: Q\n  binding: E\naction: Option2\n  binding: Mouse2\n");

    // The options file's form of a binding.
    EXPECT_EQ(eng::Json::ToJson(bindings[0]),
              R"({"type":1,"device":0,"name":"Q","sourceName":"","keyCode":113,"value":0})");
    // A virtual binding has type 2 and no key code, and its name is written as the source name
    // too. The text is compared exactly, so the order of the fields matters as well.
    EXPECT_EQ(
        eng::Json::ToJson(game::InputBinding(game::VirtualBinding("TriggerLeft", 1, 2))),
        R"({"type":2,"device":2,"name":"TriggerLeft","sourceName":"TriggerLeft","keyCode":0,"value":1})");

    // Clearing the pad kind is accepted, unlike setting or looking up its bindings. Clearing kind
    // 0 must leave the mouse binding alone.
    source.ClearKind(1);
    source.ClearKind(0);
    EXPECT_FALSE(source.HasBinding(0, "Option2"));
    EXPECT_TRUE(source.HasBinding(2, "Option2"));
}

}  // namespace
