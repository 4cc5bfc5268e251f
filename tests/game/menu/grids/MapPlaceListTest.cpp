// The map screen's list half: which records get rows, the cursor's moves (a fresh press wraps, a held key
// stops at the end, pages clamp), what each move reports and shows in the detail panel, and the script
// flags that show or hide a place.

#include "game/menu/grids/MapPlaceList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "MapScreenFixture.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "game/data/hooks/PlaceRuleHook.h"
#include "game/data/hooks/PlaceRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/grids/MapPlaceCondition.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiComponentRef.h"

namespace {

using eng::KeyCode;
using map_screen_test::Entry;
using map_screen_test::EntryPtr;
using map_screen_test::Place;
using map_screen_test::PlacePtr;

class MapPlaceListTest : public map_screen_test::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        list = MakeList(eng::GameObject::CreateUI("Root"));
        list->Initialize();
    }
    void Fill(const std::vector<PlacePtr>& places, const std::vector<EntryPtr>& entries) {
        list->Setup(Place(0), places, entries, true,
                    [this](std::int32_t id, bool kind) { reports.emplace_back(id, kind); });
    }
    // Places only: the party's row and n - 1 more.
    void FillRows(int n) {
        std::vector<PlacePtr> places;
        for (int i = 1; i < n; ++i)
            places.push_back(Place(i));
        Fill(places, {});
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            list->Tick();
        }
    }
    std::int32_t Index() const { return list->cursor->Index(); }
    bool DetailShown() const { return list->detail->view->root->activeSelf(); }

    game::MapPlaceList* list = nullptr;
    std::vector<std::pair<std::int32_t, bool>> reports;
};

TEST_F(MapPlaceListTest, RowsForShownPlacesThenListedEntriesWithAGroup) {
    Fill({Place(1, 0, 0, false), Place(2)},
         {Entry(10, 3), Entry(11, 0), Entry(12, 4, 0, false), Entry(13, 5)});
    ASSERT_EQ(list->ShownRowCount(), 4);
    const std::vector<std::pair<std::int32_t, bool>> rows{{0, false}, {2, false}, {10, true}, {13, true}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(list->rows[i]->id, rows[i].first) << i;
        EXPECT_EQ(list->rows[i]->kind, rows[i].second) << i;
        EXPECT_EQ(list->rows[i]->position, static_cast<std::int32_t>(i));
    }
    // Opening reports the first row.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), std::make_pair(0, false));
}

TEST_F(MapPlaceListTest, DownOnTheLastRowWrapsOnAFreshPressOnlyAndPagesClamp) {
    FillRows(4);
    list->cursor->SetIndex(3);
    std::vector<std::int32_t> seen;
    script->Hold(KeyCode::DownArrow, Next(), Next() + 120);
    for (int i = 0; i < 120; ++i) {
        Step();
        seen.push_back(Index());
    }
    // The press wrapped to 0, the repeats went on to the end and stayed there.
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 3);
    Step(2);

    // Page up from row 3 lands on row 0; page down with fewer than ten rows below lands on the last.
    list->cursor->SetIndex(3);
    script->Tap(KeyCode::Z, Next());
    Step(2);
    EXPECT_EQ(Index(), 0);
    script->Tap(KeyCode::X, Next());
    Step(2);
    EXPECT_EQ(Index(), 3);
    // Left on row 0 stops there even on a fresh press; up wraps.
    list->cursor->SetIndex(0);
    script->Tap(KeyCode::LeftArrow, Next());
    Step(2);
    EXPECT_EQ(Index(), 0);
    script->Tap(KeyCode::UpArrow, Next());
    Step(2);
    EXPECT_EQ(Index(), 3);
}

TEST_F(MapPlaceListTest, AnEntryRowShowsItsNumbersInTheDetailOrderAndAPlaceRowHidesIt) {
    auto entry = std::make_shared<game::MapScreenEntry>(*Entry(20, 2));
    entry->numberA = 1;
    entry->numberB = 2;
    entry->numberC = 3;
    entry->numberD = 4;
    entry->iconKeys = {13};
    Fill({}, {entry});
    EXPECT_FALSE(DetailShown()) << "the party's row is a place";
    list->cursor->SetIndex(1);
    list->OnCursorChanged(0, false);
    ASSERT_TRUE(DetailShown());
    const game::MapPlaceDetailView& parts = *list->detail->view;
    EXPECT_EQ(parts.number1->text(), "1");
    EXPECT_EQ(parts.number2->text(), "3");
    EXPECT_EQ(parts.number3->text(), "2");
    EXPECT_EQ(parts.number4->text(), "4");
    EXPECT_FALSE(parts.iconCells[0]->gameObject()->activeSelf());
    EXPECT_TRUE(parts.iconCells[1]->gameObject()->activeSelf());
    EXPECT_EQ(reports.back(), std::make_pair(20, true));
}

TEST_F(MapPlaceListTest, ACursorPastTheShownRowsReportsNothingAndHidesTheDetail) {
    Fill({}, {Entry(20, 2), Entry(21, 2)});
    list->cursor->SetIndex(2);
    list->OnCursorChanged(0, false);
    ASSERT_TRUE(DetailShown());
    // A later opening with fewer rows: the cursor's old index names a hidden row of the earlier one.
    list->Setup(nullptr, {}, {Entry(30, 2)}, false,
                [this](std::int32_t id, bool kind) { reports.emplace_back(id, kind); });
    list->cursor->SetIndex(2);
    list->OnCursorChanged(0, false);
    EXPECT_EQ(reports.back(), std::make_pair(0, false));
    EXPECT_FALSE(DetailShown());
    // No rows at all.
    list->Setup(nullptr, {}, {}, true,
                [this](std::int32_t id, bool kind) { reports.emplace_back(id, kind); });
    EXPECT_EQ(reports.back(), std::make_pair(0, false));
    EXPECT_FALSE(DetailShown());
}

