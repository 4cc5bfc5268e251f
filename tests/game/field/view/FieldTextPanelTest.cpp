// The field map view's text panel: the event command's lines play as a text sequence on the UI scene's
// overlay, a request while one plays is kept but not shown, and the field closes the sequence it started once
// it is done or when the field is released; without the overlay the request is kept and one error says why.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/field/view/FieldMapController.h"
#include "game/ui/managers/ISequencePanel.h"
#include "game/ui/managers/TextSequenceOverlay.h"
#include "support/EngineTest.h"

namespace {

using game::FieldMapController;

// A stand-in sequence panel: busy from Start until Complete, done after it.
class StubSequence : public eng::MonoBehaviour, public game::ISequencePanel {
public:
    std::vector<std::string> texts;
    // Both times start at -1, a value the tests never pass, so a field still at -1 shows that
    // SetParameters has not run.
    float fadeIn = -1.0f;
    float hold = -1.0f;
    int starts = 0;
    // 0 is stopped, 1 is set by Start and 4 by Complete. Busy covers 1 to 3 and done is 4 alone,
    // so a stopped panel is neither.
    int state = 0;

    void Initialize() override {}
    void Stop() override { state = 0; }
    void Start() override {
        ++starts;
        state = 1;
    }
    bool IsBusy() const override { return state >= 1 && state <= 3; }
    bool IsDone() const override { return state == 4; }
    // Does nothing, so the sequence never ends by itself; a test decides the moment with Complete.
    void Tick() override {}
    void SetParameters(const std::vector<std::string>& lines, std::int32_t, float fadeInSeconds, float,
                       float holdSeconds) override {
        texts = lines;
        fadeIn = fadeInSeconds;
        hold = holdSeconds;
    }
    void Complete() { state = 4; }
};

class FieldTextPanelTest : public EngineTest {
protected:
    void MakeOverlay() {
        overlay = eng::GameObject::CreateUI("UiManagers")->AddComponent<game::TextSequenceOverlay>();
        eng::GameObject* object = eng::GameObject::CreateUI("Sequence");
        // Hidden before the overlay takes it over, so a later activeSelf of true shows that
        // starting the sequence made it visible.
        object->SetActive(false);
        panel = object->AddComponent<StubSequence>();
        overlay->Adopt(object);
    }
    FieldMapController controller;
    // This and panel stay null until MakeOverlay runs, so a test without the overlay must not use
    // them.
    game::TextSequenceOverlay* overlay = nullptr;
    StubSequence* panel = nullptr;
};

TEST_F(FieldTextPanelTest, TheLinesPlayOnceAndTheFieldClosesTheSequenceWhenItIsDone) {
    MakeOverlay();
    controller.ShowTextPanel(2.0f, {3}, {"line.one", "line.two"}, false);
    EXPECT_TRUE(controller.IsPlayingTextSequence());
    EXPECT_EQ(panel->texts, (std::vector<std::string>{"line.one", "line.two"}))
        << "without message tables a key stands for itself";
    EXPECT_EQ(panel->fadeIn, FieldMapController::kTextSequenceFadeIn);
    EXPECT_EQ(panel->hold, 2.0f);
    EXPECT_TRUE(panel->gameObject()->activeSelf());

    controller.ShowTextPanel(1.0f, {3, 13}, {"line.three"}, true);
    EXPECT_EQ(panel->starts, 1) << "not shown while the first plays";
    ASSERT_TRUE(controller.GetScriptRequests().textPanel.has_value());
    EXPECT_EQ(controller.GetScriptRequests().textPanel->texts, std::vector<std::string>{"line.three"})
        << "but kept as asked";

    // The panel is still busy, so this update has to leave it running and visible.
    controller.UpdateView();
    EXPECT_TRUE(controller.IsPlayingTextSequence()) << "still running";
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // Complete only marks the panel as done; it is the next UpdateView that notices, stops it,
    // which puts state back to 0, and hides its object.
    panel->Complete();
    controller.UpdateView();
    EXPECT_FALSE(controller.IsPlayingTextSequence());
    EXPECT_FALSE(overlay->sequenceStarted());
    EXPECT_EQ(panel->state, 0) << "stopped";
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "hidden";

    // The request kept from before did not start by itself when the first sequence closed; it
    // takes this new call to bring starts to 2.
    controller.ShowTextPanel(1.0f, {3}, {"line.three"}, false);
    EXPECT_EQ(panel->starts, 2) << "a new request plays once the last is closed";
    // The panel is still in state 1 here, so the release closes a sequence that has not finished.
    controller.Release();
    EXPECT_FALSE(controller.IsPlayingTextSequence()) << "the release closes the sequence";
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(FieldTextPanelTest, WithoutTheOverlayTheRequestIsKeptAndOneErrorSaysTheLinesAreNotShown) {
    controller.ShowTextPanel(2.0f, {3}, {"line.one"}, false);
    EXPECT_FALSE(controller.IsPlayingTextSequence());
    ASSERT_TRUE(controller.GetScriptRequests().textPanel.has_value());
    EXPECT_EQ(controller.GetScriptRequests().textPanel->texts, std::vector<std::string>{"line.one"});
    EXPECT_EQ(console().Count(eng::LogType::Error), 1u);
    EXPECT_TRUE(console().Contains("no text sequence overlay")) << "names what is missing";
    // The request is still kept at this point. Trying it again on each update would log the error
    // again, so the count has to stay at one.
    controller.UpdateView();
    EXPECT_EQ(console().Count(eng::LogType::Error), 1u);
}

}  // namespace
