/*
 * Tests three overlays, for captions, text sequences and parameters, together with the two facades
 * that scripts use to reach them. An overlay adopts a panel object, shows it, hands it its values,
 * starts it, and later stops and hides it. The panels here are stubs that log each call and keep a
 * small state number, so a test can compare the order of calls and move a panel on by hand. The
 * facades find the fixture's overlays by themselves, so the tests never pass one in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/CaptionPresenter.h"
#include "game/ui/managers/ICaptionPanel.h"
#include "game/ui/managers/IParameterPanel.h"
#include "game/ui/managers/ISequencePanel.h"
#include "game/ui/managers/ParameterPanelOverlay.h"
#include "game/ui/managers/PopupTextFacade.h"
#include "game/ui/managers/TextPanelOverlay.h"
#include "game/ui/managers/TextSequenceOverlay.h"
#include "support/EngineTest.h"

namespace {

using Calls = std::vector<std::string>;

// A stand-in panel: busy from Start until Complete, done after it; it records the calls it is given.
template <class Interface>
class StubPanel : public eng::MonoBehaviour, public Interface {
public:
    Calls calls;
    // 0 is idle, 1 to 3 are busy and 4 is done. The stub doesn't move on with time: Start brings
    // it to 1, and further states come from the test or from a request.
    int state = 0;

    void Initialize() override { calls.push_back("init"); }
    void Stop() override {
        calls.push_back("stop");
        state = 0;
    }
    void Start() override {
        calls.push_back("start");
        // Starts only from idle or done. A Start during a run is still logged but leaves the state
        // alone, so a paused panel isn't thrown back to 1.
        if (state == 0 || state == 4)
            state = 1;
    }
    bool IsBusy() const override { return state >= 1 && state <= 3; }
    bool IsDone() const override { return state == 4; }
    void Tick() override { calls.push_back("tick"); }
    // Not part of the interface: the test calls it to end a run that a real panel would end in its
    // own time.
    void Complete() { state = 4; }
};

class StubCaption : public StubPanel<game::ICaptionPanel> {
public:
    Parameters given;
    void SetParameters(const Parameters& parameters) override {
        calls.push_back("set");
        given = parameters;
    }
};

class StubSequence : public StubPanel<game::ISequencePanel> {
public:
    std::vector<std::string> texts;
    // Keeps only the lines; the colour and the timings are not examined by these tests.
    void SetParameters(const std::vector<std::string>& lines, std::int32_t, float, float, float) override {
        calls.push_back("set");
        texts = lines;
    }
};

class StubParameters : public StubPanel<game::IParameterPanel> {
public:
    float value = 0.0f;
    void SetParameters(std::int32_t, const std::string& text, std::int32_t, std::int32_t, std::int32_t,
                       const eng::Color&) override {
        // The text goes into the log entry, so one comparison checks both the order of the calls
        // and the text passed.
        calls.push_back("set " + text);
    }
    void SetValue(float v) override {
        calls.push_back("value");
        value = v;
    }
    // The panel's own rule for the state requests: only from holding (2), or from paused (3) to resume.
    void Finish() override {
        if (state == 2)
            state = 4;
    }
    void Pause() override {
        if (state == 2)
            state = 3;
    }
    void Resume() override {
        if (state == 3)
            state = 2;
    }
};

template <class Stub>
Stub* MakeStub(const char* name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    // Starts out inactive, so a panel found active later must have been shown by its overlay.
    object->SetActive(false);
    return object->AddComponent<Stub>();
}

// Puts the three overlays on one object, without panels. A test that needs a panel adopts a stub;
// the others see how an overlay behaves with none.
class TextOverlaysTest : public EngineTest {
protected:
    TextOverlaysTest() {
        eng::GameObject* managers = eng::GameObject::CreateUI("UiManagers");
        caption = managers->AddComponent<game::TextPanelOverlay>();
        sequence = managers->AddComponent<game::TextSequenceOverlay>();
        parameters = managers->AddComponent<game::ParameterPanelOverlay>();
    }
    game::TextPanelOverlay* caption = nullptr;
    game::TextSequenceOverlay* sequence = nullptr;
    game::ParameterPanelOverlay* parameters = nullptr;
};

TEST_F(TextOverlaysTest, ThePopupTextFacadeGivesYBeforeXAndIgnoresAShowWhileACaptionShows) {
    caption->gameObject()->AddComponent<game::MessageTable>();
    auto* panel = MakeStub<StubCaption>("Caption");
    caption->Adopt(panel->gameObject());
    game::PopupTextFacade& popup = game::PopupTextFacade::Instance();
    // The facade takes the colour before the size, the reverse of the overlay's own Show. The
    // values 3 and 7 differ, so arguments passed on in the wrong order would fail the checks
    // below.
    popup.Show("caption.first", 3, 7, 0.5f, 0.25f, 2.0f, false, 1.0f, 2.0f);
    EXPECT_EQ(panel->given.fontSize, 7);
    EXPECT_EQ(panel->given.packedColor, 3);
    EXPECT_EQ(panel->given.x, 1.0f);
    EXPECT_TRUE(popup.IsShowing());
    // Both the key and the numbers differ from the first call, so a change to either the facade's
    // record or the panel would be noticed.
    popup.Show("caption.second", 5, 5, 0, 0, 0, false, 0, 0);
    EXPECT_EQ(popup.Key(), "caption.first") << "ignored while showing";
    EXPECT_EQ(panel->given.fontSize, 7);
    panel->Complete();
    EXPECT_TRUE(game::PopupTextFacade::IsFinished());
    // Closing clears the key as well as hiding the caption, so the facade is ready for the next
    // Show.
    popup.Close();
    EXPECT_EQ(popup.Key(), "");
    EXPECT_FALSE(popup.IsShowing());
}

TEST_F(TextOverlaysTest, WithoutTheirPanelsTheOverlaysIgnoreEveryCall) {
    caption->Show("hi", 30, -1, 0.5f, 0.5f, 1.0f, false, 0.0f, 0.0f);
    parameters->Show(1, "hp", 0.5f, 1, 2, 3, eng::Color{});
    parameters->SetValue(2.0f);
    parameters->Pause();
    parameters->Resume();
    parameters->Finish();
    caption->Hide();
    parameters->Hide();
    caption->Tick();
    parameters->Tick();
    // With no panel an overlay is neither busy nor done, so code that waits for "not busy" goes
    // on, while code that waits for "done" would not.
    EXPECT_FALSE(caption->IsBusy() || caption->IsDone() || parameters->IsBusy() || parameters->IsDone());

    // Play loads the panel first; a game whose name table names none shows nothing and the wait ends.
    sequence->Play({"a"}, -1, 1.0f, 1.0f, 1.0f);
    // Gives the load time to come back empty. The sequence still counts as started, and IsLoading
    // must turn false or a script would wait forever.
    Frames(2);
    EXPECT_TRUE(sequence->sequenceStarted());
    EXPECT_FALSE(sequence->IsLoading());
    EXPECT_EQ(sequence->view(), nullptr);
}

TEST_F(TextOverlaysTest, ShowShowsTheViewHandsItTheValuesAndStartsItAndHideStopsAndHidesIt) {
    auto* panel = MakeStub<StubCaption>("Caption");
    caption->Adopt(panel->gameObject());
    caption->Show("Dawn breaks", 32, 0x112233, 0.5f, 0.25f, 2.0f, true, 10.0f, -4.0f);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // The values must reach the panel before Start, or it would begin its run with old ones.
    EXPECT_EQ(panel->calls, (Calls{"init", "set", "start"}));
    EXPECT_EQ(panel->given.text, "Dawn breaks");
    EXPECT_EQ(panel->given.fontSize, 32);
    EXPECT_EQ(panel->given.packedColor, 0x112233);
    EXPECT_EQ(panel->given.holdSeconds, 2.0f);
    EXPECT_TRUE(panel->given.wideLayout);
    EXPECT_EQ(panel->given.y, -4.0f);
    EXPECT_TRUE(caption->IsBusy());
    caption->Tick();
    panel->Complete();
    EXPECT_TRUE(caption->IsDone());
    caption->Hide();
    EXPECT_EQ(panel->calls.back(), "stop");
    // Stop puts the state back to 0, so the next Show can start the panel again.
    EXPECT_EQ(panel->state, 0);
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    auto* panelB = MakeStub<StubParameters>("Parameters");
    parameters->Adopt(panelB->gameObject());
    parameters->Show(3, "Attack", 0.75f, 1, 2, 3, eng::Color{});
    // The parameter panel gets its number through a separate SetValue, and this too comes before
    // the start. Later calls change the number without starting the panel again.
    EXPECT_EQ(panelB->calls, (Calls{"init", "set Attack", "value", "start"}));
    EXPECT_EQ(panelB->value, 0.75f);
    parameters->SetValue(0.5f);
    EXPECT_EQ(panelB->value, 0.5f);
}

TEST_F(TextOverlaysTest, TheParameterPanelsStateRequestsReachThePanel) {
    auto* panel = MakeStub<StubParameters>("Parameters");
    parameters->Adopt(panel->gameObject());
    parameters->Show(3, "Attack", 0.75f, 1, 2, 3, eng::Color{});
    parameters->Finish();
    EXPECT_EQ(panel->state, 1) << "fading in: the panel ignores the request";
    // Set by hand, because the stub never leaves state 1 by itself and both Pause and Finish work
    // only from 2.
    panel->state = 2;
    parameters->Pause();
    EXPECT_EQ(panel->state, 3);
    EXPECT_TRUE(parameters->IsBusy()) << "a paused panel is still busy";
    // The overlay passes the request on without judging it; the panel refuses it in state 3. Only
    // after Resume has brought it back to 2 does the same call lead to 4.
    parameters->Finish();
    EXPECT_EQ(panel->state, 3) << "paused: finish waits for the resume";
    parameters->Resume();
    EXPECT_EQ(panel->state, 2);
    parameters->Finish();
    EXPECT_TRUE(parameters->IsDone());
    EXPECT_FALSE(parameters->IsBusy());
}

TEST_F(TextOverlaysTest, CaptionsPlayTheKeysTextsAndAreIgnoredWhileASequenceRuns) {
    auto* panel = MakeStub<StubSequence>("Sequence");
    sequence->Adopt(panel->gameObject());
    game::CaptionPresenter& presenter = game::CaptionPresenter::Instance();
    presenter.ShowCaptions({"first.key", "second.key"}, -1, 1.0f, 1.0f, 2.0f);
    EXPECT_TRUE(sequence->sequenceStarted());
    EXPECT_TRUE(presenter.IsBusy());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->texts, (std::vector<std::string>{"first.key", "second.key"}))
        << "without message tables a key stands for itself";

    // One text against the two already playing: a size that stays at 2 shows that the running
    // sequence was not replaced.
    presenter.ShowCaptions({"third.key"}, -1, 1.0f, 1.0f, 2.0f);
    EXPECT_EQ(panel->texts.size(), 2u) << "ignored while the sequence runs";
    panel->Complete();
    EXPECT_TRUE(presenter.IsFinished());
    // Done counts as free: the state is 4 now, so the same request that was ignored before goes
    // through and replaces the texts.
    presenter.ShowCaptions({"third.key"}, -1, 1.0f, 1.0f, 2.0f);
    EXPECT_EQ(panel->texts, std::vector<std::string>{"third.key"});

    // Close also resets the started flag, which had stayed set while the sequence was shown, and
    // hides the panel although its second run had not completed.
    presenter.Close();
    EXPECT_FALSE(sequence->sequenceStarted());
    EXPECT_FALSE(presenter.IsBusy());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