TEST_F(MapPlaceListTest, SelectingARecordPutsTheCursorOnItsRowOrLeavesItOnRowZero) {
    const auto place = Place(4);
    const auto entry = Entry(40, 4);
    Fill({Place(3, 0, 0, false), place}, {entry});
    list->SelectRecord(entry.get());
    EXPECT_EQ(Index(), 2);
    list->SelectRecord(place.get());
    EXPECT_EQ(Index(), 1);
    list->cursor->SetIndex(0);
    const auto stranger = Place(4);
    list->SelectRecord(stranger.get());
    EXPECT_EQ(Index(), 0);
}

TEST_F(MapPlaceListTest, ThePlaceFlagsShowAndHideByTheirScriptVariables) {
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    // Show variable FlagA0 10 (kind 0), hide variable FlagA1 5 (kind 1: 0x0105).
    struct Case {
        std::int32_t show;
        std::int32_t hide;
        std::int32_t showValue;
        std::int32_t hideValue;
        bool shown;
    };
    const Case cases[] = {
        {0, 0, 0, 0, true},       {-3, 0, 0, 0, true},     {10, 0, 0, 0, false},      {10, 0, 1, 0, true},
        {0, 0x0105, 0, 1, false}, {0, 0x0105, 0, 0, true}, {10, 0x0105, 1, 1, false}, {0, -1, 0, 1, true},
    };
    for (const Case& c : cases) {
        variables.Set(game::ScriptVariableKind::VFlagA0, 10, c.showValue);
        variables.Set(game::ScriptVariableKind::VFlagA1, 5, c.hideValue);
        game::MapPlaceCondition condition;
        condition.showVariable = c.show;
        condition.hideVariable = c.hide;
        EXPECT_EQ(game::MapPlaceCondition::IsShown(condition), c.shown)
            << c.show << " " << c.hide << " " << c.showValue << " " << c.hideValue;
    }
}

TEST_F(MapPlaceListTest, HidingTheViewportClipHidesTheCursorWithIt) {
    game::MapPlaceList* clipped = MakeList(eng::GameObject::CreateUI("ClipRoot"));
    eng::GameObject* viewport = clipped->frame.scrollView->scrollRect->viewport->gameObject();
    clipped->viewportClip = viewport->AddComponent<game::UiComponentRef>();
    clipped->cursor->graphic =
        map_screen_test::Child(clipped->cursor->gameObject(), "Graphic")->AddComponent<eng::Image>();
    clipped->Initialize();
    clipped->Setup(Place(0), {Place(1)}, {}, true, nullptr);
    viewport->SetActive(false);
    EXPECT_FALSE(clipped->cursor->IsGraphicShown());
    viewport->SetActive(true);
    EXPECT_TRUE(clipped->cursor->IsGraphicShown());
}

// A variant's place rule: place 7 is always shown, place 8 always hidden, place 9 never hidden; every other
// place is left to its flags.
class FixedPlaceRules final : public game::PlaceRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::optional<bool> ShownOverride(std::int32_t placeId) const override {
        return placeId == 7 ? std::optional<bool>(true) : std::nullopt;
    }
    std::optional<bool> HiddenOverride(std::int32_t placeId) const override {
        if (placeId == 8)
            return true;
        if (placeId == 9)
            return false;
        return std::nullopt;
    }
};

TEST_F(MapPlaceListTest, ThePlaceRuleAnswersInPlaceOfEitherFlag) {
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    variables.Set(game::ScriptVariableKind::VFlagA0, 10, 0);  // the show flag is not set
    variables.Set(game::ScriptVariableKind::VFlagA1, 5, 1);   // the hide flag is set
    game::PlaceRuleHook& rule = game::ServiceHub::Instance().GetSideHook<game::PlaceRuleHook>();
    struct Case {
        std::int32_t placeId;
        std::int32_t show;
        std::int32_t hide;
        bool shown;
    };
    // Without a provider the flags decide for every place.
    const Case flagsOnly[] = {{7, 10, 0, false}, {8, 0, 0, true}, {9, 0, 0x0105, false}};
    // With one: 7 shows despite its show flag but its hide flag still holds; 8 hides with no flags at all;
    // 9's hide flag is overruled; 6 keeps its flags.
    const Case withRule[] = {{7, 10, 0, true},      {7, 10, 0x0105, false}, {8, 0, 0, false},
                             {9, 0, 0x0105, true},  {9, 10, 0x0105, false}, {6, 10, 0, false},
                             {6, 0, 0x0105, false}, {6, 0, 0, true}};
    const auto check = [](const Case& c) {
        game::MapPlaceCondition condition;
        condition.placeId = c.placeId;
        condition.showVariable = c.show;
        condition.hideVariable = c.hide;
        EXPECT_EQ(condition.IsShown(), c.shown) << c.placeId << " " << c.show << " " << c.hide;
    };
    for (const Case& c : flagsOnly)
        check(c);
    rule.SetProvider(std::make_shared<FixedPlaceRules>());
    for (const Case& c : withRule)
        check(c);
    rule.SetProvider(nullptr);
    for (const Case& c : flagsOnly)
        check(c);
}

}  // namespace
