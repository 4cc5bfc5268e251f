/*
 * Tests the host that stands between its callers and a statistics overlay, and that covers opening
 * and closing with a screen fade. Adopt looks for the view interface on the object it is given,
 * then sets the view up and closes it; after that Open, Tick and Close reach the view through the
 * host. Opening and closing take effect on the host at once, while the fade runs over the
 * following frames, so the tests step frames before they look at the fader or the close callback.
 */
#include "game/ui/managers/PlayStatsHost.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "game/system/input/UiFader.h"
#include "game/ui/managers/IPlayStatsView.h"
#include "support/EngineTest.h"

namespace {

// An overlay that records what its host asks of it.
class StubStatsView : public eng::MonoBehaviour, public game::IPlayStatsView {
public:
    std::vector<std::string> calls;
    bool open = false;

    void Init() override { calls.push_back("init"); }
    void Open() override {
        calls.push_back("open");
        open = true;
    }
    void Close() override {
        calls.push_back("close");
        open = false;
    }
    void Tick() override { calls.push_back("tick"); }
    bool IsOpen() const override { return open; }
    std::string TypeName() const override { return "StubStatsView"; }
};

// The fader is built and initialised before the host and is never handed to it, so the host has to
// reach it by itself.
class PlayStatsHostTest : public EngineTest {
protected:
    PlayStatsHostTest() {
        eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
        fader = faderObject->AddComponent<game::UiFader>();
        fader->graphic = faderObject->AddComponent<eng::Image>();
        fader->Init();
        host_ = eng::GameObject::CreateUI("Hosts")->AddComponent<game::PlayStatsHost>();
    }

    game::UiFader* fader = nullptr;
    game::PlayStatsHost* host_ = nullptr;
};

TEST_F(PlayStatsHostTest, WithoutAnOverlayEveryCallDoesNothing) {
    host_->Open();
    host_->Tick();
    bool closed = false;
    // Without an overlay the callback is dropped, not called at once: a caller must not wait for
    // it unless a view was adopted.
    host_->Close([&] { closed = true; });
    EXPECT_FALSE(host_->IsOpen());
    EXPECT_FALSE(closed);
}

TEST_F(PlayStatsHostTest, TheOverlayIsSetUpClosedThenOpenedWithAFadeAndSteppedOnlyWhileOpen) {
    eng::GameObject* made = eng::GameObject::CreateUI("Stats");
    auto* view = made->AddComponent<StubStatsView>();
    host_->Adopt(made);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"init", "close"}));
    host_->Tick();
    EXPECT_EQ(view->calls.size(), 2u) << "closed: no step";

    // Starts from a fully opaque black cover, so the reveal checked below has to come from the
    // fade that Open starts.
    fader->graphic->set_color(eng::Color{0.0f, 0.0f, 0.0f, 1.0f});
    fader->graphic->canvasRenderer()->SetAlpha(1.0f);
    host_->Open();
    EXPECT_TRUE(host_->IsOpen());
    Frames(60);
    EXPECT_TRUE(fader->IsRevealedAfterFade()) << "revealed over the fade's half second";
    host_->Tick();
    EXPECT_EQ(view->calls.back(), "tick");

    bool closed = false;
    host_->Close([&] { closed = true; });
    // The host already answers closed here, before the fade has run; the callback belongs to the
    // fade's end, hence the frames before it is checked.
    EXPECT_FALSE(host_->IsOpen());
    Frames(60);
    EXPECT_TRUE(closed) << "the fade's end calls the host's caller back";
}

TEST_F(PlayStatsHostTest, AnObjectWithoutAnOverlayIsNone) {
    // The object carries no component with the view interface, so nothing is adopted and view()
    // stays null.
    host_->Adopt(eng::GameObject::CreateUI("Other"));
    EXPECT_EQ(host_->view(), nullptr);
}

}  // namespace
