// The pointer catalogue over the sample's foes: the list's rows, clicks, decide and scroll flags; the
// screen's pages, counts and part markers; the detail panel's met test, zoom, forms and back.
#include "game/menu/save/CatalogueScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/grids/CatalogueFixture.h"
#include "game/menu/save/CatalogueDetailPanel.h"
#include "game/menu/save/CatalogueList.h"
#include "game/menu/save/CataloguePageView.h"
#include "game/menu/save/CataloguePrompt.h"
#include "game/menu/save/CatalogueRow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::CatalogueDetailEntry;
using game::CatalogueDetailPanel;
using game::CatalogueList;
using game::CataloguePageView;
using game::CatalogueRow;
using game::CatalogueScreen;
using game::setup::OverrideFlags;
using testing_support::Child;

// The recording classes below are created by AddComponent and get no reference to the test, so
// they reach its sound list through this pointer. PlaySe uses it without a null check, so a
// fixture has to set it before a component can play a sound.
std::vector<std::int32_t>* g_catalogueSounds = nullptr;

// Replaces the sound hook with one that appends the id, so a test can compare both the ids and
// their order with a plain vector. The two classes below do the same for the screen and the detail
// panel, and all three write to the one list.
class RecordingCatalogueList : public CatalogueList {
protected:
    void PlaySe(std::int32_t id) override { g_catalogueSounds->push_back(id); }
};
class RecordingCatalogueScreen : public CatalogueScreen {
protected:
    void PlaySe(std::int32_t id) override { g_catalogueSounds->push_back(id); }
};
class RecordingCatalogueDetail : public CatalogueDetailPanel {
protected:
    void PlaySe(std::int32_t id) override { g_catalogueSounds->push_back(id); }
};

// Each button gets an object of its own, so its activeSelf can be checked or switched without
// touching the other controls under the same parent.
eng::Button* MakeCatalogueButton(eng::GameObject* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<eng::Button>();
}

class CatalogueScreenTest : public catalogue_test::CatalogueFixture {
protected:
    // The sound pointer is set first, before any component exists that could play through it. The
    // screen's own Setup comes only after the panels, rows, texts and buttons are assigned.
    void SetUp() override {
        g_catalogueSounds = &sounds;
        CatalogueFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Catalogue");
        screen = root->AddComponent<RecordingCatalogueScreen>();
        eng::GameObject* listObject = Child(root, "List");
        auto* panel = listObject->AddComponent<RecordingCatalogueList>();
        panel->caption = Child(listObject, "Caption")->AddComponent<eng::Text>();
        panel->subCaption = Child(listObject, "SubCaption")->AddComponent<eng::Text>();
        panel->cursorParent = Child(listObject, "Cursors");
        panel->decideButton = MakeCatalogueButton(listObject, "Decide");
        game::RecyclingListView* view = list_test::MakeList(10, 5, 1);
        view->transform()->SetParent(panel->transform(), false);
        // The row component goes on the list row's own object, because Row() looks it up there
        // with GetComponent. The click button sits on that same object, while texts and anchor are
        // children.
        for (const auto& rect : view->rows) {
            auto* row = rect->gameObject()->AddComponent<CatalogueRow>();
            row->numberText = Child(row->gameObject(), "Number")->AddComponent<eng::Text>();
            row->nameText = Child(row->gameObject(), "Name")->AddComponent<eng::Text>();
            row->anchor = Child(row->gameObject(), "Anchor");
            row->clickButton = row->gameObject()->AddComponent<eng::Button>();
        }
        panel->scroll = view;
        eng::GameObject* pageObject = Child(root, "Page");
        auto* pages = pageObject->AddComponent<CataloguePageView>();
        pages->countCaption = Child(pageObject, "CountCaption")->AddComponent<eng::Text>();
        pages->registeredCountText = Child(pageObject, "Registered")->AddComponent<eng::Text>();
        pages->totalCountText = Child(pageObject, "Total")->AddComponent<eng::Text>();
        pages->picture = Child(pageObject, "Picture")->AddComponent<eng::Image>();
        // The part tests depend on this size. The picture stands for a space of 800 units, so one
        // unit is 400/800 = 0.5 across and 300/800 = 0.375 down; another size would change the
        // part positions they expect.
        dynamic_cast<eng::RectTransform*>(pages->picture->transform())->set_sizeDelta({400.0f, 300.0f});
        pages->partsParent = Child(pageObject, "Parts");
        pages->unregisteredMark = Child(pageObject, "Mark");
        screen->listPanel = panel;
        screen->pageView = pages;
        screen->backButton = MakeCatalogueButton(root, "Back");
        screen->decideButton = MakeCatalogueButton(root, "Decide");
        screen->titleText = Child(root, "Title")->AddComponent<eng::Text>();
        screen->prevPageButton = MakeCatalogueButton(root, "Prev");
        screen->nextPageButton = MakeCatalogueButton(root, "Next");
        // The two decide paths are recorded apart: the list reports the entry alone, the screen
        // reports the entry with the page it is on. A test can therefore tell which of them fired.
        screen->Setup(
            resources.get(), [this](OverrideFlags* entry) { listDecided.push_back(entry); },
            [this](OverrideFlags* entry, std::int32_t page) { decided.emplace_back(entry, page); },
            [this] { ++backs; });
        // Each id gets a sprite named after it, so a test can read from the sprite's name which id
        // the page chose. Key 1 is the placeholder picture, shown for an unregistered entry or for
        // an id that is not in this map.
        for (std::int32_t key : {1, 11, 12, 13})
            pages->sprites()[key] = eng::Sprite::Create("page" + std::to_string(key));
        // Gives one page to the entries present now. Entries that a test adds later with FillTo
        // are not covered, so a test that looks at their pages sets the ids again.
        for (OverrideFlags* entry : list)
            entry->pageImageIds = {11};
    }
    void TearDown() override {
        // The pointer refers to a member of this fixture, which is destroyed after the test, so it
        // is cleared before the base class tears down.
        g_catalogueSounds = nullptr;
        CatalogueFixture::TearDown();
    }
    // Hands over the list as it stands, so a test that changes it calls this again. Sounds made
    // while opening are dropped, and later expectations count only what the test itself triggers.
    void Show(bool reset = true) {
        screen->SetEntries(list);
        screen->Refresh(reset);
        Frames(2);  // the rows' tasks start, then run
        sounds.clear();
    }
    CatalogueList* List() const { return screen->listPanel.get(); }
    CataloguePageView* Pages() const { return screen->pageView.get(); }
    // Use it only for an index that has a row at the moment: GetRowById returns null otherwise, as
    // the empty list shows, and the result is dereferenced here.
    CatalogueRow* Row(std::int32_t index) const {
        return List()->scroll->GetRowById(index)->GetComponent<CatalogueRow>();
    }

