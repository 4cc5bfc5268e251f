// The gallery over the sample's foes: the list and the grid moving each other, the counts, the later of two
// entries of one record, the placeholder of an unregistered entry or a tile without a picture, back, and a
// selection by index that never finds its row.
#include "game/menu/save/GalleryScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/grids/CatalogueFixture.h"
#include "game/menu/save/CatalogueRow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::GalleryGrid;
using game::GalleryList;
using game::GalleryScreen;
using game::GalleryTile;
using game::setup::OverrideFlags;
using testing_support::Child;

// Points at the running fixture's sounds from SetUp to TearDown. The recording components are made
// by AddComponent without arguments, so they reach the log through this global; it must be set
// before either of them plays a sound, as neither checks for null.
std::vector<std::int32_t>* g_gallerySounds = nullptr;

class RecordingGalleryList : public GalleryList {
protected:
    // The list and the screen write to the same log, so a test sees their sounds in one order and
    // notices when both answer a single action.
    void EmitSe(std::int32_t id) override { g_gallerySounds->push_back(id); }
};
class RecordingGalleryScreen : public GalleryScreen {
protected:
    void PlaySe(std::int32_t id) override { g_gallerySounds->push_back(id); }
};

// Builds a gallery screen by hand, with a list and a grid over the entries of CatalogueFixture,
// and records what leaves it: sounds, decided entries and back calls. A test first adjusts the
// entries, then calls Show to hand them to the screen, and then clicks or selects on one side and
// checks the other.
class GalleryScreenTest : public catalogue_test::CatalogueFixture {
protected:
    void SetUp() override {
        g_gallerySounds = &sounds;
        CatalogueFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Gallery");
        screen = root->AddComponent<RecordingGalleryScreen>();
        screen->list = MakeList(root, true);
        eng::GameObject* gridObject = Child(root, "Grid");
        auto* grid = gridObject->AddComponent<GalleryGrid>();
        grid->caption = Child(gridObject, "Caption")->AddComponent<eng::Text>();
        grid->registeredCountText = Child(gridObject, "Registered")->AddComponent<eng::Text>();
        grid->totalCountText = Child(gridObject, "Total")->AddComponent<eng::Text>();
        grid->cursorParent = Child(gridObject, "Cursors");
        // The grid's tiles are the rows of an ordinary recycling list; each row object receives
        // the tile, its view and the parts they use.
        game::RecyclingListView* tiles = list_test::MakeList(10, 5, 1);
        tiles->transform()->SetParent(grid->transform(), false);
        for (const auto& rect : tiles->rows) {
            eng::GameObject* object = rect->gameObject();
            auto* tile = object->AddComponent<GalleryTile>();
            auto* view = object->AddComponent<game::GalleryTileView>();
            view->dimCover = Child(object, "Dim");
            view->picture = Child(object, "Picture")->AddComponent<eng::Image>();
            view->placeholder = Child(object, "Placeholder");
            view->anchor = Child(object, "Anchor");
            tile->view = view;
            tile->clickButton = object->AddComponent<eng::Button>();
            tile->animator = object->AddComponent<eng::Animator>();
        }
        grid->scroll = tiles;
        screen->grid = grid;
        picture = eng::Sprite::Create("foe");
        // All parts are wired before this call. The callbacks capture the fixture, so
        // withoutPicture is read at each lookup and a test may set it after SetUp. While it is
        // null, every entry gets the same picture.
        screen->SetUp(
            resources.get(), [this](OverrideFlags* entry) { decided.push_back(entry); }, [this] { ++backs; },
            [this](OverrideFlags* entry) { return entry == withoutPicture ? nullptr : picture; });
    }
    void TearDown() override {
        g_gallerySounds = nullptr;
        CatalogueFixture::TearDown();
    }
    // Static because it leaves the fixture's members alone: one test builds a second list beside
    // the screen's. With catalogueRows false the row objects exist but carry no CatalogueRow, so
    // looking for one on them finds nothing.
    static RecordingGalleryList* MakeList(eng::GameObject* root, bool catalogueRows) {
        eng::GameObject* listObject = Child(root, "List");
        auto* panel = listObject->AddComponent<RecordingGalleryList>();
        panel->caption = Child(listObject, "Caption")->AddComponent<eng::Text>();
        panel->subCaption = Child(listObject, "SubCaption")->AddComponent<eng::Text>();
        panel->cursorParent = Child(listObject, "Cursors");
        panel->decideButton = Child(listObject, "Decide")->AddComponent<eng::Button>();
        game::RecyclingListView* view = list_test::MakeList(10, 5, 1);
        view->transform()->SetParent(panel->transform(), false);
        if (catalogueRows)
            for (const auto& rect : view->rows) {
                auto* row = rect->gameObject()->AddComponent<game::CatalogueRow>();
                row->numberText = Child(row->gameObject(), "Number")->AddComponent<eng::Text>();
                row->nameText = Child(row->gameObject(), "Name")->AddComponent<eng::Text>();
                row->anchor = Child(row->gameObject(), "Anchor");
                row->clickButton = row->gameObject()->AddComponent<eng::Button>();
            }
        panel->scroll = view;
        return panel;
    }
    void Show(const OverrideFlags* entry = nullptr, bool reset = true) {
        // The entries are handed over on every call, so additions to list made before Show are
        // included; those made afterwards need another Show.
        screen->SetEntries(list, nullptr);
        screen->Show(entry, reset);
        Frames(2);  // the rows' and tiles' tasks start, then run
        // Drops whatever opening the screen played, so that tests can compare the whole log with
        // the sounds of their own action.
        sounds.clear();
    }
    GalleryTile* Tile(std::int32_t index) const { return screen->grid->TileAt(index); }
    // Works only for an index that has a row at the moment, since the result of GetRowById is used
    // without a check.
    game::CatalogueRow* Row(std::int32_t index) const {
        return screen->list->scroll->GetRowById(index)->GetComponent<game::CatalogueRow>();
    }

