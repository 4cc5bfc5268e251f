/*
 * Drives a record text window, first with a recording stub and then with the real widget, and
 * checks what reaches the widget and when a polling script may stop waiting. The fixture appends
 * its rows to the master data and loads them before it creates the window. A test normally adopts
 * a widget and then runs the window's start routine to its end; visibility and refresh calls made
 * before that do not reach the widget. After that, showing a record passes on its text and
 * entries, and the done state tells the script to go on and close the window.
 */
#include "game/ui/managers/RecordTextWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/managers/RecordTextWidget.h"

namespace {

using Calls = std::vector<std::string>;

// A stand-in widget: its start routine takes two frames; it records what it is given.
class StubWidget : public eng::MonoBehaviour, public game::IRecordTextWidget {
public:
    Calls calls;
    std::string text;
    std::vector<std::int32_t> contentIds;

    // The two yields keep the window loading over several frames, so a test can look at it between
    // the start and the end of its start routine.
    eng::Routine StartRoutine() override {
        calls.push_back("start");
        co_yield nullptr;
        co_yield nullptr;
    }
    void SetContent(const std::string& shown,
                    const std::vector<game::GameRules::RelatedEntry>& entries) override {
        calls.push_back("content");
        text = shown;
        // Cleared so that the ids are those of the latest call: after records 1 and 2 the list is
        // {2}, not {1, 3, 2}.
        contentIds.clear();
        for (const auto& entry : entries)
            contentIds.push_back(entry.content->GetId());
    }
    void Tick() override { calls.push_back("tick"); }
    void Close() override { calls.push_back("close"); }
    std::string TypeName() const override { return "StubWidget"; }
};

// The sample's master data with two record texts and their related entries: record 1 names contents 1 and
// 3 (and a content without a record), record 2 content 2.
class RecordTextWindowTest : public CopiedDataTest {
protected:
    void SetUp() override {
        Append("text_entry", "1,record.lore.bridge,The old bridge\n2,record.lore.well,The well\n");
        // The columns are the entry's id, its record and its content, so "4,1,3" is entry 4, which
        // ties record 1 to content 3.
        Append("table53", "1,1,1\n2,2,2\n3,1,99\n4,1,3\n");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null window.
        ASSERT_TRUE(LoadAll());
        window = eng::GameObject::CreateUI("Managers")->AddComponent<game::RecordTextWindow>();
    }
    // Call this before MakeReady. A window that starts without an adopted widget tries to load its
    // own prefab and logs an error when that fails.
    StubWidget* AdoptStub() {
        eng::GameObject* object = eng::GameObject::CreateUI("Widget");
        auto* stub = object->AddComponent<StubWidget>();
        window->Adopt(object);
        return stub;
    }
    // Starts the window's start routine and runs it to its end.
    void MakeReady() {
        eng::Coroutine init = window->StartCoroutine(window->InitRoutine());
        // The limit of 10 keeps a start routine that never finishes from hanging the test. A
        // failed ASSERT returns from this helper only, and the calling test continues.
        ASSERT_TRUE(host.RunUntil([&init] { return init.IsFinished(); }, 10));
    }

