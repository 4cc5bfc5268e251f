// The title text viewer over the sample's registry and messages: a language whose page the registry does not
// hold fills the empty page at once (no wait), a held page is asked for and fills once it has loaded; the
// keys scroll the list between its ends; cancel closes the viewer before its close action and sound.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/title/TitlePanels.h"
#include "game/menu/title/TitleTextPanel.h"
#include "game/menu/title/TitleTextPanelParts.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/EntrySelectFixture.h"
#include "game/ui/widgets/PopupFixture.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/TextLinesView.h"

namespace title_text_panel_test {
namespace {

using eng::KeyCode;
using game::TitleTextPanel;
using testing_support::Child;

// Replaces the sound hook with a list of ids in call order, so a test can tell both which sounds
// were asked for and whether one had been asked for yet at a given moment.
class RecordingViewer : public TitleTextPanel {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class TitleTextPanelTest : public EntrySelectFixture {
protected:
    // The script pointer is fetched after the input objects exist and a frame has run. Resetting
    // the bindings means the tests can name physical keys and rely on the default actions behind
    // them.
    void SetUp() override {
        input_test::CreateInputObjects();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();
        script = &eng::InputScript::Current();
    }
    // Advances the host without calling the viewer's Step, so this waits for the asset alone. The
    // result of RunUntil is dropped: if the page does not load within the limit, the failure shows
    // up in the expectations that follow.
    void WaitForEnglishPage() {
        host.RunUntil(
            [this] { return loader->IsLoadedByName(game::TextLinesView::kAssetGroup, "credits_english"); },
            30);
    }
    // The viewer with its parts: a list whose content is taller than its viewport, and the page.
    RecordingViewer* Viewer() {
        eng::GameObject* object = eng::GameObject::CreateUI("Credits");
        auto* viewer = object->AddComponent<RecordingViewer>();
        viewer->page = Child(object, "Page")->AddComponent<game::TextLinesView>();
        auto* parts = Child(object, "Parts")->AddComponent<game::TitleTextPanelParts>();
        parts->caption = Child(object, "Caption")->AddComponent<eng::Text>();
        parts->subLabel = Child(object, "SubLabel")->AddComponent<eng::Text>();
        eng::GameObject* listObject = Child(object, "Lines");
        auto* scroll = listObject->AddComponent<eng::ScrollRect>();
        eng::GameObject* content = Child(listObject, "Content");
        // The cast gives null if the child does not carry a RectTransform, and the list below
        // takes the same pointer as its content, so both depend on Child making a UI object.
        scroll->content = dynamic_cast<eng::RectTransform*>(content->transform());
        auto* list = listObject->AddComponent<game::RecyclingListView>();
        list->scrollRect = scroll;
        list->content = scroll->content;
        list->rowPitch = 30;
        list->poolSize = 3;
        // Makes one row per pool slot, so the size of rows matches poolSize. Three rows at a pitch
        // of 30 serve a page of five lines, which makes the list reuse rows instead of having one
        // for each line.
        for (int i = 0; i < list->poolSize; ++i) {
            eng::GameObject* row = Child(content, "Line");
            row->AddComponent<eng::Text>();
            list->rows.emplace_back(dynamic_cast<eng::RectTransform*>(row->transform()));
        }
        parts->listView = list;
        viewer->parts = parts;
        viewer->keyGuide = Child(object, "KeyGuide")->AddComponent<game::KeyGuideBar>();
        // Setup comes last because the page, parts and key guide must already be assigned. It
        // leaves the viewer closed and inactive but has already chosen a page for the current
        // language, as the first test shows.
        viewer->Setup(nullptr);
        return viewer;
    }
    // Call this before Viewer() or Open(), since those pick the page by the language set at that
    // moment. The message table is reset after the new id is stored.
    static void UseLanguage(game::LanguageId language) {
        game::ConfigManager::Instance().SetLanguageId(static_cast<std::int32_t>(language));
        game::MessageTable::Instance()->Reset();
    }
    // Input is scripted by frame number, and the frame to aim at is the one that the following
    // Step will run: at frame 12 a key is placed on 13.
    static std::int64_t Next() { return eng::Time::frameCount() + 1; }
    // The frame advances before the viewer steps, so the viewer reads the input of the frame that
    // has just begun. Swapping the two calls would make a scripted key arrive one step late.
    void Step(TitleTextPanel* viewer, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            viewer->Step();
        }
    }
    // The leading step puts a frame without the key before each tap. Starting at frame 10, the key
    // falls on 12 and the next tap on 14, so two taps of the same key count as separate presses.
    void Tap(TitleTextPanel* viewer, KeyCode key) {
        Step(viewer);
        script->Tap(key, Next());
        Step(viewer);
    }