    RecordingGalleryScreen* screen = nullptr;
    eng::Sprite* picture = nullptr;
    // The one entry whose picture lookup returns null; set it before Show, as the tiles are filled
    // during the frames run there.
    OverrideFlags* withoutPicture = nullptr;
    std::vector<std::int32_t> sounds;
    std::vector<OverrideFlags*> decided;
    int backs = 0;
};

TEST_F(GalleryScreenTest, TheCountsAreTheRegisteredEntriesAndAllOfThem) {
    FillTo(12);
    // These three join the entries registered from the start, 0 and 1, which gives 3 + 2 = 5 of
    // 12.
    for (std::size_t i : {2u, 4u, 9u})
        SetFlags(list[i], true, false);
    Show();
    EXPECT_EQ(screen->grid->registeredCountText->text(), "5");
    EXPECT_EQ(screen->grid->totalCountText->text(), "12");
    EXPECT_EQ(screen->list->caption->text(), "") << "the caption is the collection's, not the set-up's";
    EXPECT_NE(screen->list->subCaption->text(), "");
}

TEST_F(GalleryScreenTest, ClickingATileMovesTheListWithItsSoundAndARowHighlightsItsTile) {
    Show();
    ASSERT_NE(Tile(1), nullptr);
    Tile(1)->clickButton->onClick.Invoke();  // registered
    EXPECT_EQ(screen->list->CursorIndex(), 1);
    EXPECT_EQ(screen->grid->CursorIndex(), 1);
    Tile(3)->clickButton->onClick.Invoke();  // not registered
    EXPECT_EQ(screen->list->CursorIndex(), 3);
    // Sound 2 answers the registered tile and 4 the unregistered one, yet the cursor moves in both
    // cases. Comparing the whole log also proves one sound per click, although the list and the
    // grid both move.
    EXPECT_EQ(sounds, (std::vector<std::int32_t>{2, 4}));
    EXPECT_TRUE(Tile(3)->highlighted());
    EXPECT_FALSE(Tile(1)->highlighted());

    sounds.clear();
    Row(4)->clickButton->onClick.Invoke();  // a list row: the grid follows
    EXPECT_EQ(screen->grid->CursorIndex(), 4);
    EXPECT_EQ(screen->grid->selected(), list[4]);
    EXPECT_TRUE(Tile(4)->highlighted());
    // The dim cover lies on tiles that are not highlighted: moving from 3 to 4 uncovers tile 4 and
    // covers tile 3 again.
    EXPECT_FALSE(Tile(4)->view->dimCover->activeSelf());
    EXPECT_TRUE(Tile(3)->view->dimCover->activeSelf());
    EXPECT_TRUE(screen->grid->cursor()->gameObject()->activeSelf());
}

