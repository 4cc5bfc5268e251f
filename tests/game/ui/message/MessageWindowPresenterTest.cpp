/*
 * Shows messages by key through the presenter and facade singletons and reads the outcome back
 * from the window and its view. A case shows a key, runs frames until the presenter or the window
 * reports a state, sends a decide press where the message waits for one, then checks texts,
 * colours, images or counters. Cases that show several messages close one before showing the next,
 * because the singletons and the window are shared between the calls. The last two cases follow
 * the loading of the extra view, where a request's callback tells that the view is there.
 */
#include "game/ui/message/MessageWindowPresenter.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/UiColorTable.h"
#include "game/core/log/Log.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/message/MessageWindowFacade.h"
#include "game/ui/message/MessageWindowFixture.h"
#include "game/ui/message/MessageWindowView.h"

namespace {

using game::MessageWindow;
using game::MessageWindowPresenter;
using game::UiColorTable;

// The window with the sample's master data and English texts loaded.
class MessageWindowPresenterTest : public MessageWindowFixture {
protected:
    // Member initialisers run before this body, so the presenter is bound first and the sample
    // data loaded after it. The texts and master data have to be in place before a test's first
    // Show, which looks its key up in them.
    MessageWindowPresenterTest() { LoadSampleData(); }

    MessageWindowPresenter& presenter = MessageWindowPresenter::Instance();
};

TEST_F(MessageWindowPresenterTest, PositionZeroLaysTypeTwoOutAtTwoAndTheOthersAtOne) {
    for (int type : {2, 1, 3}) {
        SCOPED_TRACE(type);
        presenter.Show("ui.warmup", type, 0, true, 0, false, 0, 0.0f);
        EXPECT_EQ(window->GetPositionType(), type);
        // Position 0 leaves the choice to the type: 2 becomes code 2, while 1 and 3 become code 1.
        // ToSide below gives the same mapping without a window.
        EXPECT_EQ(window->GetPositionCode(), type == 2 ? 2 : 1);
        presenter.Close();
    }
    // A position other than 0 is taken as it stands, so 3 stays 3 and the type has no say.
    presenter.Show("ui.warmup", 0, 3, true, 0, false, 0, 0.0f);
    EXPECT_EQ(window->GetPositionCode(), 3);
    EXPECT_EQ(MessageWindowPresenter::ToSide(2), 2);
    EXPECT_EQ(MessageWindowPresenter::ToSide(0), 1);
}

TEST_F(MessageWindowPresenterTest, MarkupDecidesTheDisplayModeAndTheAutoAdvance) {
    game::MessageTable& messages = *game::MessageTable::Instance();
    messages.AddIfAbsent("test.centred", "The lantern burns.[center]");
    messages.AddIfAbsent("test.flowing", "On[auto]and on.");
    // The caller asks for alignment 2, but the [center] tag in the text wins and gives 4.
    presenter.Show("test.centred", 0, 0, true, 0, false, 2, 0.0f);
    EXPECT_EQ(window->GetTextAlignment(), 4) << "a centred message whatever the caller asked";
    EXPECT_FALSE(window->IsAutoAdvance());
    presenter.Close();
    // No [center] here, so the caller's alignment 3 is kept; the [auto] tag alone turns the
    // auto-advance on.
    presenter.Show("test.flowing", 1, 1, true, 0, false, 3, 0.0f);
    EXPECT_EQ(window->GetTextAlignment(), 3);
    EXPECT_TRUE(window->IsAutoAdvance());
    ASSERT_TRUE(RunUntil([this] { return presenter.IsInState8(); }));
    // By state 8 the label holds just what follows the [auto] tag; "On" is no longer in it.
    EXPECT_EQ(window->GetLabelText(), "and on.");
}

TEST_F(MessageWindowPresenterTest, TheEldersStyleGivesHisNameColourAndFace) {
    presenter.Show("story.elder.road", 0, 0, true, 0, false, 0, 0.0f);
    // The reference is taken once and used again after the second Show below, which works because
    // both messages use type 0 and so the same view.
    const game::MessageWindowParts& parts = *window->GetView(0)->parts;
    EXPECT_EQ(parts.nameLabel->text(), "Elder Maren");
    EXPECT_TRUE(parts.namePlate->activeSelf());
    EXPECT_EQ(eng::Color32(parts.nameLabel->color()), eng::Color32(0xF2, 0xB3, 0x3D, 0xFF));
    EXPECT_EQ(parts.faceImage->sprite()->name(), "maren");
    EXPECT_EQ(parts.textLabel->color(), UiColorTable::GetColor(UiColorTable::kNormalText));
    // Page numbers in this list count from 0, one entry a line, so a last entry of 1 means two
    // pages.
    EXPECT_EQ(window->GetLinePages().back(), 1) << "the test message fills two pages";
    ASSERT_EQ(window->GetKeyWaits().size(), 1u);
    ASSERT_EQ(window->GetHighlights().size(), 1u);
    EXPECT_EQ(window->GetHighlights()[0].text, "Lantern Shrine");

    // Page 1 up to the key wait, the rest of it after a press, then the page end and page 2.
    ASSERT_TRUE(RunUntil([this] { return window->CurrentState() == MessageWindow::kKeyWait; }));
    TapDecide();
    ASSERT_TRUE(RunUntil([this] { return presenter.IsInState3Or4(); }));
    ASSERT_TRUE(RunUntil([this] { return window->CurrentState() == MessageWindow::kPageEnd; }));
    TapDecide();
    ASSERT_TRUE(RunUntil([this] { return presenter.IsInState7Or8(); }));
    // The label carries the highlight as a rich-text colour tag around the words, so a plain
    // comparison with the message text would not match.
    EXPECT_NE(window->GetLabelText().find("<color=#FFD800>Lantern Shrine</color>"), std::string::npos)
        << window->GetLabelText();

    // An accent message and a message without speaker: accent colour, no name plate, the default face, and
    // one warning that it names no speaker.
    presenter.Close();
    // Text logging is switched on before the Show, because the warning is written inside that
    // call: it is counted with no frame run in between.
    game::Log::Instance().SetEnabled(game::LogLevel::Text, true);
    presenter.Show("story.shrine.lit", 0, 0, true, 0, false, 0, 0.0f);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "story.shrine.lit"), 1u);
    EXPECT_EQ(parts.textLabel->color(), UiColorTable::GetColor(UiColorTable::kAccent));
    EXPECT_FALSE(parts.namePlate->activeSelf());
    EXPECT_EQ(parts.faceImage->sprite()->name(), "blank");
}

