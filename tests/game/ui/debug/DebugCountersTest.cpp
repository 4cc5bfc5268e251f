/*
 * Checks three debug displays by the text they end up with: a counter's report in a log view, a
 * frame-rate label and a button list of commands with their abilities. The first two are fed ids
 * or frames directly. The list needs the master data and messages that its fixture loads before a
 * menu is populated, and the same data later lets the counter put a name beside a known id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/MasterData.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/debug/ButtonListView.h"
#include "game/ui/debug/DebugRecordMenu.h"
#include "game/ui/debug/FrameRateLabel.h"
#include "game/ui/debug/LogListView.h"
#include "game/ui/debug/OccurrenceCounter.h"
#include "game/ui/widgets/CursorFixture.h"
#include "support/EngineTest.h"

namespace {

game::LogListView* MakeLog() {
    eng::GameObject* object = eng::GameObject::CreateUI("Log");
    auto* view = object->AddComponent<game::LogListView>();
    view->scrollRect = object->AddComponent<eng::ScrollRect>();
    view->text = eng::GameObject::CreateUI("LogText")->AddComponent<eng::Text>();
    return view;
}

class DebugCountersTest : public EngineTest {};

TEST_F(DebugCountersTest, TheReportGivesEachIdItsCountAndShareAndAClearedOneOnlyTheTotal) {
    auto* counter = eng::GameObject::Create("Counter")->AddComponent<game::OccurrenceCounter>();
    counter->logView = MakeLog();
    // Four counts, three of them for id 7, give 3 / 4 = 75% and 1 / 4 = 25%. The names are
    // expected to be empty here, while with the sample data loaded a known id gets its command's
    // name.
    for (const int id : {7, 9, 7, 7})
        counter->Count(id);
    counter->Report();
    const std::string separator = game::OccurrenceCounter::kSeparator;
    EXPECT_EQ(counter->logView->GetText(),
              "Total: 4\n" + separator + "\n" + game::OccurrenceCounter::FormatLine(7, "", 3, 75.0f) + "\n" +
                  game::OccurrenceCounter::FormatLine(9, "", 1, 25.0f) + "\n" + separator + "\n");
    EXPECT_EQ(game::OccurrenceCounter::FormatLine(7, "Ember", 3, 75.0f), "7 : Ember : 3 (75%)");

    // The view is cleared along with the counter so that the text compared is the second report
    // alone. With a total of 0 there are no id lines, so no share has to be worked out.
    counter->logView->Clear();
    counter->Clear();
    counter->Report();
    EXPECT_EQ(counter->logView->GetText(), "Total: 0\n" + separator + "\n" + separator + "\n");

    counter->logView = nullptr;
    EXPECT_NO_THROW(counter->Report());
}

TEST_F(DebugCountersTest, TheFrameRateLabelShowsAboutSixtyAtSixtyFramesASecond) {
    auto* label = eng::GameObject::CreateUI("Rate")->AddComponent<game::FrameRateLabel>();
    label->label = label->gameObject()->AddComponent<eng::Text>();
    // Starts the measured interval now: 30 frames at 1/60 s make 0.5 s, which is not yet over the
    // limit, and the 31st goes past it.
    label->previousTime = eng::Time::realtimeSinceStartup();
    Frames(30);
    EXPECT_EQ(label->label->text(), "") << "not more than half a second yet";
    Frames(1);
    const std::string text = label->label->text();
    ASSERT_EQ(text.rfind(game::FrameRateLabel::kPrefix, 0), 0u) << text;
    // The number is read from index 4, so that index has to follow kPrefix if the prefix changes.
    // The margin of 2.5 accepts 31 frames over 31/60 s (60.0) and also a count one short (30 /
    // 0.517 = 58.1).
    EXPECT_NEAR(std::stof(text.substr(4)), 60.0f, 2.5f);
    EXPECT_EQ(label->frames, 0);
}

// The sample's master data and English messages.
class DebugRecordMenuTest : public CursorFixture {
protected:
    DebugRecordMenuTest() {
        // Set before the message table loads below, since the tests expect the English messages.
        game::ConfigManager::Instance().SetLanguageId(2);
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        data = managers->AddComponent<game::MasterData>();
        auto* messages = managers->AddComponent<game::MessageTable>();
        data->Initialize();
        eng::Coroutine load = data->StartCoroutine(data->LoadRoutine());
        host.RunUntil([&load] { return load.IsFinished(); }, 60);
        messages->Reset();
        load = messages->StartCoroutine(messages->LoadRoutine());
        host.RunUntil([&load] { return load.IsFinished(); }, 60);
    }
    game::MasterData* data = nullptr;
};

TEST_F(DebugRecordMenuTest, ListsEachCommandWithItsAbilityAndHandsThePairToTheCallback) {
    auto* menu = eng::GameObject::CreateUI("Menu")->AddComponent<game::DebugRecordMenu>();
    menu->buttonList = eng::GameObject::CreateUI("List")->AddComponent<game::ButtonListView>();
    std::vector<std::pair<int, int>> picked;
    menu->onPicked = [&picked](const game::CommandRecord& command, const game::AbilityRecord& ability) {
        picked.emplace_back(command.GetId(), ability.GetId());
    };
    // The sample's commands 1 to 9, 11, the falconer's four (1522 to 1525), the forge apprentice's Hammer
    // Chain and Mould Cast (1528, 1529), the cartwright's apprentice's Loose Spoke and Wheel of Fortune
    // (1543, 1544), the sparring hand's four (1602 to 1605), the duelist's dazed turn (1700), the tollgate's
    // Toll Song and Lucky Toll (1754, 1755), the orchard's Prune (1791), the crossroads' Spear Sweep (1950),
    // the knucklebone throw (1969) and Brisk's Throw Knife (1934) use abilities; 10, 12, 13, the falconer's
    // Hawk Calls (1526) and the apprentice's Cadence (1542) none.
    ASSERT_EQ(menu->Populate(), 29);
    eng::Transform* list = menu->buttonList->transform();
    EXPECT_EQ(list->GetChild(0)->gameObject()->GetComponent<eng::Text>()->text(), "Slash / ability.slash");
    // Commands without an ability get no button, so child 9 is not command 10: children 0 to 8 are
    // commands 1 to 9 and the next is 11, handed over here with ability 14.
    list->GetChild(9)->gameObject()->GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_EQ(picked, (std::vector<std::pair<int, int>>{{11, 14}}));

    auto* counter = eng::GameObject::Create("Counter")->AddComponent<game::OccurrenceCounter>();
    counter->logView = MakeLog();
    // One count out of two for both ids makes both shares 50%. The checks search for single lines,
    // so the total and separators around them do not matter.
    counter->Count(1);
    counter->Count(99);
    counter->Report();
    EXPECT_NE(counter->logView->GetText().find(game::OccurrenceCounter::FormatLine(1, "Slash", 1, 50.0f)),
              std::string::npos)
        << "a listed command is named";
    EXPECT_NE(counter->logView->GetText().find(game::OccurrenceCounter::FormatLine(99, "", 1, 50.0f)),
              std::string::npos)
        << "an id no command has is not";
}

}  // namespace
