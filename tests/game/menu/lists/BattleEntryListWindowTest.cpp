#include "game/menu/lists/BattleEntryListWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/EntryListRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/menu/lists/BattleMenuParts.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using battle_menu_test::Child;
using battle_menu_test::TestUnit;
using eng::KeyCode;
using game::CommonSe;
using game::lists::BattleEntryListWindow;
using Sounds = std::vector<std::int32_t>;

using battle_menu_test::OwnLists;

class RecordingWindow : public BattleEntryListWindow {
public:
    Sounds played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class BattleEntryListWindowTest : public battle_menu_test::BattleMenuFixture {
protected:
    BattleEntryListWindowTest() {
        window = eng::GameObject::CreateUI("Abilities")->AddComponent<RecordingWindow>();
        window->rowParent = Child(window->gameObject(), "Rows");
        window->descriptionText = Child(window->gameObject(), "Description")->AddComponent<eng::Text>();
        window->rowMaker = battle_menu_test::MakeEntryRow;
        window->Setup();
        lists = std::make_shared<OwnLists>();
        game::ServiceHub::Instance().InstallProvider(lists);
        for (std::int32_t id = 1; id <= 20; ++id)
            abilities.Add({{0, id}});
        for (std::int32_t id : {7, 12, 31})
            AddCommand(id, 0);
        member.SetId(1);
        actor = std::make_unique<TestUnit>(0, 0, &member);
    }

    void Give(std::int32_t count) {
        lists->list.clear();
        for (std::int32_t id = 1; id <= count; ++id)
            lists->list.push_back(
                std::make_shared<game::IdPairRecord>(abilities.Find(id), abilities.Find(id), 0));
    }
    void Open(std::int32_t category) {
        window->Open(
            actor.get(), commands.Find(category),
            [this](const auto& records) {
                for (const auto* record : records)
                    decided.push_back(record->GetId());
            },
            [] {});
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            window->Tick();
        }
    }
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }

    RecordingWindow* window = nullptr;
    std::shared_ptr<OwnLists> lists;
    game::OwnedCharacter member;
    std::unique_ptr<TestUnit> actor;
    std::vector<std::int32_t> decided;
};

TEST_F(BattleEntryListWindowTest, APageMoveKeepsAFullPageBelowAndLandsOnAnEvenRow) {
    struct Case {
        std::int32_t rows, index, expected;
    };
    // Rows are kept, so the row count only grows from case to case.
    for (const Case& c : {Case{5, 3, 0}, Case{9, 5, 0}, Case{20, 15, 10}, Case{20, 4, 4}, Case{20, 13, 10}}) {
        Give(c.rows);
        Open(12);
        window->cursor()->SetIndex(c.index);
        window->AdjustPage(static_cast<std::int32_t>(window->rows().size()));
        EXPECT_EQ(window->cursor()->Index(), c.expected) << c.rows << " rows from " << c.index;
    }
    Give(20);
    Open(12);
    Step(20);
    window->cursor()->SetIndex(6);
    Tap(KeyCode::X);
    EXPECT_EQ(window->cursor()->Index(), 10) << "page down from 6: 15, then the page rule";
}

TEST_F(BattleEntryListWindowTest, InputWaitsAFifthOfASecondAfterTheStateBegins) {
    Give(6);
    Open(12);
    script->Tap(KeyCode::DownArrow, Next());
    Step(2);
    EXPECT_EQ(window->cursor()->Index(), 0);
    Step(15);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(window->cursor()->Index(), 3) << "down moves a line of three";
    EXPECT_EQ(window->played, (Sounds{CommonSe::Confirm}));
}

TEST_F(BattleEntryListWindowTest, CategoryThirtyOneListsCategorySeven) {
    Give(2);
    Open(31);
    ASSERT_NE(window->category(), nullptr);
    EXPECT_EQ(window->category()->GetId(), 7);
    EXPECT_EQ(lists->asked.back(), 7);
}

TEST_F(BattleEntryListWindowTest, ADecidePastTheEntriesOrOnAReservedEntryIsRefused) {
    Give(3);
    Open(12);
    Give(2);
    Open(12);
    ASSERT_EQ(window->rows().size(), 3u) << "rows are kept";
    Step(20);
    window->cursor()->SetIndex(2);
    Tap(KeyCode::Return);
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(window->played, (Sounds{CommonSe::Cursor}));

    game::UserDataManager::Instance().ReservedIds() = {2};
    window->played.clear();
    window->cursor()->SetIndex(1);
    Tap(KeyCode::Return);
    EXPECT_TRUE(decided.empty()) << "an entry the character cannot use now";
    EXPECT_EQ(window->played, (Sounds{CommonSe::Cursor}));
    window->cursor()->SetIndex(0);
    Tap(KeyCode::Return);
    EXPECT_EQ(decided, (std::vector<std::int32_t>{1}));
    game::UserDataManager::Instance().ReservedIds().clear();
}

}  // namespace
