/*
 * Tests the picture list, the pager and the viewer, which share one piece of state: the current
 * index in RecentAssetCache. The list writes it when a picture is confirmed and reads it when it
 * is shown again, and the viewer opens its pager on it. Indexes and positions count from 0, while
 * picture ids and ShowPage count from 1. Loading takes frames, so the pager tests run the host
 * until the pager is no longer busy and then look at the picture, the placeholder and the logged
 * errors.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/PictureListPanel.h"
#include "game/menu/items/PictureListScreen.h"
#include "game/menu/items/PicturePager.h"
#include "game/menu/items/PictureRow.h"
#include "game/menu/items/PictureViewerScreen.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/managers/EntrySelectFixture.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using game::CommonSe;
using game::PictureListPanel;
using game::PicturePager;
using game::RecentAssetCache;
using testing_support::Child;

// Keeps the sound ids, which lets a test prove that a step past either end is silent.
class RecordingPicturePager : public PicturePager {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class RecordingPictureList : public PictureListPanel {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The pager with its picture (700 high in the prefab), placeholder and both arrows.
RecordingPicturePager* MakePager(eng::GameObject* parent) {
    auto* pager = Child(parent, "Pager")->AddComponent<RecordingPicturePager>();
    eng::GameObject* pictureObject = Child(pager->gameObject(), "Picture");
    // The height set here is the one Setup takes as the maximum picture height, so it has to be in
    // place before Setup is called.
    dynamic_cast<eng::RectTransform*>(pictureObject->transform())->set_sizeDelta({1200.0f, 700.0f});
    pager->picture = pictureObject->AddComponent<eng::Image>();
    pager->placeholder = Child(pager->gameObject(), "Placeholder");
    pager->placeholder->SetActive(false);
    // Each tuple holds the addresses of an arrow's button and object members and a name. One loop
    // body can thus create both arrows and store them in the pager.
    for (auto [button, object, name] :
         {std::tuple{&pager->previousArrow, &pager->previousArrowObject, "Previous"},
          std::tuple{&pager->nextArrow, &pager->nextArrowObject, "Next"}}) {
        *object = Child(pager->gameObject(), name);
        *button = (*object)->AddComponent<eng::Button>();
    }
    return pager;
}

// The sample's master data and messages with its three pictures (table82), and the cursor prefabs.
class PictureScreensTest : public EntrySelectFixture {
protected:
    void SetUp() override {
        RecentAssetCache& cache = RecentAssetCache::Instance();
        cache.currentIndex = 0;
        // Three pictures give a last index of 2. A fatal failure in SetUp keeps the test body from
        // running, so no test goes on with a different number of pictures.
        cache.maxIndex = RecentAssetCache::PictureCount() - 1;
        ASSERT_EQ(cache.maxIndex, 2);
    }
    // Gives the list's rows their button and texts, connects the two panel buttons and the confirm
    // callback, and calls Setup last, when all these parts exist. The cursor is not placed yet: a
    // test calls RestoreSelection for that.
    RecordingPictureList* MakePanel() {
        auto* panel = eng::GameObject::CreateUI("Panel")->AddComponent<RecordingPictureList>();
        game::RecyclingListView* list = list_test::MakeList(9, 1, 1);
        list->transform()->SetParent(panel->transform(), false);
        list->scrollRect->set_verticalNormalizedPosition(1.0f);
        for (const eng::Ref<eng::RectTransform>& rowRect : list->rows) {
            eng::GameObject* object = rowRect->gameObject();
            auto* row = object->AddComponent<game::PictureRow>();
            row->button = object->AddComponent<eng::Button>();
            row->numberText = Child(object, "Number")->AddComponent<eng::Text>();
            row->titleText = Child(object, "Title")->AddComponent<eng::Text>();
        }
        panel->listView = list;
        panel->cursorParent = Child(panel->gameObject(), "CursorParent");
        panel->backButton = popup_test::MakeButton(panel->gameObject(), "Back");
        panel->confirmButton = popup_test::MakeButton(panel->gameObject(), "Confirm");
        panel->confirmed = [this] { ++confirms; };
        panel->Setup();
        return panel;
    }
    // The list recycles its row objects, so an entry may have no row at the moment. The result is
    // then null, and a row should be looked up again after the list has moved.
    static game::PictureRow* RowOf(const PictureListPanel* panel, std::int32_t index) {
        eng::GameObject* row = panel->listView->GetRowById(index);
        return row != nullptr ? row->GetComponent<game::PictureRow>() : nullptr;
    }

    int confirms = 0;
};

TEST_F(PictureScreensTest, TheListShowsEveryPictureAndAClickOnTheCurrentRowConfirmsIt) {
    RecentAssetCache::Instance().currentIndex = 0;
    RecordingPictureList* panel = MakePanel();
    ASSERT_EQ(panel->entries().size(), 3u);
    // Position 1 holds id 2, and its row shows the number with two digits, "02".
    EXPECT_EQ(panel->entries()[1].id, 2);
    EXPECT_FALSE(panel->entries()[1].title.empty());
    panel->RestoreSelection();
    EXPECT_EQ(panel->cursorIndex(), 0);
    ASSERT_NE(RowOf(panel, 1), nullptr);
    EXPECT_EQ(RowOf(panel, 1)->numberText->text(), "02");
    // Taken before the click, to show that selecting a visible row leaves the scroll position
    // alone.
    const float scroll = panel->listView->scrollRect->verticalNormalizedPosition();

    // Another row only selects it; a click on the current row confirms it.
    RowOf(panel, 1)->button->Click();
    EXPECT_EQ(panel->cursorIndex(), 1);
    EXPECT_TRUE(panel->entries()[1].selected);
    EXPECT_FALSE(panel->entries()[0].selected);
    EXPECT_EQ(confirms, 0);
    EXPECT_EQ(panel->listView->scrollRect->verticalNormalizedPosition(), scroll)
        << "a row in view does not scroll";
    // The cursor is already on this row, so the second click confirms: it raises the callback and
    // stores index 1 in the shared cache. Both clicks play the confirm sound.
    RowOf(panel, 1)->button->Click();
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(RecentAssetCache::Instance().currentIndex, 1);
    EXPECT_EQ(panel->played, (std::vector<std::int32_t>{CommonSe::Confirm, CommonSe::Confirm}));

    // One pick until the list is shown again.
    panel->confirmButton->button->Click();
    panel->backButton->button->Click();
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(panel->played.size(), 2u);

    // Shown again on the viewer's last picture: the cursor goes there.
    RecentAssetCache::Instance().currentIndex = 2;
    // Besides moving the cursor to the cached index, this lets the panel take a pick again, as the
    // back click below shows.
    panel->RestoreSelection();
    EXPECT_EQ(panel->cursorIndex(), 2);
    EXPECT_TRUE(panel->entries()[2].selected);
    int backs = 0;
    panel->back = [&backs] { ++backs; };
    panel->backButton->button->Click();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(panel->played.back(), CommonSe::Cancel);
}

TEST_F(PictureScreensTest, NoMatchingEntryPutsTheCursorOnTheFirstRow) {
    RecordingPictureList* panel = MakePanel();
    RecentAssetCache::Instance().currentIndex = 2;
    panel->RestoreSelection();
    ASSERT_EQ(panel->cursorIndex(), 2);
    // No entry has id 99. The cursor starts on 2, so ending on 0 shows the fallback to the first
    // row and not a cursor that stayed where it was.
    game::PictureEntry stranger;
    stranger.id = 99;
    panel->OnRowClicked(stranger);
    EXPECT_EQ(panel->cursorIndex(), 0);
}

TEST_F(PictureScreensTest, TheLanguageSuffixFollowsTheLanguageId) {
    struct Case {
        std::int32_t language;
        const char* suffix;
    };
    // The cases sit on the borders between the groups: 2 and 7 give "_a", 8 and 9 give "_b", 10
    // and 12 give "_a" again, and 0, 1 and 13 give no suffix.
    for (const Case c : {Case{0, ""}, Case{1, ""}, Case{2, "_a"}, Case{7, "_a"}, Case{8, "_b"}, Case{9, "_b"},
                         Case{10, "_a"}, Case{12, "_a"}, Case{13, ""}}) {
        EXPECT_EQ(game::PictureListScreen::GetLanguageSuffix(c.language), c.suffix) << c.language;
    }
}

TEST_F(PictureScreensTest, ThePagerStopsAtBothEndsAndHidesTheArrowsThere) {
    RecordingPicturePager* pager = MakePager(parent);
    // The callback may be null, and the pager then works without telling anyone which picture is
    // shown.
    pager->Setup(nullptr);
    EXPECT_EQ(pager->limit(), 2);
    EXPECT_EQ(pager->maxHeight(), 700.0f);
    // ShowPage takes the id, so 1 leads to position 0, the first picture; 3 below leads to
    // position 2, which equals the limit.
    pager->ShowPage(1);
    EXPECT_EQ(pager->position(), 0);
    EXPECT_FALSE(pager->previousArrowObject->activeSelf());
    EXPECT_TRUE(pager->nextArrowObject->activeSelf());
    pager->Previous();
    EXPECT_EQ(pager->position(), 0);
    EXPECT_TRUE(pager->played.empty()) << "nothing before the first picture, not even a sound";

    pager->ShowPage(3);
    EXPECT_TRUE(pager->previousArrowObject->activeSelf());
    EXPECT_FALSE(pager->nextArrowObject->activeSelf());
    pager->Next();
    EXPECT_EQ(pager->position(), 2);
    EXPECT_TRUE(pager->played.empty());

    // The limit is taken from the cache in Setup, so Setup has to run again after the change. With
    // one picture, position 0 is both ends and both arrows are hidden.
    RecentAssetCache::Instance().maxIndex = 0;
    pager->Setup(nullptr);
    pager->ShowPage(1);
    EXPECT_FALSE(pager->previousArrowObject->activeSelf());
    EXPECT_FALSE(pager->nextArrowObject->activeSelf());
}

TEST_F(PictureScreensTest, APictureKeepsItsSizeUpToTheMaximumHeightAndIsScaledDownAboveIt) {
    RecordingPicturePager* pager = MakePager(parent);
    pager->Setup(nullptr);
    auto* rect = dynamic_cast<eng::RectTransform*>(pager->picture->transform());
    // 300 is below the maximum of 700, so the size stays; a small picture is not enlarged.
    pager->ShowSprite(eng::Sprite::Create("small", eng::Rect(0, 0, 400, 300)));
    EXPECT_EQ(rect->sizeDelta(), (eng::Vector2{400.0f, 300.0f}));
    // A height of 1400 is twice the maximum, so both sides are halved: 1000 by 1400 becomes 500 by
    // 700 and the proportions are kept.
    pager->ShowSprite(eng::Sprite::Create("tall", eng::Rect(0, 0, 1000, 1400)));
    EXPECT_EQ(rect->sizeDelta(), (eng::Vector2{500.0f, 700.0f}));
    EXPECT_EQ(pager->picture->sprite()->name(), "tall");
}

TEST_F(PictureScreensTest, APictureThatCannotArriveShowsThePlaceholderAndNamesItsId) {
    RecordingPicturePager* pager = MakePager(parent);
    std::vector<std::int32_t> shown;
    pager->Setup([&shown](std::int32_t id) { shown.push_back(id); });
    pager->ShowPage(2);
    // The limit is ten frames above the pager's own waiting time, so the pager can give up by
    // itself before the test does.
    ASSERT_TRUE(host.RunUntil([&] { return !pager->IsShowing(); }, PicturePager::kPictureWaitFrames + 10));
    EXPECT_NE(pager->picture->sprite(), nullptr) << "the sample's picture arrives";
    EXPECT_FALSE(pager->placeholder->activeSelf());

    // An id without a picture record can never load: the placeholder, the callback and one error naming it.
    console().Clear();
    pager->ShowPage(7);
    ASSERT_TRUE(host.RunUntil([&] { return !pager->IsShowing(); }, PicturePager::kPictureWaitFrames + 10));
    EXPECT_TRUE(pager->placeholder->activeSelf());
    EXPECT_EQ(pager->picture->sprite(), nullptr);
    // The callback received both ids: it is told of a picture that failed as well as of one that
    // arrived.
    EXPECT_EQ(shown, (std::vector<std::int32_t>{2, 7}));
    EXPECT_EQ(console().Count(eng::LogType::Error, "picture 7 did not arrive"), 1u);

    // A record whose asset the registry lacks: the error names the asset's group and name.
    auto* pictures = const_cast<game::RecordDictionary<game::Table82Record>*>(
        game::RecordLookup::All<game::Table82Record>());
    ASSERT_NE(pictures, nullptr);
    pictures->Put(master_test::MakeRecord<game::Table82Record>({{0, 8}}, {{0, "nowhere"}, {1, "absent"}}));
    pager->ShowPage(8);
    ASSERT_TRUE(host.RunUntil([&] { return !pager->IsShowing(); }, PicturePager::kPictureWaitFrames + 10));
    EXPECT_EQ(console().Count(eng::LogType::Error, "picture 8 (nowhere/absent) did not arrive"), 1u);
}

TEST_F(PictureScreensTest, TheViewerShowsItsControlsOnEveryOpeningAndTogglesThem) {
    eng::GameObject* root = eng::GameObject::CreateUI("Viewer");
    auto* viewer = root->AddComponent<game::PictureViewerScreen>();
    viewer->backButton = popup_test::MakeButton(root, "Back");
    viewer->decorations = {Child(root, "Top"), Child(root, "Bottom")};
    viewer->title = Child(root, "Title")->AddComponent<eng::Text>();
    viewer->toggleButton = Child(root, "Toggle")->AddComponent<eng::Button>();
    viewer->pager = MakePager(root);
    // Init comes after all parts are assigned and before the first Open, since the buttons used
    // below must be connected by then.
    viewer->Init();
    RecentAssetCache::Instance().currentIndex = 1;
    viewer->Open();
    // The viewer starts on the cached index: 1 gives position 1, the second picture.
    EXPECT_EQ(viewer->pager->position(), 1);
    EXPECT_FALSE(viewer->title->text().empty());
    viewer->toggleButton->Click();
    // One flag governs the back button and the decorations together, so each of them is checked
    // after the toggle.
    EXPECT_FALSE(viewer->controlsVisible());
    EXPECT_FALSE(viewer->backButton->gameObject()->activeSelf());
    EXPECT_FALSE(viewer->decorations[1]->activeSelf());
    viewer->toggleButton->Click();
    EXPECT_TRUE(viewer->backButton->gameObject()->activeSelf());
    // The controls are hidden again before the second Open, so that their return comes from
    // opening and not from an earlier toggle.
    viewer->toggleButton->Click();
    viewer->Open();
    EXPECT_TRUE(viewer->controlsVisible());
    EXPECT_TRUE(viewer->decorations[0]->activeSelf());

    int backs = 0;
    // Set after Init and Open and still used, so the callback is read at the click and not when
    // the button is connected.
    viewer->back = [&backs] { ++backs; };
    viewer->backButton->button->Click();
    viewer->backButton->button->Click();
    EXPECT_EQ(backs, 1) << "one pick until the viewer opens again";
}

}  // namespace
