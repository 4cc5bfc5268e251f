// The pointer family's member detail page: stepping over the party and its page marks, a given character
// without stepping, the listed records, and the third button's way into the two-list character screen.

#include "game/menu/party/MemberDetailScreen.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/MemberDisplayRule.h"
#include "game/data/hooks/MemberDisplayRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/controllers/ScreenArgs.h"
#include "game/menu/items/RowListView.h"
#include "game/menu/party/CharacterListScreen.h"
#include "game/menu/party/MemberDetailView.h"
#include "game/menu/party/MemberMenuFixture.h"
#include "game/menu/party/RecordTextParts.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/widgets/LabeledButton.h"
#include "support/UiObjects.h"

namespace {

using member_menu_test::Label;
using testing_support::Child;
using DetailPage = member_menu_test::Recording<game::MemberDetailScreen>;

// Marks the detail of every member, so the third button shows for those in the formation.
class MarksEveryone final : public game::MemberDisplayRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool IsMarkShown(const game::OwnedCharacter* /*character*/) const override { return true; }
};

// The page over the fixture's formation (Ada, then Dorn), with four page marks and six record texts.
class MemberDetailScreenTest : public MemberMenuFixture {
protected:
    void SetUp() override {
        MemberMenuFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Detail");
        screen = root->AddComponent<DetailPage>();
        view = Child(root, "View")->AddComponent<game::MemberDetailView>();
        eng::GameObject* parts = view->gameObject();
        view->nameText = Label(parts, "Name");
        view->cappedValueText = Label(parts, "Capped");
        view->extraCaptionA = Label(parts, "ExtraA");
        for (int i = 0; i < 6; ++i)
            view->recordTexts.emplace_back(Label(parts, "Record"));
        view->stepButtonA = Child(parts, "Previous")->AddComponent<eng::Button>();
        view->stepButtonB = Child(parts, "Next")->AddComponent<eng::Button>();
        view->ruleObjectA = Child(parts, "Rule");
        view->pageRoot = Child(parts, "Page");
        view->thirdButton = Child(parts, "Third")->AddComponent<game::LabeledButton>();
        view->thirdButton->button = view->thirdButton->gameObject()->AddComponent<eng::Button>();
        screen->view = view;
        eng::GameObject* marks = Child(root, "Marks");
        auto* group = marks->AddComponent<game::items::RowGroup>();
        for (int i = 0; i < 4; ++i)
            group->rows.emplace_back(Child(marks, "Mark")->AddComponent<eng::Image>());
        screen->pageMarks = marks->AddComponent<game::items::RowListView>();
        screen->pageMarks->group = group;
        lists = Child(root, "Lists")->AddComponent<game::CharacterListScreen>();
        screen->subController = lists;
    }
    void Open(std::int32_t key) {
        game::ScreenArgs args;
        args.value = key;
        screen->Init(args, nullptr);
        screen->SetShown(true);
    }
    // Per mark: hidden, dim or active.
    std::string Marks() const {
        std::string shown;
        for (const auto& mark : screen->pageMarks->group->rows)
            shown += !mark->gameObject()->activeSelf() ? '-' : mark->color().a == 1.0f ? 'A' : 'd';
        return shown;
    }
    static std::string Job(int characterId) {
        return game::RecordTextParts::JobName(Character(characterId)->GetKindId());
    }
    static void KeepOnly(int characterId) {
        auto& formation = game::UserDataManager::Instance().Formation();
        formation.clear();
        formation.push_back(std::make_shared<game::FormationEntry>(std::make_shared<game::FormationEntryData>(
            game::FormationEntryData{1, InstanceId(characterId)})));
    }

    DetailPage* screen = nullptr;
    game::MemberDetailView* view = nullptr;
    game::CharacterListScreen* lists = nullptr;
};

TEST_F(MemberDetailScreenTest, StepsOverThePartyBothWaysWithItsMarksAndSounds) {
    std::vector<std::int32_t> reported;
    Open(0);
    ASSERT_EQ(screen->CurrentState(), 1);
    EXPECT_EQ(view->nameText->text(), Job(panel_test::kAda));
    EXPECT_EQ(view->cappedValueText->text(), std::to_string(Character(panel_test::kAda)->GetCappedValue()));
    EXPECT_EQ(Marks(), "Ad--");
    EXPECT_TRUE(view->stepButtonA->gameObject()->activeSelf());
    EXPECT_TRUE(view->pageRoot->activeSelf());
    view->stepButtonB->Click();
    EXPECT_EQ(screen->memberValue(), 1);
    EXPECT_EQ(view->nameText->text(), Job(panel_test::kDorn)) << "the member handler redraws the page";
    EXPECT_EQ(Marks(), "dA--");
    view->stepButtonB->Click();
    EXPECT_EQ(screen->memberValue(), 0) << "wraps to the first member";
    view->stepButtonA->Click();
    EXPECT_EQ(screen->memberValue(), 1) << "wraps back to the final member";
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2, 2, 2}));
}