TEST_F(MessageWindowPresenterTest, AColourTextThatDoesNotReadGivesTheNormalColour) {
    // A text that is neither a # code nor a known colour name falls back to the normal colour. Six
    // digits get the alpha 0xFF, and a name such as "red" is read too.
    EXPECT_EQ(MessageWindowPresenter::ParseColor("lantern-gold"),
              UiColorTable::Get(UiColorTable::kNormalText));
    EXPECT_EQ(MessageWindowPresenter::ParseColor("#F2B33D"), UiColorTable::Pack(0xF2, 0xB3, 0x3D, 0xFF));
    EXPECT_EQ(MessageWindowPresenter::ParseColor("red"), UiColorTable::Pack(255, 0, 0, 255));
}

TEST_F(MessageWindowPresenterTest, TheCloseCallbackRunsOnceAPerRegistration) {
    int runs = 0;
    presenter.Show("ui.warmup", 0, 0, true, 0, false, 0, 0.0f);
    presenter.SetCloseCallback([&runs] { ++runs; });
    // Called by hand, twice: the first call runs the callback and uses it up, so the second finds
    // none and the count stays at 1.
    presenter.OnWindowClosed();
    presenter.OnWindowClosed();
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(RunUntil([this] { return presenter.IsInState8(); }));
    TapDecide();
    EXPECT_EQ(runs, 1) << "the window's close action found the callback already run";

    presenter.Close();
    presenter.Show("ui.warmup", 0, 0, true, 0, false, 0, 0.0f);
    ASSERT_TRUE(RunUntil([this] { return presenter.IsInState8(); }));
    // Registered while the finished message already waits, the callback still runs at the next
    // press. FireCloseCallback afterwards finds it spent.
    presenter.SetCloseCallback([&runs] { ++runs; });
    TapDecide();
    EXPECT_EQ(runs, 2);
    presenter.FireCloseCallback();
    EXPECT_EQ(runs, 2);
}