    eng::InputScript* script = nullptr;
};

TEST_F(TitleTextPanelTest, AMissingPageIsEmptyAtOnceAndAHeldOneFillsOnceLoaded) {
    UseLanguage(game::LanguageId::French);
    TitleTextPanel* viewer = Viewer();
    EXPECT_EQ(viewer->filledPage(), "credits_french") << "no page in the registry: nothing to wait for";
    EXPECT_EQ(viewer->page->lines, (std::vector<std::string>{"", ""})) << "the empty text and the added line";
    EXPECT_EQ(viewer->state(), TitleTextPanel::kClosed);
    EXPECT_FALSE(viewer->gameObject()->activeSelf());

    UseLanguage(game::LanguageId::German);
    viewer->Open();
    // The name of the filled page changes when the text is put in, not when it is requested, so
    // the French name stands until the German page arrives.
    EXPECT_EQ(viewer->filledPage(), "credits_french") << "the German page is asked for, not yet loaded";
    // The predicate steps the viewer itself, because the loaded page is picked up in the viewer's
    // Step and running host frames alone would not fill it.
    ASSERT_TRUE(host.RunUntil(
        [viewer] {
            viewer->Step();
            return viewer->filledPage() == "credits_german";
        },
        30));
    ASSERT_EQ(viewer->page->lines.size(), 5u);
    EXPECT_EQ(viewer->page->lines[0], "Der Laternenweg");
    EXPECT_EQ(viewer->parts->listView->itemCount(), 5) << "the open list shows the new lines";
}

TEST_F(TitleTextPanelTest, OpeningShowsTheCaptionAndGuideAndTheKeysScrollBetweenTheEnds) {
    RecordingViewer* viewer = Viewer();
    WaitForEnglishPage();
    EXPECT_EQ(viewer->parts->caption->text(), "Credits");
    EXPECT_TRUE(viewer->parts->caption->gameObject()->activeSelf());
    EXPECT_FALSE(viewer->parts->subLabel->gameObject()->activeSelf());
    // Moves the list off the top first, otherwise the check for 1.0 after opening would pass even
    // if Open left the position alone.
    viewer->parts->listView->scrollRect->set_verticalNormalizedPosition(0.4f);
    viewer->Open();
    EXPECT_EQ(viewer->state(), TitleTextPanel::kOpen);
    EXPECT_FLOAT_EQ(viewer->scrollPosition(), 1.0f) << "opening goes back to the top";
    ASSERT_EQ(viewer->keyGuide->requests().size(), 2u);
    EXPECT_EQ(viewer->keyGuide->requests()[0].keys.size(), 2u);
    EXPECT_EQ(viewer->parts->listView->itemCount(), 5) << "the five English lines, bound to the list";

    Tap(viewer, KeyCode::UpArrow);
    EXPECT_FLOAT_EQ(viewer->scrollPosition(), 1.0f) << "up at the top does nothing";
    // Position 1 is the top and 0 the bottom, and one key step is 0.05, so a single press down
    // from the top gives 0.95.
    Tap(viewer, KeyCode::DownArrow);
    EXPECT_FLOAT_EQ(viewer->scrollPosition(), 0.95f);
    // Leaves less than one step to go: 0.02 - 0.05 would be -0.03, which has to be held at 0.
    viewer->parts->listView->scrollRect->set_verticalNormalizedPosition(0.02f);
    Tap(viewer, KeyCode::DownArrow);
    EXPECT_FLOAT_EQ(viewer->scrollPosition(), 0.0f) << "a step past the end stops at the end";
    Tap(viewer, KeyCode::DownArrow);
    EXPECT_FLOAT_EQ(viewer->scrollPosition(), 0.0f) << "down at the end does nothing";

    // Held, the key repeats: the first step at once, the next ones after the start interval.
    const std::int64_t from = Next();
    script->Hold(KeyCode::UpArrow, from, from + 40);
    Step(viewer, 42);
    // Starting from 0, a single step would give just 0.05, so passing 0.1 proves that the key
    // repeated. A step on each of the 40 frames would add up to 2.0 and stop at 1.0, so staying
    // below 1.0 proves that the repeats are spaced out.
    EXPECT_GT(viewer->scrollPosition(), 0.1f);
    EXPECT_LT(viewer->scrollPosition(), 1.0f);
    EXPECT_TRUE(viewer->played.empty()) << "scrolling plays nothing";
}

TEST_F(TitleTextPanelTest, CancelClosesInStateZeroRunsTheCloseActionThenPlaysTheSound) {
    RecordingViewer* viewer = Viewer();
    WaitForEnglishPage();
    viewer->Open();
    std::int32_t stateAtClose = -1;
    // Starts with a dummy entry so that the later check for an empty list fails if the close
    // action does not run. The state starts at -1 for the same reason.
    std::vector<std::int32_t> playedAtClose{-1};
    // Captures locals by reference, which works because the action runs inside the Tap below,
    // while they are still in scope.
    viewer->onClosed = [&] {
        stateAtClose = viewer->state();
        playedAtClose = viewer->played;
    };
    Tap(viewer, KeyCode::Backspace);
    EXPECT_EQ(stateAtClose, TitleTextPanel::kClosed);
    EXPECT_TRUE(playedAtClose.empty()) << "the sound comes after the close action";
    // Comparing the whole list also shows that opening the viewer played nothing and that cancel
    // played one sound.
    EXPECT_EQ(viewer->played, (std::vector<std::int32_t>{902}));
    EXPECT_FALSE(viewer->gameObject()->activeSelf());

    viewer->parts->listView->scrollRect->set_verticalNormalizedPosition(0.3f);
    viewer->Open();
    EXPECT_FLOAT_EQ(viewer->scrollPosition(), 1.0f) << "reopened at the top";
}

}  // namespace
}  // namespace title_text_panel_test