TEST_F(MemberDetailScreenTest, APartyOfOneStepsOntoItselfUnderOneMark) {
    KeepOnly(panel_test::kDorn);
    Open(0);
    view->stepButtonB->Click();
    EXPECT_EQ(screen->memberValue(), 0);
    view->stepButtonA->Click();
    EXPECT_EQ(screen->memberValue(), 0);
    EXPECT_EQ(view->nameText->text(), Job(panel_test::kDorn));
    EXPECT_EQ(Marks(), "A---");
}

TEST_F(MemberDetailScreenTest, AnEmptySlotMovesOnToTheNextMemberBeforeDrawing) {
    auto& formation = game::UserDataManager::Instance().Formation();
    formation.insert(formation.begin(),
                     std::make_shared<game::FormationEntry>(
                         std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, 0})));
    Open(0);
    EXPECT_EQ(screen->memberValue(), 1);
    EXPECT_EQ(view->nameText->text(), Job(panel_test::kAda));
    EXPECT_EQ(Marks(), "Ad--") << "the mark of the member's place among the occupied slots";
}

TEST_F(MemberDetailScreenTest, AGivenCharacterShowsWithoutSteppingUnderOneMark) {
    // Not in the formation, which is empty: the page asks the party nothing.
    game::UserDataManager::Instance().Formation().clear();
    game::ServiceHub::Instance().GetSideHook<game::MemberDisplayRule>().SetProvider(
        std::make_shared<MarksEveryone>());
    screen->SetFixedCharacter(Character(2));
    Open(0);
    EXPECT_EQ(view->nameText->text(), Job(2));
    EXPECT_FALSE(view->stepButtonA->gameObject()->activeSelf());
    EXPECT_FALSE(view->stepButtonB->gameObject()->activeSelf());
    EXPECT_FALSE(view->thirdButton->gameObject()->activeSelf());
    EXPECT_EQ(Marks(), "A---");
    view->stepButtonB->Click();
    EXPECT_EQ(screen->memberValue(), 0);
    EXPECT_TRUE(screen->played.empty());
}

TEST_F(MemberDetailScreenTest, OnlyRecordsMarkedForListingAreShownAndTheRestEmptied) {
    for (const eng::Ref<eng::Text>& text : view->recordTexts)
        text->set_text("stale");
    Open(0);
    std::vector<std::string> expected;
    const std::shared_ptr<game::OwnedCharacter> ada = Character(panel_test::kAda);
    for (const game::MasterRecord* record : ada->LinkedRecords())
        if (record != nullptr && record->GetInt(3) == 1)
            expected.push_back(messages->Get(record->GetString(1)));
    expected.resize(view->recordTexts.size());
    for (std::size_t i = 0; i < view->recordTexts.size(); ++i)
        EXPECT_EQ(view->recordTexts[i]->text(), expected[i]) << i;
}

TEST_F(MemberDetailScreenTest, TheThirdButtonShowsOnlyByTheRuleAndHandsThePageToTheSlotLists) {
    Open(0);
    EXPECT_FALSE(view->thirdButton->gameObject()->activeSelf()) << "no provider marks anyone";
    EXPECT_TRUE(view->ruleObjectA->activeSelf()) << "no provider hides the rule part";
    screen->SetShown(false);
    Frames(1);
    game::ServiceHub::Instance().GetSideHook<game::MemberDisplayRule>().SetProvider(
        std::make_shared<MarksEveryone>());
    screen->SetShown(true);
    ASSERT_TRUE(view->thirdButton->gameObject()->activeSelf());
    view->thirdButton->button->Click();
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2}));
    Frames(1);
    ASSERT_EQ(screen->CurrentState(), 2);
    EXPECT_FALSE(view->pageRoot->activeSelf());
    EXPECT_EQ(lists->CurrentState(), 1) << "opened at the member";
    EXPECT_EQ(lists->key(), 0);
    EXPECT_FALSE(screen->onMemberChanged);
    lists->Cancel();
    Frames(1);
    EXPECT_EQ(screen->CurrentState(), 1);
    EXPECT_TRUE(view->pageRoot->activeSelf());
    EXPECT_EQ(lists->CurrentState(), 0) << "the page hides the lists again";
}

}  // namespace