    game::RecordTextWindow* window = nullptr;
};

TEST_F(RecordTextWindowTest, TheRelatedEntriesAreThoseOfTheRecordWithTheirContents) {
    const auto related = game::GameRules::GetRelatedEntries(1);
    std::vector<std::int32_t> entries;
    std::vector<std::int32_t> contents;
    for (const auto& entry : related) {
        entries.push_back(entry.entry->GetId());
        contents.push_back(entry.content->GetId());
    }
    // Entries 1, 3 and 4 belong to record 1, but entry 3 is dropped because its content cannot be
    // found. The two lists therefore stay the same length, and every returned entry has a content
    // to read.
    EXPECT_EQ(entries, (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(contents, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(console().Count(eng::LogType::Warning), 1u) << "entry 3 names content 99, which has no record";
    EXPECT_TRUE(game::GameRules::GetRelatedEntries(7).empty());
}

TEST_F(RecordTextWindowTest, TheFlagsAScriptPollsFollowTheLoadingTheSkipAndTheDoneFlag) {
    StubWidget* stub = AdoptStub();
    EXPECT_FALSE(window->IsDone()) << "not started: not ready";
    window->SetVisible(true);
    window->Refresh();
    EXPECT_TRUE(stub->calls.empty()) << "before ready nothing reaches the widget";

    eng::Coroutine init = window->StartCoroutine(window->InitRoutine());
    // No frame has run yet: starting the coroutine already puts the window into its loading state.
    EXPECT_TRUE(window->IsLoading());
    EXPECT_TRUE(window->IsDone()) << "a script does not wait for a window still loading";
    ASSERT_TRUE(host.RunUntil([&init] { return init.IsFinished(); }, 10));
    EXPECT_TRUE(window->IsReady());
    // A lone "start" also shows that the SetVisible and Refresh calls made before were not kept
    // for later delivery.
    EXPECT_EQ(stub->calls, Calls{"start"});
    EXPECT_FALSE(stub->gameObject()->activeSelf()) << "ready: the widget hidden";
    EXPECT_FALSE(window->IsDone());

    window->RequestSkip();
    EXPECT_TRUE(window->IsDone()) << "a skip whatever the done flag";
    // Both calls are needed to see the skip go. After MarkDone alone the done flag would keep
    // IsDone true; with that flag cleared, only a surviving skip could still do so.
    window->MarkDone();
    window->ClearDone();
    EXPECT_FALSE(window->IsDone()) << "MarkDone cleared the skip";
    window->SetDone(true);
    EXPECT_TRUE(window->GetDone());

    window->SetVisible(true);
    EXPECT_TRUE(stub->gameObject()->activeSelf());
    window->Refresh();
    EXPECT_EQ(stub->calls.back(), "tick");
}

TEST_F(RecordTextWindowTest, ShowHandsTheWidgetTheTextAndEntriesAndCloseRunsTheActionFirst) {
    StubWidget* stub = AdoptStub();
    MakeReady();
    Calls order;
    // The action notes the widget's last call at the moment it runs. "content" means the widget
    // was not closed yet; had Close shut the widget first, the note would read "close".
    window->Show(1, [&] { order.push_back("action, widget " + stub->calls.back()); });
    EXPECT_EQ(stub->text, "record.lore.bridge") << "without message tables the key stands for its text";
    EXPECT_EQ(stub->contentIds, (std::vector<std::int32_t>{1, 3}));
    EXPECT_FALSE(window->IsDone()) << "Show leaves the done flag";
    window->Close();
    EXPECT_EQ(order, Calls{"action, widget content"});
    EXPECT_EQ(stub->calls.back(), "close");

    // Without an action Close only closes the widget.
    window->Show(2, nullptr);
    EXPECT_EQ(stub->contentIds, std::vector<std::int32_t>{2});
    window->Close();
    EXPECT_EQ(stub->calls.back(), "close");
    // Still one entry: the action given for record 1 does not run again when record 2 is closed.
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(RecordTextWindowTest, AMissingRecordOrWidgetNeverKeepsTheScriptWaiting) {
    // No builder made the sample's widget prefab here: its load fails (one error) and the window ends its
    // loading without a widget.
    MakeReady();
    EXPECT_EQ(window->widget(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error), 1u);
    EXPECT_TRUE(window->IsDone()) << "no widget can be closed by the player";
    // These three calls must cope with a null widget. They also log no error, since the count
    // checked further down rises only by the one for the unknown record.
    window->SetVisible(true);
    window->Refresh();
    window->Close();

    // Adopted after the start routine has ended, this stub gets no "start" call, so its call list
    // stays empty unless Show reaches it.
    StubWidget* stub = AdoptStub();
    // Gives a known false state first, so that the true result after Show(77) can only come from
    // Show itself.
    window->ClearDone();
    EXPECT_FALSE(window->IsDone());
    window->Show(77, nullptr);
    ASSERT_EQ(console().Count(eng::LogType::Error), 2u);
    EXPECT_NE(console().entries().back().text.find("record 77"), std::string::npos);
    EXPECT_TRUE(window->IsDone());
    EXPECT_TRUE(stub->calls.empty()) << "nothing is shown";
}

// The sample's widget: the text and the entries' names, closed by the decide input.
class RecordTextWidgetTest : public RecordTextWindowTest {
protected:
    // The base SetUp comes first because it creates the window that adopts the widget here. The
    // widget's body and labels are filled in before MakeReady runs the start routine, after which
    // the body is hidden.
    void SetUp() override {
        RecordTextWindowTest::SetUp();
        input_test::CreateInputObjects();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();
        eng::GameObject* root = eng::GameObject::CreateUI("RecordText");
        widget = root->AddComponent<game::RecordTextWidget>();
        widget->body = eng::GameObject::CreateUI("Body");
        widget->textLabel = eng::GameObject::CreateUI("Text")->AddComponent<eng::Text>();
        widget->entriesLabel = eng::GameObject::CreateUI("Entries")->AddComponent<eng::Text>();
        window->Adopt(root);
        MakeReady();
    }
    game::RecordTextWidget* widget = nullptr;
};

TEST_F(RecordTextWidgetTest, ItShowsTheTextAndEntriesAndTheDecideInputTellsTheWindow) {
    EXPECT_FALSE(widget->body->activeSelf());
    window->SetVisible(true);
    window->Show(1, nullptr);
    EXPECT_TRUE(widget->body->activeSelf());
    EXPECT_EQ(widget->textLabel->text(), "record.lore.bridge");
    // One line per related entry, in entry order: content 1, then content 3. The dropped entry for
    // content 99 leaves no blank line.
    EXPECT_EQ(widget->entriesLabel->text(), "item.herb_tonic\nitem.clearwater");
    window->Refresh();
    EXPECT_EQ(widget->state(), game::RecordTextWidget::kShown);
    EXPECT_FALSE(window->IsDone());

    // The tap is set for the coming frame, so Frames(1) has to reach that frame before Refresh
    // lets the widget react to it.
    eng::InputScript::Current().Tap(eng::KeyCode::Return, eng::Time::frameCount() + 1);
    Frames(1);
    window->Refresh();
    EXPECT_EQ(widget->state(), game::RecordTextWidget::kDismissed);
    EXPECT_TRUE(window->IsDone());
    // Dismissing only reports to the window; the widget reaches kClosed, hides its body and
    // empties its text when the window is closed.
    window->Close();
    window->ClearDone();
    EXPECT_EQ(widget->state(), game::RecordTextWidget::kClosed);
    EXPECT_FALSE(widget->body->activeSelf());
    EXPECT_EQ(widget->textLabel->text(), "");
}

}  // namespace
