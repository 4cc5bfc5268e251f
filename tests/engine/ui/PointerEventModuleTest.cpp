/*
 * Checks how presses and releases become down, up and click events, and which component receives
 * them. Each part has a handler on one object and its graphic on a child, so the module has to hit
 * the graphic and climb to the handler. The handlers write to one shared log, whose order and
 * pointer ids the tests compare. Most tests call Press and Release directly; one plays an input
 * script to cover the way from touches and mouse buttons to the same events.
 */
#include "engine/ui/PointerEventModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using Events = std::vector<std::string>;
using Button = eng::PointerEventData::InputButton;

// Records the pointer events it is sent, prefixed with its object's name.
class RecordingHandler : public eng::MonoBehaviour,
                         public eng::IPointerDownHandler,
                         public eng::IPointerUpHandler,
                         public eng::IPointerClickHandler {
public:
    // Must be set before the first event, as Part does, because Note uses it without a null check.
    Events* log = nullptr;
    void OnPointerDown(const eng::PointerEventData& event) override { Note("down", event); }
    void OnPointerUp(const eng::PointerEventData& event) override { Note("up", event); }
    void OnPointerClick(const eng::PointerEventData& event) override { Note("click", event); }
    std::string TypeName() const override { return "RecordingHandler"; }

private:
    void Note(const char* what, const eng::PointerEventData& event) {
        // An entry reads like "Left down -1", with the pointer id last.
        log->push_back(gameObject()->name() + " " + what + " " + std::to_string(event.pointerId));
    }
};

class PointerEventModuleTest : public EngineTest {
protected:
    PointerEventModuleTest() {
        module = eng::GameObject::Create("EventSystem")->AddComponent<eng::PointerEventModule>();
    }

    // A 100 x 40 part centred on (x, y): a handler on the part, the graphic on a child of it (as a label
    // lies on its button).
    RecordingHandler* Part(const char* name, float x, float y, eng::GameObject* parent = nullptr) {
        eng::GameObject* part = eng::GameObject::CreateUI(name);
        if (parent != nullptr)
            part->transform()->SetParent(parent->transform(), false);
        // Set after the parent, so that (x, y) is a place on the screen for nested parts as well.
        part->transform()->set_position({x, y, 0.0f});
        auto* handler = part->AddComponent<RecordingHandler>();
        handler->log = &events;
        eng::GameObject* face = eng::GameObject::CreateUI(std::string(name) + "Face");
        face->transform()->SetParent(part->transform(), false);
        dynamic_cast<eng::RectTransform*>(face->transform())->set_sizeDelta({100.0f, 40.0f});
        face->AddComponent<eng::Image>();
        return handler;
    }
    // Merging adds the parsed lines to the input already scheduled.
    void Play(const char* script) { eng::InputScript::Current().Merge(eng::InputScript::Parse(script)); }

    eng::PointerEventModule* module = nullptr;
    Events events;
};

TEST_F(PointerEventModuleTest, APressAndReleaseOnOnePartSendDownUpAndClickToItsNearestHandler) {
    Part("Left", 100.0f, 100.0f);
    Part("Right", 300.0f, 100.0f);
    module->Press(-1, Button::Left, {120.0f, 110.0f});
    EXPECT_TRUE(module->IsHeld(-1));
    // The pointer has moved since the press, but Left covers x 50 to 150 and y 80 to 120, so both
    // points lie on it and the click still counts.
    module->Release(-1, Button::Left, {90.0f, 95.0f});
    EXPECT_FALSE(module->IsHeld(-1));
    EXPECT_EQ(events, (Events{"Left down -1", "Left up -1", "Left click -1"}));
}