TEST_F(MessageWindowPresenterTest, AMissingKeyShowsTheMissTextAndTheWindowStillPagesAndCloses) {
    game::Log::Instance().SetEnabled(game::LogLevel::Text, true);
    presenter.Show("story.no_such_line", 0, 0, true, 0, false, 0, 0.0f);
    EXPECT_GE(console().Count(eng::LogType::Warning, "story.no_such_line"), 1u);
    EXPECT_TRUE(presenter.IsOpen());
    ASSERT_TRUE(RunUntil([this] { return presenter.IsInState8(); }));
    EXPECT_EQ(window->GetLabelText(), "");
    // The press ends the window's run; the presenter's own Close then ends its open state.
    TapDecide();
    EXPECT_FALSE(window->IsRunning());
    presenter.Close();
    EXPECT_FALSE(presenter.IsOpen());
    EXPECT_EQ(presenter.GetCurrentKey(), "");
}

TEST_F(MessageWindowPresenterTest, SystemMessagesUseTheExtraViewOnceItIsLoaded) {
    game::MessageWindowFacade& facade = game::MessageWindowFacade::Instance();
    int ready = 0;
    int alsoReady = 0;
    facade.PrepareExtraObject([&ready] { ++ready; });
    // Asked again while the first request loads: both callers hear when the view is there, once each.
    facade.PrepareExtraObject([&alsoReady] { ++alsoReady; });
    ASSERT_TRUE(RunUntil([&] { return ready == 1 && alsoReady == 1; }, 30));
    // Further frames would show a callback that is run again on a later update.
    Frames(5);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(alsoReady, 1);
    // The view is there now: a further caller hears it at once.
    facade.PrepareExtraObject([&ready] { ++ready; });
    EXPECT_EQ(ready, 2);

    // Style 4 goes to the extra view, which is view 3, and sets the flag and alignment 1. Style 2
    // further down leaves the flag off and gets alignment 0, even with the extra view loaded.
    facade.ShowSystemMessage("ui.warmup", 4, true, 0, false, 0);
    EXPECT_EQ(window->GetCurrentView(), window->GetView(3));
    EXPECT_TRUE(window->GetExtraFlag());
    EXPECT_EQ(window->GetTextAlignment(), 1);
    EXPECT_TRUE(facade.IsOpen());
    facade.Close();
    facade.ShowSystemMessage("ui.warmup", 2, true, 0, false, 0);
    EXPECT_FALSE(window->GetExtraFlag());
    EXPECT_EQ(window->GetTextAlignment(), 0);
    facade.Close();
    facade.DestroyExtraObject();
    Frames(1);
    EXPECT_FALSE(window->HasExtraView());
}

TEST_F(MessageWindowPresenterTest, AnExtraViewGroupThatDoesNotLoadEndsTheWaitNamingIt) {
    std::string registry = master_test::ReadFile(testing_support::SampleDataRoot() / "registry.json");
    // Swaps the closing "]}" of the file for one more entry followed by the same "]}", which
    // appends to the outermost list. The two characters must stand side by side at the file's end;
    // with no match, replace throws std::out_of_range.
    registry.replace(
        registry.rfind("]}"), 2,
        R"(, {"key": "ui_broken", "value": {"entries": [{"key": "message_window_system", "value": "ui/not_there"}]}}]})");
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(registry));
    window->extraViewGroup = "ui_broken";
    int ready = 0;
    // The group is registered but its entry points at an asset that does not exist, so the load
    // fails and the callback stays unrun.
    window->LoadExtraView([&ready] { ++ready; });
    Frames(10);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(console().Count(eng::LogType::Error, "the extra view's group 'ui_broken' did not load"), 1u);
    EXPECT_FALSE(window->HasExtraView());

    // A group absent from the registry fails with a message of its own. That this request is taken
    // up at all shows the failed one before it no longer holds the wait.
    window->extraViewGroup = "ui_unknown";
    window->LoadExtraView([&ready] { ++ready; });
    Frames(2);
    EXPECT_EQ(console().Count(eng::LogType::Error, "'ui_unknown' is not in the registry table"), 1u);
}

}  // namespace
