// The category screen over the sample's six foes and fourteen more: its entry list and icons kept on one
// entry both ways, decide and cancel, the list's own differences from the catalogue list (the index it
// reports, decide beside the third button, the cursor shown, the top arrow, the wheel only while moving)
// and its header from the category's record.
#include "game/menu/grids/CategoryEntryScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/master/TableRecords.h"
#include "game/field/setup/CatalogueCategory.h"
#include "game/menu/grids/CatalogueFixture.h"
#include "game/menu/grids/CategoryEntryListPanel.h"
#include "game/menu/grids/ThumbnailListView.h"
#include "game/menu/grids/ThumbnailRow.h"
#include "game/system/input/ClickRelay.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/WheelScroller.h"

namespace {

using eng::KeyCode;
using game::ThumbnailListView;
using game::ThumbnailRow;
using game::grids::CategoryEntryListPanel;
using game::grids::CategoryEntryScreen;
using game::setup::OverrideFlags;
using testing_support::Child;

// Runs the category screen with its entry list and its icon view, and checks that a move in one is
// followed by the other. The fixture calls the screen's Frame once a frame, and that drives the
// list; a change of its cursor selects the matching icon, and a click on an icon moves the cursor
// back the same way. Sounds of the screen and the list go into one shared vector, so a test sees
// them in the order they were made. Set-up runs in a fixed order: parts, Setup, SetCategory, then
// SelectEntry to bind the entries.
class RecordingEntryList : public CategoryEntryListPanel {
public:
    // Points at the screen's vector and is null until the fixture sets it. PlaySe uses it without
    // a check, so it must be set before the list can make a sound.
    std::vector<std::int32_t>* played = nullptr;

protected:
    void PlaySe(std::int32_t id) override { played->push_back(id); }
};

class RecordingCategoryScreen : public CategoryEntryScreen {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class CategoryEntryScreenTest : public catalogue_test::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        FillTo(20);
        eng::GameObject* root = eng::GameObject::CreateUI("CategoryScreen");
        screen = root->AddComponent<RecordingCategoryScreen>();
        panel = BuildListPanel<RecordingEntryList>(root);
        // Done before the screen's Setup, so that a sound made during the set-up already has
        // somewhere to go.
        panel->played = &screen->played;
        screen->entryList = panel;
        screen->thumbnails = BuildThumbnails(root);
        categoryRecord = master_test::MakeRecord<game::Table82Record>({{0, 7}});
        // Answers for id 7 and gives null for other ids. It reads the member at the time of the
        // call, so a test can swap the record without wiring the callback again.
        panel->categoryRecords = [this](std::int32_t id) -> const game::MasterRecord* {
            return id == 7 ? categoryRecord.get() : nullptr;
        };
        // The last callback supplies the icons' sprites; returning null leaves them without a
        // picture, which these tests do not look at.
        screen->Setup(
            resources.get(), [this](OverrideFlags* entry) { decided.push_back(entry); },
            [this] { ++cancelled; }, [](const OverrideFlags&) -> eng::Sprite* { return nullptr; });
        category.id = 7;
        category.entries = list;
        screen->SetCategory(category);
        // No entry is asked for and the cursor is reset, so each test starts on the first entry.
        screen->SelectEntry(nullptr, true);
        Step(2);
        screen->played.clear();
    }

    static ThumbnailListView* BuildThumbnails(eng::GameObject* parent) {
        auto* view = Child(parent, "Thumbnails")->AddComponent<ThumbnailListView>();
        view->listView = list_test::MakeList(8, 5, 1);
        // Each row object already made by the list gets its own set of parts, as the selected
        // frame and the click action are checked per row.
        for (const auto& rect : view->listView->rows) {
            eng::GameObject* row = rect->gameObject();
            auto* parts = row->AddComponent<ThumbnailRow>();
            parts->normalFrame = Child(row, "Normal");
            parts->iconImage = Child(row, "Icon")->AddComponent<eng::Image>();
            parts->selectedFrame = Child(row, "Selected");
            parts->placeholder = Child(row, "Placeholder");
            parts->clickTarget = row->AddComponent<game::ClickRelay>();
        }
        view->revealedCountLabel = Child(view->gameObject(), "Revealed")->AddComponent<eng::Text>();
        view->totalCountLabel = Child(view->gameObject(), "Total")->AddComponent<eng::Text>();
        return view;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            screen->Frame();
        }
    }
    void Tap(KeyCode key) {
        script->Tap(key, Next());
        Step(2);
    }
    void TapTogether(KeyCode first, KeyCode second) {
        // The frame number is read once and used for both keys, so they are pressed together.
        const std::int64_t frame = Next();
        script->Tap(first, frame);
        script->Tap(second, frame);
        Step(2);
    }
    std::int32_t Index() const { return panel->CursorIndex(); }
    ThumbnailRow* Icon(std::int32_t index) const {
        // Gives null for an index whose row is not built. The tests use the result directly, so
        // they ask just for icons near the top.
        eng::GameObject* row = screen->thumbnails->listView->GetRowById(index);
        return row != nullptr ? row->GetComponent<ThumbnailRow>() : nullptr;
    }
    eng::ScrollRect* Scroll() const { return panel->listView->scrollRect.get(); }

    RecordingCategoryScreen* screen = nullptr;
    RecordingEntryList* panel = nullptr;
    std::unique_ptr<game::MasterRecord> categoryRecord;
    game::setup::CatalogueCategory category;
    std::vector<OverrideFlags*> decided;
    int cancelled = 0;
};

