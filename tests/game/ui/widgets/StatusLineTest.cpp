/*
 * Steps a status line through its states and checks the text or icons it shows. State 0 is idle, 1
 * shows icons, and 2, 3 and 4 show the texts of groups 1, 2 and 3. Each test builds records from a
 * small text table, hands them to the line, then either runs frames or calls the update directly
 * to watch the state move on.
 */
#include "game/ui/widgets/StatusLine.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/ui/managers/EntrySelectFixture.h"
#include "game/ui/widgets/CharacterIconList.h"
#include "game/ui/widgets/IconSlotGroup.h"

namespace {

using game::StatusLine;

// An icon of 0 makes a text entry for its group; another value puts the entry in the icon row and
// leaves the label empty.
struct Entry {
    std::int32_t identity;
    std::int32_t group;
    std::int32_t icon;
    std::string key;
};

// The line over the sample's messages; its records are condition records (int 1 identity, int 2 group,
// int 22 icon, text 0 the name key).
class StatusLineTest : public EntrySelectFixture {
protected:
    StatusLineTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Status");
        line = object->AddComponent<StatusLine>();
        line->label.text = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
        auto* icons = eng::GameObject::CreateUI("Icons")->AddComponent<game::CharacterIconList>();
        icons->slots = icons->gameObject()->AddComponent<game::IconSlotGroup>();
        icons->slots->images.emplace_back(eng::GameObject::CreateUI("Icon")->AddComponent<eng::Image>());
        line->iconRow = icons;
        // Reset comes last, once the label and the icon row are in place.
        line->Reset();
    }
    // Rows are numbered from 1 in the order given and looked up in that order, which matters
    // because the first record of a repeated identity wins. Each call parses a table of its own,
    // so the numbers can start again at 1.
    StatusLine::Records Records(const std::vector<Entry>& entries) {
        std::string table = "header\n";
        std::int32_t id = 0;
        for (const Entry& e : entries)
            table += party_test::Line<game::ConditionRecord>(
                         {{0, ++id}, {1, e.identity}, {2, e.group}, {22, e.icon}}, {{0, e.key}}) +
                     "\n";
        tables.push_back(game::MasterRecord::Parse<game::ConditionRecord>(table));
        StatusLine::Records records;
        for (std::int32_t i = 1; i <= id; ++i)
            records.push_back(tables.back()->Find(i));
        return records;
    }
    // The state and the text shown a little over a second apart, `steps` times.
    std::vector<std::string> Shown(int steps) {
        std::vector<std::string> shown;
        for (int i = 0; i < steps; ++i) {
            Frames(61);  // the engine runs the line's update
            // State and text are joined by a space, so a state with an empty label reads as "1 "
            // with the space at the end.
            shown.push_back(std::to_string(line->CurrentState()) + " " + line->label.text->text());
        }
        return shown;
    }

    StatusLine* line = nullptr;
    // Owns the parsed tables behind the records handed out. Keeping them for the whole test lets
    // earlier records stay usable after a second table is added.
    std::vector<std::unique_ptr<game::RecordDictionary<game::ConditionRecord>>> tables;
};

TEST_F(StatusLineTest, NothingToShowGoesToTheLastGroupAndThenIdles) {
    line->SetData(nullptr);
    EXPECT_EQ(line->CurrentState(), 4);
    EXPECT_EQ(line->label.text->text(), "");
    // A direct call takes one step without running frames: the empty last group is noticed and the
    // line goes idle.
    line->Update();
    EXPECT_EQ(line->CurrentState(), 0);
    const StatusLine::Records none;
    line->SetData(&none);
    EXPECT_EQ(line->CurrentState(), 4);
}

TEST_F(StatusLineTest, AThirdGroupAloneAlternatesEveryInterval) {
    const auto records = Records({{1, 3, 0, "item.herb_tonic"}, {2, 3, 0, "item.clearwater"}});
    line->SetData(&records);
    EXPECT_EQ(line->CurrentState(), 4);
    EXPECT_EQ(line->label.text->text(), "Herb Tonic");
    // Both entries belong to one group, so the state stays at 4 while the text alternates.
    EXPECT_EQ(Shown(3), (std::vector<std::string>{"4 Clearwater", "4 Herb Tonic", "4 Clearwater"}));
}

TEST_F(StatusLineTest, TheGroupsTurnInOrderAndARepeatedIdentityShowsOnce) {
    const auto records = Records({{7, 2, 0, "item.herb_tonic"},
                                  {7, 2, 0, "item.mana_draught"},  // same identity: left out
                                  {8, 1, 0, "item.clearwater"},
                                  {9, 3, 0, "item.smelling_salts"}});
    // The first record is in group 2, but the display starts with group 1: groups set the order,
    // not records.
    line->SetData(&records);
    ASSERT_EQ(line->groupTwoTexts().size(), 1u);
    EXPECT_EQ(line->CurrentState(), 2);
    EXPECT_EQ(line->label.text->text(), "Clearwater");
    EXPECT_EQ(Shown(4),
              (std::vector<std::string>{"3 Herb Tonic", "4 Smelling Salts", "2 Clearwater", "3 Herb Tonic"}));

    // New data while rotating keeps the state.
    const auto more = Records({{1, 3, 0, "item.herb_tonic"}});
    // The rotation stopped in state 3, which shows group 2, and the new data has group 3 alone.
    // The state survives the call, and the next update goes to 0 rather than on to 4.
    line->SetData(&more);
    EXPECT_EQ(line->CurrentState(), 3);
    line->Update();
    EXPECT_EQ(line->CurrentState(), 0) << "its group went empty";

    line->Clear();
    EXPECT_EQ(line->CurrentState(), 0);
    EXPECT_EQ(line->label.text->text(), "");
    // Clearing also deactivates the label's object, beyond emptying its text.
    EXPECT_FALSE(line->label.text->gameObject()->activeSelf());
}

TEST_F(StatusLineTest, IconsAloneStayUp) {
    // Both records share identity 1, so icon 5 is kept and icon 6 is dropped.
    const auto records = Records({{1, 1, 5, "item.herb_tonic"}, {1, 1, 6, "item.clearwater"}});
    line->SetData(&records);
    ASSERT_EQ(line->iconEntries().size(), 1u) << "the first record of an identity";
    EXPECT_EQ(line->CurrentState(), 1);
    EXPECT_TRUE(line->iconRow->gameObject()->activeSelf());
    EXPECT_EQ(Shown(2), (std::vector<std::string>{"1 ", "1 "}));
}

}  // namespace
