/*
 * Checks the static helpers that write a character's status into a block of labels and colour
 * those labels by the conditions held. The fixture creates a sample party, a message table and
 * eight labels; each test changes a member's state, calls a helper and compares the texts or
 * colours. Since the labels start as "stale", a label that was skipped can be told from one that
 * was emptied.
 */
#include "game/ui/widgets/CharacterStatusText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/system/messages/MessageTable.h"

namespace {

using game::CharacterStatusText;
using game::UiColorTable;

// The sample party with the kind and designation texts in the message table; the labels are the eight a
// status block has, all showing "stale" first.
class CharacterStatusTextTest : public party_test::SamplePartyTest {
protected:
    // The base set-up comes first and the party next, because Member reads the characters from the
    // user data. The message table holds just the texts these tests expect, so any other key has
    // no message.
    void SetUp() override {
        SamplePartyTest::SetUp();
        CreateSampleParty();
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->AddIfAbsent(game::MessageKeys::At(362), "Right-Handed");
        messages->AddIfAbsent(game::MessageKeys::At(363), "Left-Handed");
        messages->AddIfAbsent(game::MessageKeys::At(408), "Ambidextrous");
        messages->AddIfAbsent("job.warden", "Warden");
        for (int i = 0; i < 8; ++i)
            labels.push_back(Label());
    }
    static eng::Text* Label() {
        auto* label = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
        label->set_text("stale");
        return label;
    }
    // There is no range check: the index must lie within the sample party, of which members 0 to 3
    // are used here.
    game::OwnedCharacter* Member(int index) const {
        return game::UserDataManager::Instance().Characters()[static_cast<std::size_t>(index)].get();
    }
    // The eight labels are, in order: name, level, designation, capped value, current and maximum
    // HP, current and maximum MP. Texts returns them in the same order.
    void Fill(game::OwnedCharacter* character, const std::vector<eng::Text*>* parameters, eng::Text* kind) {
        CharacterStatusText::Fill(data, messages, character, labels[0], labels[1], labels[2], labels[3],
                                  labels[4], labels[5], labels[6], labels[7], parameters, kind);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const eng::Text* label : labels)
            texts.push_back(label->text());
        return texts;
    }
    // Builds a record with the class in field 1 and 900 plus the class in field 0, so class 4
    // gives 904. The fixture owns the record; growing the vector moves only the owning pointers,
    // so addresses handed out earlier stay valid.
    const game::ConditionRecord* Condition(int conditionClass) {
        conditions.push_back(
            master_test::MakeRecord<game::ConditionRecord>({{0, 900 + conditionClass}, {1, conditionClass}}));
        return conditions.back().get();
    }

    game::MessageTable* messages = nullptr;
    std::vector<eng::Text*> labels;
    std::vector<std::unique_ptr<game::ConditionRecord>> conditions;
};

TEST_F(CharacterStatusTextTest, ACharacterFillsItsBlockAndItsChargesLeaveTheSpareLabelsEmpty) {
    game::OwnedCharacter* ada = Member(0);
    game::PartyMemberStatus& status = *ada->GetParameters();
    // Cleared first, so the member has exactly the three charges 4, 2 and 1, whatever the sample
    // party gave it.
    status.CurrentCharges().clear();
    status.CurrentCharges()[game::ChargeKind::Charge1] = 4;
    status.CurrentCharges()[game::ChargeKind::Charge2] = 2;
    status.CurrentCharges()[game::ChargeKind::Charge3] = 1;
    // Five slots for three charges: 4 goes to slot 0, 2 falls on the null slot and is dropped, 1
    // goes to slot 2, and slots 3 and 4 are emptied.
    std::vector<eng::Text*> parameters{Label(), nullptr, Label(), Label(), Label()};
    eng::Text* kind = Label();
    Fill(ada, &parameters, kind);

    const std::vector<std::string> expected{ada->GetName(),
                                            std::to_string(status.GetLevel()),
                                            "Warden",
                                            std::to_string(ada->RefreshCappedValue()),
                                            std::to_string(status.GetCurrentHp()),
                                            std::to_string(status.GetMaxHp()),
                                            std::to_string(status.GetCurrentMp()),
                                            std::to_string(status.GetMaxMp())};
    EXPECT_EQ(Texts(), expected);
    EXPECT_EQ(kind->text(), "Right-Handed");
    // A null label keeps its place: the third charge goes to label 2, not 1.
    EXPECT_EQ(parameters[0]->text(), "4");
    EXPECT_EQ(parameters[2]->text(), "1");
    EXPECT_EQ(parameters[3]->text(), "");
    EXPECT_EQ(parameters[4]->text(), "");

    // Kinds 2 and 3 have their texts; kind 4 none.
    for (const auto& [member, text] : {std::pair{1, "Left-Handed"}, {2, "Ambidextrous"}, {3, ""}}) {
        // The same label is reused, so the last member must overwrite "Ambidextrous" with an empty
        // text. A null parameter list is accepted.
        Fill(Member(member), nullptr, kind);
        EXPECT_EQ(kind->text(), text) << member;
    }
}

TEST_F(CharacterStatusTextTest, NoCharacterEmptiesTheNumbersAndLeavesTheDesignationAndParameters) {
    std::vector<eng::Text*> parameters{Label()};
    eng::Text* kind = Label();
    // With no character the parameter labels are not even emptied, unlike the spare ones of a
    // character with few charges. A caller that reuses the block must clear them itself.
    Fill(nullptr, &parameters, kind);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", "stale", "", "", "", "", ""}))
        << "no designation of id 0: its label is left as it was";
    EXPECT_EQ(kind->text(), "");
    EXPECT_EQ(parameters[0]->text(), "stale");
}

TEST_F(CharacterStatusTextTest, ConditionClassesColourTheLabelsAndDimmingWinsOverTheWarning) {
    game::OwnedCharacter* ada = Member(0);
    auto& held = ada->GetParameters()->Conditions();
    // The null entry here and the null label passed below show that missing graphics are passed
    // over.
    std::vector<eng::Graphic*> rowA{Label(), nullptr};
    std::vector<eng::Graphic*> rowB{Label()};
    const auto apply = [&] {
        CharacterStatusText::ApplyConditionColours(ada, labels[0], labels[1], labels[2], labels[3], labels[4],
                                                   nullptr, &rowA, &rowB);
    };
    const auto colours = [&] {
        return std::vector<eng::Color>{labels[0]->color(), labels[1]->color(), labels[3]->color(),
                                       rowA[0]->color(), rowB[0]->color()};
    };
    const eng::Color normal = UiColorTable::GetColor(UiColorTable::kNormalText);
    const eng::Color dimmed = UiColorTable::GetColor(UiColorTable::kDimmed);

    held.clear();
    apply();
    EXPECT_EQ(colours(), (std::vector<eng::Color>(5, normal)));
    // Class 4 alone gives the warning colour to the first label only; the others stay normal.
    held.push_back(Condition(4));
    apply();
    EXPECT_EQ(colours(), (std::vector<eng::Color>{UiColorTable::GetColor(UiColorTable::kWarning), normal,
                                                  normal, normal, normal}));
    // Class 4 is still held, so this tests precedence: class 5 dims every label checked, including
    // the one that had the warning colour.
    held.push_back(Condition(5));
    apply();
    EXPECT_EQ(colours(), (std::vector<eng::Color>(5, dimmed)));
    // A null character is accepted, and the first label still has the dimmed colour it got above.
    CharacterStatusText::ApplyConditionColours(nullptr, labels[0], nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr);
    EXPECT_EQ(labels[0]->color(), dimmed);
}

}  // namespace