TEST_F(CategoryEntryScreenTest, TheListCursorAndTheIconsShowOneEntryBothWays) {
    EXPECT_EQ(screen->thumbnails->currentEntry(), list[0]);
    EXPECT_EQ(screen->thumbnails->totalCountLabel->text(), "20");
    // Of the twenty entries just the first two are revealed, which is why the decide tests use
    // indices 0 and 1 for success.
    EXPECT_EQ(screen->thumbnails->revealedCountLabel->text(), "2");

    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(screen->thumbnails->currentEntry(), list[1]) << "a cursor step selects the same icon";
    EXPECT_TRUE(Icon(1)->selectedFrame->activeSelf());
    EXPECT_FALSE(Icon(0)->selectedFrame->activeSelf());

    screen->played.clear();
    Icon(4)->clickTarget->primaryAction();
    EXPECT_EQ(Index(), 4) << "a click on another icon moves the list cursor there";
    EXPECT_EQ(panel->currentEntry(), list[4]);
    // One sound for the whole move, although both the icon selection and the list cursor changed.
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{2});
    EXPECT_TRUE(decided.empty());

    // A second click on the same icon decides the entry under the cursor: unrevealed, refused.
    Icon(4)->clickTarget->primaryAction();
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(screen->played.back(), CategoryEntryListPanel::kRefuseSound);
    // The cursor is on entry 4, so the first click just moves it to 1; the second finds it there
    // and decides.
    Icon(1)->clickTarget->primaryAction();
    Icon(1)->clickTarget->primaryAction();
    EXPECT_EQ(decided, std::vector<OverrideFlags*>{list[1]});
}

TEST_F(CategoryEntryScreenTest, JumpToReportsTheIndexOnceItsRowExistsWithTheStepSound) {
    std::vector<std::pair<std::int32_t, OverrideFlags*>> changes;
    screen->thumbnails->Setup(nullptr, nullptr, nullptr);
    // Setting the list up again replaces the screen's change callback with a recorder, so the test
    // sees the index exactly as the list reports it.
    panel->Setup(
        resources.get(),
        [&](std::int32_t index, OverrideFlags* entry) { changes.emplace_back(index, entry); }, nullptr);
    panel->SetEntries(list, true);
    Step(2);
    // Row 5 is built already; row 17 lies past the built rows and is scrolled to first.
    for (const std::int32_t index : {5, 17}) {
        changes.clear();
        // Cleared for each index, so the jump to 17 cannot pass on what the jump to 5 left behind.
        screen->played.clear();
        panel->JumpTo(index);
        // No frame runs after JumpTo, so the report must be made inside the call, even for row 17,
        // which has to be scrolled to and built first.
        ASSERT_FALSE(changes.empty()) << index;
        EXPECT_EQ(changes.back(), std::make_pair(index, list[static_cast<std::size_t>(index)]));
        EXPECT_EQ(Index(), index);
        EXPECT_EQ(screen->played, std::vector<std::int32_t>{2});
    }
}