TEST_F(GalleryScreenTest, AnEntryOfARecordMetTwiceSelectsTheLaterPosition) {
    // The new entry shares the record of entry 1 and lands at the end of the list, so two
    // positions now match that record.
    OverrideFlags* again = Add(list[1]->record, true);
    Show(again, false);
    EXPECT_EQ(screen->list->CursorIndex(), static_cast<std::int32_t>(list.size()) - 1);
    EXPECT_EQ(screen->list->GetSelectedRowEntry(), again);
    // Asking for the earlier entry also ends on the last position, not on 1: the entry is found by
    // its record, and the later match wins.
    Show(list[1], false);
    EXPECT_EQ(screen->list->CursorIndex(), static_cast<std::int32_t>(list.size()) - 1);
}

TEST_F(GalleryScreenTest, AnUnregisteredEntryOrATileWithoutPictureShowsThePlaceholderAndDecideRefuses) {
    withoutPicture = list[1];
    Show();
    EXPECT_TRUE(Tile(0)->view->picture->gameObject()->activeSelf());
    EXPECT_FALSE(Tile(0)->view->placeholder->activeSelf());
    EXPECT_TRUE(Tile(1)->view->placeholder->activeSelf()) << "registered, without a picture";
    EXPECT_TRUE(Tile(2)->view->placeholder->activeSelf()) << "not registered";
    EXPECT_FALSE(Tile(2)->view->picture->gameObject()->activeSelf());

    screen->list->Decide();  // the first entry, registered: the accept sound first
    EXPECT_EQ(decided, std::vector<OverrideFlags*>{list[0]});
    EXPECT_EQ(sounds, std::vector<std::int32_t>{2}) << "one accept sound";
    // Entry 2 is not registered. The log is cleared after the move, so only the refusal is
    // compared below.
    screen->list->SelectIndex(2);
    sounds.clear();
    screen->list->Decide();
    EXPECT_EQ(sounds, std::vector<std::int32_t>{4});
    // Still the one entry from the first Decide: a refused entry plays sound 4 and never reaches
    // the callback.
    EXPECT_EQ(decided.size(), 1u);
}

TEST_F(GalleryScreenTest, BackPlays902AndCallsTheHostOrOnlyPlaysWithoutOne) {
    Show();
    screen->OnBack();
    EXPECT_EQ(sounds, std::vector<std::int32_t>{902});
    EXPECT_EQ(backs, 1);
    // Setting up again replaces the callbacks with null ones. The second back then adds another
    // 902 to the log, while backs stays at 1.
    screen->SetUp(resources.get(), nullptr, nullptr, nullptr);
    screen->OnBack();
    EXPECT_EQ(sounds, (std::vector<std::int32_t>{902, 902}));
    EXPECT_EQ(backs, 1);
}

TEST_F(GalleryScreenTest, SelectingAnIndexWhoseRowIsNeverMadeEndsAfterOneRetry) {
    eng::GameObject* root = eng::GameObject::CreateUI("Other");
    // This list is set up directly, without a screen or grid, but its sounds go to the same log,
    // so the empty log below covers it too.
    RecordingGalleryList* bare = MakeList(root, false);  // rows that are no catalogue rows
    bare->Setup(resources.get(), nullptr, nullptr);
    bare->SetEntries(list, true);
    bare->SelectIndex(3);
    EXPECT_EQ(bare->CursorIndex(), 0) << "nothing was clicked";
    // One below the first index and one past the last: both are ignored without a sound.
    bare->SelectIndex(-1);
    bare->SelectIndex(static_cast<std::int32_t>(list.size()));
    EXPECT_TRUE(sounds.empty());
    // In the screen's list a row not shown yet is scrolled to and found.
    FillTo(12);
    // FillTo has to come first, because Show passes on the list as it stands; index 11 is then the
    // last of 12 entries.
    Show();
    screen->list->SelectIndex(11);
    EXPECT_EQ(screen->list->CursorIndex(), 11);
    // Selecting by index in the list carries the grid along, just as a click on a row does.
    EXPECT_EQ(screen->grid->CursorIndex(), 11);
}

}  // namespace