    RecordingCatalogueScreen* screen = nullptr;
    std::vector<std::int32_t> sounds;
    std::vector<OverrideFlags*> listDecided;
    // The page is an index from 0, so the third page of an entry is recorded as 2.
    std::vector<std::pair<OverrideFlags*, std::int32_t>> decided;
    int backs = 0;
};

TEST_F(CatalogueScreenTest, AnEmptyListHasNoRowAHiddenCursorNoSelectionAndDecideRefuses) {
    list.clear();
    Show();
    EXPECT_EQ(List()->scroll->GetRowById(0), nullptr);
    EXPECT_FALSE(List()->cursor()->gameObject()->activeSelf());
    EXPECT_EQ(List()->GetSelected(), nullptr);
    // With no row to click, Decide is called directly. Sound 4 is the refusal and sound 2 the
    // acceptance throughout these tests; the callback must stay silent on a refusal.
    List()->Decide();
    EXPECT_EQ(sounds, std::vector<std::int32_t>{4});
    EXPECT_TRUE(listDecided.empty());
    EXPECT_FALSE(screen->prevPageButton->gameObject()->activeSelf());
    EXPECT_FALSE(screen->nextPageButton->gameObject()->activeSelf());
}

TEST_F(CatalogueScreenTest, RowsShowTheNameOrThePlaceholderInGreyAndClicksDecideOnlyTheSettledRow) {
    Show();
    EXPECT_EQ(List()->caption->text(), game::MessageKeys::At(CatalogueList::kCaptionKey));
    // The number is the row index plus one, padded to three digits, so index 0 reads 001. It is
    // the name that depends on the entry being registered: rows 0 and 1 of the sample are, rows 2
    // and 3 are not.
    EXPECT_EQ(Row(0)->numberText->text(), "001");
    EXPECT_NE(Row(0)->nameText->text(), game::MessageKeys::At(CatalogueRow::kUnknownNameKey));
    EXPECT_EQ(Row(2)->nameText->text(), game::MessageKeys::At(CatalogueRow::kUnknownNameKey));
    EXPECT_EQ(Row(2)->nameText->color(), game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    // The recorded index is the settled row and can lag behind the cursor. A click decides only
    // when it hits the recorded row, which is why the first click on row 0 counts at once.
    EXPECT_EQ(List()->recordedIndex(), 0);

    Row(0)->clickButton->onClick.Invoke();  // the settled row, registered: decided
    EXPECT_EQ(listDecided, std::vector<OverrideFlags*>{list[0]});
    EXPECT_EQ(sounds, std::vector<std::int32_t>{2});

    sounds.clear();
    Row(1)->clickButton->onClick.Invoke();  // another row: only the cursor moves
    EXPECT_EQ(List()->CursorIndex(), 1);
    // No frame has run since the click on row 1, so row 3 is also just a cursor move. The sound
    // follows the row moved onto: 2 for the registered row 1, then 4 for row 3, and nothing is
    // decided.
    Row(3)->clickButton->onClick.Invoke();
    EXPECT_EQ(sounds, (std::vector<std::int32_t>{2, 4})) << "registered, then not";
    EXPECT_EQ(listDecided.size(), 1u);

    Frames(1);  // settles on row 3 (not registered): a click there refuses
    // This is the step that takes the cursor's row over as the recorded one. Without it the next
    // click could be taken for another move instead of a refused decide.
    List()->RefreshCursor();
    EXPECT_EQ(List()->recordedIndex(), 3);
    sounds.clear();
    Row(3)->clickButton->onClick.Invoke();
    EXPECT_EQ(sounds, std::vector<std::int32_t>{4});
    EXPECT_EQ(listDecided.size(), 1u);
}

TEST_F(CatalogueScreenTest, ScrollFlagsAreBothOffWhenTheListFitsOnlyDownAtTheTopOnlyUpAtTheBottom) {
    list.resize(3);  // three rows fit the five lines of the view
    Show();
    EXPECT_FALSE(List()->canScrollUp());
    EXPECT_FALSE(List()->canScrollDown());

    FillTo(20);
    // Shown again because the list grew from 3 entries to 20; twenty rows overrun the five lines,
    // so scrolling down becomes possible while the view is at the top.
    Show();
    EXPECT_FALSE(List()->canScrollUp()) << "at the top";
    EXPECT_TRUE(List()->canScrollDown());
    // The normalized position runs from 1 at the top to 0 at the bottom. The flags are recomputed
    // by hand after each move, so no frame has to pass before they are checked.
    List()->scroll->scrollRect->set_verticalNormalizedPosition(0.0f);
    List()->UpdateScrollArrows();
    EXPECT_TRUE(List()->canScrollUp()) << "at the bottom";
    EXPECT_FALSE(List()->canScrollDown());
    List()->scroll->scrollRect->set_verticalNormalizedPosition(0.5f);
    List()->UpdateScrollArrows();
    EXPECT_TRUE(List()->canScrollUp());
    EXPECT_TRUE(List()->canScrollDown());
}

TEST_F(CatalogueScreenTest, PagesStepWithinTheEntryAndOnePageHidesBothButtons) {
    // Three pages give the indices 0, 1 and 2. The ids are set before Show, so the screen opens on
    // page 0 with a next button and no previous one.
    list[0]->pageImageIds = {11, 12, 13};
    Show();
    EXPECT_EQ(screen->titleText->text(), game::MessageKeys::At(CatalogueScreen::kTitleKey));
    EXPECT_FALSE(screen->prevPageButton->gameObject()->activeSelf());
    EXPECT_TRUE(screen->nextPageButton->gameObject()->activeSelf());
    EXPECT_EQ(Pages()->picture->sprite()->name(), "page11");

    // The two ends differ in sound: PrevPage on page 0 changes nothing but still plays 2, while
    // NextPage on the last page changes nothing and plays nothing.
    screen->PrevPage();
    EXPECT_EQ(screen->page(), 0) << "page 0 stays";
    EXPECT_EQ(sounds, std::vector<std::int32_t>{2});
    // One step goes through the button and one through the method, from page 0 to 1 to 2, which
    // shows that the button is connected to the same stepping.
    screen->nextPageButton->onClick.Invoke();
    screen->NextPage();
    EXPECT_EQ(screen->page(), 2);
    EXPECT_EQ(Pages()->picture->sprite()->name(), "page13");
    EXPECT_FALSE(screen->nextPageButton->gameObject()->activeSelf());
    sounds.clear();
    screen->NextPage();
    EXPECT_EQ(screen->page(), 2);
    EXPECT_TRUE(sounds.empty()) << "the last page is silent";

    screen->decideButton->onClick.Invoke();
    ASSERT_EQ(decided.size(), 1u);
    EXPECT_EQ(decided[0], std::make_pair(list[0], 2));
    screen->backButton->onClick.Invoke();
    EXPECT_EQ(backs, 1);
    // 902 is the sound of going back; the detail panel plays the same id.
    EXPECT_EQ(sounds.back(), 902);

    // Moving the cursor is enough to change the entry on the page view, with no decide needed. The
    // page index must return to 0, since 2 would lie outside an entry with one page.
    Row(1)->clickButton->onClick.Invoke();  // one page: both hidden, back on page 0
    EXPECT_EQ(screen->page(), 0);
    EXPECT_FALSE(screen->prevPageButton->gameObject()->activeSelf());
    EXPECT_FALSE(screen->nextPageButton->gameObject()->activeSelf());
}

TEST_F(CatalogueScreenTest, TheCountsAndAnUnregisteredEntryShowThePlaceholderWithTheMarkAndNoParts) {
    FillTo(12);
    for (OverrideFlags* entry : list)
        entry->pageImageIds = {11};
    // Rows 0 and 1 are registered already, so adding rows 2, 3 and 4 makes the expected 5 of 12.
    for (std::size_t i = 2; i < 5; ++i)
        SetFlags(list[i], true, false);
    // The unregistered entry is given a part position on purpose. Its parts must stay hidden
    // because it is unregistered, not because there is nothing to place.
    list[6]->pagePoints[0] = {{400.0f, 200.0f}};
    Show();
    EXPECT_EQ(Pages()->registeredCountText->text(), "5");
    EXPECT_EQ(Pages()->totalCountText->text(), "12");

    Row(6)->clickButton->onClick.Invoke();
    EXPECT_EQ(Pages()->picture->sprite()->name(), "page1");
    EXPECT_TRUE(Pages()->unregisteredMark->activeSelf());
    for (const auto& part : Pages()->parts())
        EXPECT_FALSE(part->gameObject()->activeSelf());

    list[0]->pageImageIds = {77};  // an id the sprites lack: the placeholder
    // Entry 0 is registered but its picture is missing. The placeholder appears without the mark,
    // so the mark follows the registration and not the picture shown.
    Pages()->ShowPage(0, list[0]);
    EXPECT_EQ(Pages()->picture->sprite()->name(), "page1");
    EXPECT_FALSE(Pages()->unregisteredMark->activeSelf());
}

TEST_F(CatalogueScreenTest, PartsArePlacedInTheEightHundredUnitSpaceScaledByTheLayoutAndHiddenWithoutAScale) {
    Show();
    CataloguePageView* pages = Pages();
    // At scale 1 the point (400, 200) lands at 400 * 0.5 = 200 and 200 * 0.375 = 75. The y value
    // turns negative because points count downwards. One point uses one part, so the second stays
    // hidden.
    pages->ShowParts({{400.0f, 200.0f}}, {1.0f, 1.0f});
    EXPECT_EQ(pages->parts()[0]->transform()->localPosition(), eng::Vector3(200.0f, -75.0f, 0.0f));
    EXPECT_TRUE(pages->parts()[0]->gameObject()->activeSelf());
    EXPECT_FALSE(pages->parts()[1]->gameObject()->activeSelf());

    // The records are joined by value: entry 0's page id 11 stands in column 1 of the picture, and
    // the 7 in its column 3 is found in column 1 of the layout. Columns 3 and 4 of the layout
    // yield the scale (2, 1). The lambdas refer to these locals, so they work only while this test
    // body runs.
    auto picture = master_test::MakeRecord<game::EnemyListEntryRecord>({{0, 1}, {1, 11}, {3, 7}});
    auto layout = master_test::MakeRecord<game::EnemyListEntryRecord>({{0, 2}, {1, 7}, {3, 100}, {4, 50}});
    pages->tables.pictures = [&] { return std::vector<const game::MasterRecord*>{picture.get()}; };
    pages->tables.layouts = [&] { return std::vector<const game::MasterRecord*>{layout.get()}; };
    SetFlags(list[0], true, true);
    EXPECT_EQ(pages->PageScale(0, *list[0]), eng::Vector2(2.0f, 1.0f));
    // The point is divided by the scale and rounded before it is placed: 301 / 2 = 150.5 becomes
    // 150, then 150 * 0.5 = 75. For y, 75 / 1 * 0.375 = 28.125.
    list[0]->pagePoints[0] = {{301.0f, 75.0f}};
    pages->ShowPage(0, list[0]);
    EXPECT_EQ(pages->parts()[0]->transform()->localPosition(), eng::Vector3(75.0f, -28.125f, 0.0f))
        << "150.5 goes to the even 150";

    SetFlags(list[0], true, false);  // no layout flag: the scale stays (0, 0)
    pages->ShowPage(0, list[0]);
    EXPECT_FALSE(pages->parts()[0]->gameObject()->activeSelf());

    // Twelve points are more than the parts made so far, so the pool has to grow. All points are
    // equal, which lets the last, newly made part be compared directly with the first.
    std::vector<eng::Vector2> many(12, eng::Vector2(80.0f, 80.0f));
    pages->ShowParts(many, {2.0f, 2.0f});
    ASSERT_EQ(pages->parts().size(), 12u);
    EXPECT_EQ(pages->parts()[11]->transform()->localPosition(),
              pages->parts()[0]->transform()->localPosition())
        << "the grown parts are scaled like the pooled ones";
    EXPECT_TRUE(pages->parts()[11]->gameObject()->activeSelf());
}

TEST_F(CatalogueScreenTest, TheGamesTablesMeetEverySampleFoeInItsFormationsAndNoUnknownOne) {
    // The panel gets no Setup call and no replacement tables, so CanBeMet answers from the game's
    // own data.
    auto* detail = eng::GameObject::CreateUI("Detail")->AddComponent<RecordingCatalogueDetail>();
    for (std::int32_t foe = 1; foe <= 6; ++foe)
        EXPECT_TRUE(detail->CanBeMet(foe)) << "foe " << foe;
    EXPECT_FALSE(detail->CanBeMet(99));
}

// ---- detail panel -------------------------------------------------------------------------------------

class CatalogueDetailPanelTest : public EngineTest {
protected:
    using Record = std::unique_ptr<game::FormationRecord>;
    // Replaces the tables the panel reads with small ones held by the fixture. The lambdas read
    // the vectors on each call, so a formation added later in a test counts at the next SetEntry.
    void SetUp() override {
        EngineTest::SetUp();
        g_catalogueSounds = &sounds;
        eng::GameObject* root = eng::GameObject::CreateUI("Detail");
        panel = root->AddComponent<RecordingCatalogueDetail>();
        panel->header = Child(root, "Header")->AddComponent<game::CatalogueHeader>();
        panel->mainImage = Child(root, "Main")->AddComponent<eng::Image>();
        panel->shadowImage = Child(root, "Shadow")->AddComponent<eng::Image>();
        panel->backButton = MakeCatalogueButton(root, "Back");
        panel->decideButton = MakeCatalogueButton(root, "Decide");
        panel->formButton = MakeCatalogueButton(root, "Form");
        // Links: foe 10 (entry 1), foe 20 (entry 2, made of parts: group 5), its parts foes 30 and 40.
        for (const auto& ints : std::vector<std::map<int, std::int32_t>>{
                 {{0, 1}, {1, 10}}, {{0, 2}, {1, 20}, {3, 3}}, {{0, 3}, {1, 30}}, {{0, 4}, {1, 40}}})
            links.push_back(Rec(ints));
        // Both rows carry 20 in column 1 and an entry id in column 2. The ids 3 and 4 lead through
        // the links to foes 30 and 40, so foe 20 counts as met when either of those occurs.
        parts.push_back(Rec({{1, 20}, {2, 3}}));
        parts.push_back(Rec({{1, 20}, {2, 4}}));
        panel->tables.links = [this] { return Rows(links); };
        // Searches by the entry id in column 0, not by the foe in column 1; an unknown id gives
        // null.
        panel->tables.creature = [this](std::int32_t id) -> const game::MasterRecord* {
            for (const Record& link : links)
                if (link->GetInt(0) == id)
                    return link.get();
            return nullptr;
        };
        panel->tables.parts = [this] { return Rows(parts); };
        panel->tables.formations = [this] { return Rows(formations); };
        // Only group 9 carries flag 14, so a test chooses whether a formation counts by passing 9
        // or another group.
        panel->tables.battleFlags = [](std::int32_t group) {
            return group == 9 ? std::vector<std::int32_t>{3, 14} : std::vector<std::int32_t>{3};
        };
        // The 3 in the first pair lies strictly between the 2 and 5 of the second, which gives the
        // zoom of 1.5 that the sprite test calculates with.
        panel->Setup(
            nullptr, [this] { ++backs; }, nullptr, nullptr, nullptr,
            [this](CatalogueDetailEntry* entry) { forms.push_back(entry); }, {0.0f, 3.0f}, {5.0f, 2.0f});
    }
    void TearDown() override {
        g_catalogueSounds = nullptr;
        EngineTest::TearDown();
    }
    // Records of a table wide enough for every column the met test reads.
    static Record Rec(const std::map<int, std::int32_t>& ints) {
        return master_test::MakeRecord<game::FormationRecord>(ints);
    }
    // A formation with the foe in its member slot and the battle flag group.
    void AddFormation(std::int32_t foe, std::int32_t slotColumn, std::int32_t flagGroup) {
        formations.push_back(Rec({{slotColumn, foe}, {12, flagGroup}}));
    }
    // The pointers are borrowed from the fixture's records. They stay valid when the vector grows,
    // because it moves the owning pointers and not the records.
    static std::vector<const game::MasterRecord*> Rows(const std::vector<Record>& records) {
        std::vector<const game::MasterRecord*> rows;
        for (const Record& record : records)
            rows.push_back(record.get());
        return rows;
    }
    // The entry lives only for this call, so the button is read before returning. Each call sets a
    // new entry, which makes the panel run its met test again.
    bool DecideShownFor(const game::MasterRecord* record) {
        CatalogueDetailEntry entry;
        entry.record = record;
        panel->SetEntry(&entry);
        return panel->decideButton->gameObject()->activeSelf();
    }

    RecordingCatalogueDetail* panel = nullptr;
    std::vector<std::int32_t> sounds;
    std::vector<Record> links;
    std::vector<Record> parts;
    std::vector<Record> formations;
    std::vector<CatalogueDetailEntry*> forms;
    int backs = 0;
};

TEST_F(CatalogueDetailPanelTest, DecideShowsOnlyForARecordMetInAFormationWithoutFlagFourteen) {
    const Record foe10 = Rec({{0, 10}});
    const Record foe20 = Rec({{0, 20}});
    EXPECT_FALSE(DecideShownFor(foe10.get())) << "in no formation";
    AddFormation(10, 47, 9);
    EXPECT_FALSE(DecideShownFor(foe10.get())) << "only in formations carrying flag 14";
    // One formation without flag 14 is enough; the blocked one from before is still in the table.
    // The slot column differs too, 47 and then 19, so more than one member slot is searched.
    AddFormation(10, 19, 2);
    EXPECT_TRUE(DecideShownFor(foe10.get()));

    EXPECT_FALSE(DecideShownFor(foe20.get())) << "none of its parts occurs";
    AddFormation(40, 15, 2);
    EXPECT_TRUE(DecideShownFor(foe20.get())) << "a part-made record is met through any part";
    AddFormation(20, 15, 2);
    // Index 2 is the formation with part 40; the two before it belong to foe 10. What remains for
    // foe 20 is a formation with its own id, and that must not count.
    formations.erase(formations.begin() + 2);
    EXPECT_FALSE(DecideShownFor(foe20.get())) << "its own id is not looked up";
}

TEST_F(CatalogueDetailPanelTest, TheZoomScalesTheFiveTimesSpriteOnlyStrictlyBetweenItsBounds) {
    EXPECT_FLOAT_EQ(panel->Zoom(), 1.5f);
    eng::Sprite* sprite = eng::Sprite::Create("foe", eng::Rect(0, 0, 16, 24), {0.5f, 0.5f}, 1.0f);
    // The size is pixels * 5 * zoom: 16 * 5 * 1.5 = 120 and 24 * 5 * 1.5 = 180. The offset takes
    // only the zoom, so (10, 4) becomes (15, 6). A null shadow hides its image.
    panel->ShowSprites(sprite, nullptr, 10.0f, 4.0f);
    auto* rect = dynamic_cast<eng::RectTransform*>(panel->mainImage->transform());
    EXPECT_EQ(rect->sizeDelta(), eng::Vector2(120.0f, 180.0f));
    EXPECT_EQ(rect->anchoredPosition(), eng::Vector2(15.0f, 6.0f));
    EXPECT_FALSE(panel->shadowImage->gameObject()->activeSelf());

    eng::Sprite* shadow = eng::Sprite::Create("foe_shadow", eng::Rect(0, 0, 16, 8), {0.5f, 0.5f}, 1.0f);
    panel->ShowSprites(sprite, shadow, 0.0f, 0.0f);
    auto* shadowRect = dynamic_cast<eng::RectTransform*>(panel->shadowImage->transform());
    EXPECT_EQ(shadowRect->sizeDelta(), eng::Vector2(120.0f, 60.0f));
    // The shadow is lowered by half the foe's height less half its own, 90 - 30 = 60, so the
    // bottom edges of the two images meet.
    EXPECT_EQ(shadowRect->anchoredPosition(), eng::Vector2(0.0f, -(90.0f - 30.0f)));
    EXPECT_NEAR(panel->shadowImage->color().a, 63.0f / 255.0f, 1e-6f);

    // Both bounds are excluded: a value equal to 2 or to 5 leaves the zoom at 1.
    for (const float y : {2.0f, 5.0f}) {
        panel->Setup(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {0.0f, y}, {5.0f, 2.0f});
        EXPECT_FLOAT_EQ(panel->Zoom(), 1.0f) << "at the bound " << y;
    }
}

TEST_F(CatalogueDetailPanelTest, FormsCycleThroughTheSourceAndBackCallsOnceUntilHidden) {
    CatalogueDetailEntry f0;
    CatalogueDetailEntry f1;
    CatalogueDetailEntry source;
    source.hasForms = true;
    source.formsSource = true;
    source.forms = {&f0, &f1};
    panel->SetEntry(&source);
    EXPECT_TRUE(panel->formButton->gameObject()->activeSelf());
    for (int i = 0; i < 4; ++i)
        panel->formButton->onClick.Invoke();
    // The panel keeps the position in the cycle itself, as the callback here only records. After
    // the last form comes the source entry, then the first form again.
    EXPECT_EQ(forms, (std::vector<CatalogueDetailEntry*>{&f0, &f1, &source, &f0}));

    panel->backButton->onClick.Invoke();
    panel->backButton->onClick.Invoke();
    // The second click plays its sound but does not call back again. Hide arms the callback once
    // more, so three clicks make three sounds and two calls.
    EXPECT_EQ(backs, 1);
    panel->Hide();
    panel->backButton->onClick.Invoke();
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 902), 3);

    CatalogueDetailEntry plain;
    panel->SetEntry(&plain);
    EXPECT_FALSE(panel->formButton->gameObject()->activeSelf());
    forms.clear();
    // NextForm is called directly because the button is hidden; for an entry without forms it must
    // do nothing.
    panel->NextForm();
    EXPECT_TRUE(forms.empty());
}