TEST_F(CategoryEntryScreenTest, DecideBesideTheThirdButtonButNotBesideCancelAndCancelInTheSameFrame) {
    TapTogether(KeyCode::Return, KeyCode::Tab);
    EXPECT_EQ(decided, std::vector<OverrideFlags*>{list[0]}) << "the third button does not block decide";

    screen->played.clear();
    const std::int64_t frame = Next();
    script->Tap(KeyCode::Return, frame);
    script->Tap(KeyCode::Backspace, frame);
    // Runs just the frame of the press, where TapTogether would also run the release, so the check
    // shows that cancel is not delayed by a frame.
    Frames(1);
    screen->Frame();
    EXPECT_EQ(cancelled, 1) << "cancel reported in the frame of the press";
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{CategoryEntryScreen::kCancelSound});
    EXPECT_EQ(decided.size(), 1u);
    // The release frame, held back above, runs now, before the next keys.
    Step();

    // Moves to index 2, the first unrevealed entry.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::DownArrow);
    screen->played.clear();
    Tap(KeyCode::Return);
    EXPECT_EQ(decided.size(), 1u) << "entry 3 is not revealed";
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{CategoryEntryListPanel::kRefuseSound});
}

TEST_F(CategoryEntryScreenTest, RefillingShowsTheCursorAndTheTopArrowHidesFromNinetyNineHundredths) {
    // Hides the cursor first, so finding it active afterwards shows that the refill turned it on.
    // Passing false with an entry still takes the cursor to that entry.
    panel->SetCursorShown(false);
    screen->SelectEntry(list[1], false);
    EXPECT_TRUE(panel->cursor()->gameObject()->activeSelf());
    EXPECT_EQ(Index(), 1) << "the cursor goes to the entry asked for";

    // Moves to the middle of the list, where both arrows show, so the hidden arrow below is a real
    // change.
    Tap(KeyCode::X);
    ASSERT_TRUE(panel->upArrow->activeSelf());
    ASSERT_TRUE(panel->downArrow->activeSelf());
    // The list a little below its top: row 2 stays in view, so moving there scrolls nothing.
    for (const float position : {0.995f, 0.99f}) {
        Scroll()->set_verticalNormalizedPosition(position);
        Step();  // the view lays its rows out for the position
        // The jump makes the panel work out its arrows again. The assertion after it confirms that
        // the jump did not scroll, which would have spoiled the chosen position.
        panel->JumpTo(2);
        ASSERT_FLOAT_EQ(Scroll()->verticalNormalizedPosition(), position);
        EXPECT_FALSE(panel->upArrow->activeSelf()) << position;
        EXPECT_TRUE(panel->downArrow->activeSelf()) << position;
    }
    Scroll()->set_verticalNormalizedPosition(0.98f);
    Step();
    panel->JumpTo(2);
    EXPECT_TRUE(panel->upArrow->activeSelf()) << "below 0.99 both arrows show";
}

TEST_F(CategoryEntryScreenTest, TheWheelScrollsTheListOnlyInFramesAfterItMoved) {
    Step(3);  // the list at rest
    // Three idle frames let the list settle, so that the movement from binding it does not count
    // as scrolling.
    const float rest = Scroll()->verticalNormalizedPosition();
    script->Wheel(-1.0f, Next());
    Step();
    EXPECT_FLOAT_EQ(Scroll()->verticalNormalizedPosition(), rest) << "at rest the wheel is not read";

    // A changed position counts as movement, so the next frame reads the wheel and one notch down
    // takes a single wheel step off 0.5.
    Scroll()->set_verticalNormalizedPosition(0.5f);  // dragged
    script->Wheel(-1.0f, Next());
    Step();
    EXPECT_NEAR(Scroll()->verticalNormalizedPosition(), 0.5f - game::WheelScroller::kDefaultSpeed, 1e-5f);
}

TEST_F(CategoryEntryScreenTest, TheHeaderComesFromTheCategorysRecordAndAnUnknownCategoryKeepsIt) {
    // The new record carries a header text; calling SetCategory again is what makes the panel look
    // it up.
    categoryRecord = master_test::MakeRecord<game::Table82Record>({{0, 7}}, {{0, "catalogue.beasts"}});
    screen->SetCategory(category);
    EXPECT_EQ(panel->headerLabel->text(), "catalogue.beasts");
    game::setup::CatalogueCategory unknown;
    // The lookup gives null for id 8, so the header keeps its last text, while the entries are
    // still replaced by this category's empty list.
    unknown.id = 8;
    screen->SetCategory(unknown);
    EXPECT_EQ(panel->headerLabel->text(), "catalogue.beasts");
    EXPECT_TRUE(screen->entries().empty());
}

TEST_F(CategoryEntryScreenTest, SetupWithoutResourcesIsAnError) {
    auto* other = eng::GameObject::CreateUI("Other")->AddComponent<CategoryEntryScreen>();
    // With nothing to work from, Setup must end in the engine's null-reference error, as it does
    // for the list panel and the page view.
    EXPECT_THROW(other->Setup(nullptr, nullptr, nullptr, nullptr), eng::NullReferenceException);
}

}  // namespace
