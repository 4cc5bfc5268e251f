// The value comparison panel: the header's name and kind line, the rows' values, the row of kind 3 under the
// character-condition rule, and what a missing pair or a destroyed row changes.

#include "game/menu/party/ComparePanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/CharacterConditionRuleProvider.h"
#include "game/data/hooks/RecordTextRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/party/ResultWindow.h"
#include "game/menu/popups/ParameterChangeRow.h"
#include "game/menu/popups/ParameterChangeView.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/MemberChange.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Child;

// Kind 7 has the text "kind.seven"; kind 0 would have "kind.none".
class KindTexts final : public game::RecordTextRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Any other kind gives an empty key, which the panel takes as having no text and answers by
    // hiding the kind line; the last test uses kind 5 for this.
    std::string GetTextKey(std::int32_t value) const override {
        return value == 7 ? "kind.seven" : value == 0 ? "kind.none" : "";
    }
};

// Only a character named "Ada" meets the condition.
class OnlyAda final : public game::CharacterConditionRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // The null test comes first, so a missing character fails the condition and is not
    // dereferenced.
    bool IsMet(const game::OwnedCharacter* character) const override {
        return character != nullptr && character->GetName() == "Ada";
    }
};

// Builds the panel, its header and its rows by hand, without a prefab. A kind-text provider is
// installed for each test but no condition provider, so a test that needs the character condition
// installs its own.
class ComparePanelTest : public EngineTest {
protected:
    void SetUp() override {
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->AddIfAbsent("kind.seven", "Seventh");
        messages->AddIfAbsent("kind.none", "None");
        eng::GameObject* root = Child(nullptr, "Panel");
        panel = root->AddComponent<game::ComparePanel>();
        header = Child(root, "Header")->AddComponent<game::LevelUpHeaderView>();
        header->nameText = Child(header->gameObject(), "Name")->AddComponent<eng::Text>();
        header->captionText = Child(header->gameObject(), "Caption")->AddComponent<eng::Text>();
        header->valueText = Child(header->gameObject(), "Kind")->AddComponent<eng::Text>();
        header->titlePart = Child(header->gameObject(), "KindRoot");
        panel->header = header;
        // The order matters to the tests: Row(0) is the row of kind 1 and Row(1) the row of kind
        // 3, the one under the condition.
        for (const std::int32_t kind : {1, 3})
            panel->rows.emplace_back(MakeRow(root, kind));
        panel->ResetRows();
        game::ServiceHub::Instance().InstallProvider(std::make_shared<KindTexts>());
    }
    static game::ParameterChangeRow* MakeRow(eng::GameObject* parent, std::int32_t kind) {
        eng::GameObject* object = Child(parent, "Row" + std::to_string(kind));
        auto* view = object->AddComponent<game::ParameterChangeView>();
        // The loop runs over the addresses of the view's label fields, so each assignment through
        // `label` fills a field of the view with a Text of its own.
        for (auto* label : {&view->nameLabel, &view->markLabel, &view->oldValueLabel, &view->newValueLabel,
                            &view->extraLabel1, &view->extraLabel2})
            *label = Child(object, "Label")->AddComponent<eng::Text>();
        view->riseIndicator = Child(object, "Arrow")->AddComponent<eng::Image>();
        auto* row = object->AddComponent<game::ParameterChangeRow>();
        row->kind = kind;
        row->view = view;
        return row;
    }
    // The kind passed here goes into the saved int B, the value the panel turns into the header's
    // kind line.
    static std::shared_ptr<game::OwnedCharacter> Member(const std::string& name, std::int32_t kind) {
        auto character = std::make_shared<game::OwnedCharacter>();
        character->SetName(name);
        character->SetSavedIntB(kind);
        character->SetParameters(game::PartyMemberStatus(character.get(), {}));
        return character;
    }
    game::ParameterChangeRow* Row(std::size_t i) const { return panel->rows[i].get(); }

    game::MessageTable* messages = nullptr;
    game::ComparePanel* panel = nullptr;
    game::LevelUpHeaderView* header = nullptr;
};

TEST_F(ComparePanelTest, ShowsTheAfterNameTheValuesOfBothSidesAndTheKindText) {
    game::MemberChange change;
    change.before = Member("Brann", 7);
    change.after = Member("Brann II", 7);
    panel->ShowComparison(&change);
    EXPECT_EQ(header->nameText->text(), "Brann II");
    // The expected number is computed from the before side with the game's own rule, so the check
    // does not depend on a literal that changes with the parameters.
    EXPECT_EQ(Row(0)->view->oldValueLabel->text(),
              std::to_string(game::GameRules::GetValueForKind(change.before.get(), 1)));
    EXPECT_TRUE(header->titlePart->activeSelf());
    EXPECT_EQ(header->valueText->text(), "Seventh");
    EXPECT_TRUE(Row(1)->gameObject()->activeSelf()) << "no condition provider: the kind-3 row shows";

    // Only the before side changes; the after side still has kind 7. That the line then hides
    // shows that the kind is read from the before side, while the name above came from the after
    // side.
    change.before->SetSavedIntB(0);
    panel->ShowComparison(&change);
    EXPECT_FALSE(header->titlePart->activeSelf()) << "kind 0 hides the line even though kind 0 has a text";
}

TEST_F(ComparePanelTest, TheKindThreeRowHidesOnlyWhenAnInstalledProviderRejectsTheBeforeSide) {
    game::ServiceHub::Instance().InstallProvider(std::make_shared<OnlyAda>());
    game::MemberChange change;
    // The two sides differ on purpose: the provider would accept Ada on the after side, so a
    // hidden row proves that Brann, on the before side, was the one asked.
    change.before = Member("Brann", 7);
    change.after = Member("Ada", 7);
    panel->ShowComparison(&change);
    EXPECT_FALSE(Row(1)->gameObject()->activeSelf());
    EXPECT_TRUE(Row(0)->gameObject()->activeSelf()) << "rows of other kinds keep their visibility";
    // The same row was hidden by the call above, so this also checks that a met condition turns it
    // back on.
    change.before = Member("Ada", 7);
    panel->ShowComparison(&change);
    EXPECT_TRUE(Row(1)->gameObject()->activeSelf());
}

TEST_F(ComparePanelTest, WithoutAPairOnlyTheNameAndTheKindLineChangeAndDestroyedRowsAreSkipped) {
    // Known values are written first, so that rows left untouched can be told from rows reset or
    // filled anew.
    Row(0)->Set(10, 12);
    // The panel's list still has an entry for this row, so both ShowComparison calls below meet a
    // destroyed row and must pass over it.
    eng::Object::DestroyImmediate(Row(1)->gameObject());
    // With no pair the kind is looked up as 0 and its text "None" is shown, unlike a real pair of
    // kind 0, for which the line is hidden.
    panel->ShowComparison(nullptr);
    EXPECT_EQ(header->nameText->text(), "");
    EXPECT_EQ(Row(0)->view->oldValueLabel->text(), "10") << "the rows keep their values";
    EXPECT_EQ(Row(0)->view->newValueLabel->text(), "12");
    EXPECT_TRUE(header->titlePart->activeSelf()) << "the key of kind 0";
    EXPECT_EQ(header->valueText->text(), "None");

    game::MemberChange change;
    change.before = Member("Brann", 5);  // kind 5 has no text
    change.after = Member("Brann", 5);
    // The line was visible after the call without a pair, so finding it hidden here is a real
    // change made by the empty key of kind 5.
    panel->ShowComparison(&change);
    EXPECT_FALSE(header->titlePart->activeSelf());
}

}  // namespace