TEST_F(CatalogueDetailPanelTest, ThePromptsButtonsOnlyCallTheirOwnCallbackAndTheFirstHidesUnlessOffered) {
    eng::GameObject* object = eng::GameObject::CreateUI("Prompt");
    auto* prompt = object->AddComponent<game::CataloguePrompt>();
    prompt->firstButton = MakeCatalogueButton(object, "First");
    prompt->secondButton = MakeCatalogueButton(object, "Second");
    prompt->backButton = MakeCatalogueButton(object, "Back");
    prompt->caption = Child(object, "Caption")->AddComponent<eng::Text>();
    std::vector<int> calls;
    prompt->Setup([&] { calls.push_back(1); }, [&] { calls.push_back(2); }, [&] { calls.push_back(3); });
    EXPECT_EQ(prompt->caption->text(), game::MessageKeys::At(game::CataloguePrompt::kCaptionKey));
    prompt->backButton->onClick.Invoke();
    prompt->firstButton->onClick.Invoke();
    prompt->secondButton->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(sounds.empty());

    // Switching the object off and on runs the prompt's enabling step, which hides the first
    // button unless it is offered.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(prompt->firstButton->gameObject()->activeSelf()) << "not offered";
    // The button is switched on by hand, so the second pass checks that an offered button is left
    // showing.
    prompt->firstButton->gameObject()->SetActive(true);
    prompt->firstOffered = true;
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(prompt->firstButton->gameObject()->activeSelf());
}

}  // namespace