TEST_F(PointerEventModuleTest, OnlyAReleaseOverThePressedPartClicksIt) {
    Part("Left", 100.0f, 100.0f);
    Part("Right", 300.0f, 100.0f);
    struct Case {
        const char* name;
        eng::Vector2 release;
        Events expected;
    };
    // The up event goes to the pressed part wherever the pointer is let go; only the click depends
    // on the place of release.
    const Case cases[] = {
        {"over another part", {300.0f, 100.0f}, {"Left down 3", "Left up 3"}},
        {"over nothing", {200.0f, 300.0f}, {"Left down 3", "Left up 3"}},
        {"back over the part", {100.0f, 100.0f}, {"Left down 3", "Left up 3", "Left click 3"}},
    };
    for (const Case& c : cases) {
        events.clear();
        // The same pointer id can be pressed again in each case because the release before it
        // ended the hold.
        module->Press(3, Button::Left, {100.0f, 100.0f});
        module->Release(3, Button::Left, c.release);
        EXPECT_EQ(events, c.expected) << c.name;
    }
    events.clear();
    module->Press(3, Button::Left, {200.0f, 300.0f});
    module->Release(3, Button::Left, {100.0f, 100.0f});
    EXPECT_TRUE(events.empty()) << "a press over nothing clicks nothing where it is let go";
}

TEST_F(PointerEventModuleTest, TheGraphicOnTopDecidesAndADisabledHandlerPassesTheEventToItsParent) {
    RecordingHandler* panel = Part("Panel", 100.0f, 100.0f);
    // Panel's face is already its first child when Row is added, so Row's face comes later in the
    // order and lies on top, although both cover the same area.
    RecordingHandler* row = Part("Row", 100.0f, 100.0f, panel->gameObject());
    module->Press(-1, Button::Left, {100.0f, 100.0f});
    module->Release(-1, Button::Left, {100.0f, 100.0f});
    EXPECT_EQ(events, (Events{"Row down -1", "Row up -1", "Row click -1"}))
        << "the row is drawn after its panel";

    events.clear();
    // Row's face is still the graphic that is hit; only the search for a handler goes past the
    // disabled one up to Panel.
    row->set_enabled(false);
    module->Press(-1, Button::Left, {100.0f, 100.0f});
    module->Release(-1, Button::Left, {100.0f, 100.0f});
    EXPECT_EQ(events, (Events{"Panel down -1", "Panel up -1", "Panel click -1"}));
}

TEST_F(PointerEventModuleTest, ScriptedTouchesAndMouseButtonsReachTheParts) {
    Part("Left", 100.0f, 100.0f);
    Part("Right", 300.0f, 100.0f);
    // Finger 2 taps the right part on frames 2..3 (ended on 4); the mouse clicks the left part on frame 6.
    Play(
        "touch 2 300 100 2 4\n"
        "mouse 100 100 5\n"
        "tap Mouse0 6\n"
        "tap Mouse1 8\n");
    // Stops on the frame that ends the touch, before the mouse does anything.
    Frames(4);
    EXPECT_EQ(events, (Events{"Right down 2", "Right up 2", "Right click 2"}));
    events.clear();
    // Runs up to frame 9, which takes in both taps. The pointer id tells the source: the finger's
    // number for a touch, -1 for the left mouse button and -2 for the right.
    Frames(5);
    EXPECT_EQ(events, (Events{"Left down -1", "Left up -1", "Left click -1", "Left down -2", "Left up -2",
                              "Left click -2"}));
}

TEST_F(PointerEventModuleTest, AButtonTakesLeftClicksOnly) {
    eng::GameObject* object = eng::GameObject::CreateUI("Ok");
    dynamic_cast<eng::RectTransform*>(object->transform())->set_sizeDelta({100.0f, 40.0f});
    object->AddComponent<eng::Image>();
    auto* button = object->AddComponent<eng::Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    // All three buttons press and release on the part, which lies at the origin, so the single
    // click counted comes from the left one; the button itself has to ignore the others.
    for (const Button which : {Button::Right, Button::Middle, Button::Left}) {
        module->Press(-1, which, {0.0f, 0.0f});
        module->Release(-1, which, {0.0f, 0.0f});
    }
    EXPECT_EQ(clicks, 1);
}

}  // namespace
