/*
 * Builds a party member row with its status view, icon slots and change effect, and checks what it
 * shows for a member and for an empty slot. Refresh is the centre: it takes a character or null
 * and fills or clears the texts, the magic block and the button. The callback given to Initialize
 * receives the clicked character, and the fixture stores its id. The member comes from the shared
 * user data, and the rule for the magic block from the provider installed in the service hub.
 */
#include "game/menu/items/PartyMemberRow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/MemberPanelProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/menu/items/ChangeEffect.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/ui/widgets/CharacterIconList.h"
#include "game/ui/widgets/IconSlotGroup.h"

namespace {

using game::items::ChangeEffect;
using game::items::MemberStatusView;
using game::items::PartyMemberRow;
using testing_support::Child;

// Looks at the object's own flag, so a hidden parent does not count.
bool Shown(const eng::Component* part) {
    return part->gameObject()->activeSelf();
}

// Answers no to TestB for any argument, which is the answer that hides the magic block.
class NoMagic : public game::MemberPanelProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool TestB(std::int32_t) const override { return false; }
};

// A party row with both blocks, three icon slots and a change effect, over the sample's party (Ada).
class PartyMemberRowTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        game::MessageTable& messages = *game::MessageTable::Instance();
        // Adds the captions the tests compare with; an entry the sample's table already has is
        // kept.
        messages.AddIfAbsent(game::MessageKeys::At(game::MessageKeys::HpCaption), "HP");
        messages.AddIfAbsent(game::MessageKeys::At(game::MessageKeys::CostCaption), "MP");
        eng::GameObject* root = eng::GameObject::CreateUI("Row");
        view = root->AddComponent<MemberStatusView>();
        view->root = Child(root, "Root");
        // The loop runs over the addresses of the view's members, so each pass creates one text
        // and stores it in its member. All of them sit below Root, which lets the row hide them
        // together.
        for (auto* text : {&view->name, &view->secondText, &view->healthCaption, &view->healthCurrent,
                           &view->healthMaximum, &view->healthSeparator, &view->magicCaption,
                           &view->magicCurrent, &view->magicMaximum, &view->magicSeparator})
            *text = Child(view->root.get(), "Text")->AddComponent<eng::Text>();
        view->portrait = Child(view->root.get(), "Portrait")->AddComponent<eng::Image>();
        // The button sits on the row's own object and not below Root. Hiding Root does not reach
        // it, so an empty slot has to disable it separately.
        view->button = root->AddComponent<eng::Button>();
        row = root->AddComponent<PartyMemberRow>();
        row->statusView = view;
        auto* icons = Child(root, "Icons")->AddComponent<game::CharacterIconList>();
        icons->slots = icons->gameObject()->AddComponent<game::IconSlotGroup>();
        for (int i = 0; i < 3; ++i)
            icons->slots->images.emplace_back(Child(icons->gameObject(), "Icon")->AddComponent<eng::Image>());
        row->icons = icons;
        eng::GameObject* effectObject = Child(root, "Effect");
        auto* effect = effectObject->AddComponent<ChangeEffect>();
        effect->graphicA = Child(effectObject, "Text")->AddComponent<eng::Text>();
        effect->canvasGroup = effectObject->AddComponent<eng::CanvasGroup>();
        // A quarter of a second keeps the effect well inside the frame limit of the routine's
        // test.
        effect->duration = 0.25f;
        row->changeEffect = effect;
        // Comes last, when the view, the icons and the effect are in place.
        row->Initialize([this](const std::shared_ptr<game::OwnedCharacter>& character) {
            clicked.push_back(character->GetId());
        });
    }
    std::shared_ptr<game::OwnedCharacter> Ada() {
        return game::UserDataManager::Instance().Characters().front();
    }

    MemberStatusView* view = nullptr;
    PartyMemberRow* row = nullptr;
    std::vector<std::int32_t> clicked;
};

TEST_F(PartyMemberRowTest, AMemberShowsItsTextsAndClicksReportIt) {
    auto ada = Ada();
    row->Refresh(ada);
    EXPECT_FALSE(view->name->text().empty());
    EXPECT_EQ(view->healthCaption->text(), "HP");
    // The expected number is taken from the character, so the test does not depend on the sample's
    // values.
    EXPECT_EQ(view->healthCurrent->text(), std::to_string(ada->GetParameters()->GetCurrentHp()));
    EXPECT_TRUE(Shown(view->magicCaption.get()));
    EXPECT_FALSE(Shown(row->changeEffect.get()));
    view->button->onClick.Invoke();
    EXPECT_EQ(clicked, std::vector<std::int32_t>{ada->GetId()});
}

TEST_F(PartyMemberRowTest, AnEmptySlotIsClearedAndCannotBeClicked) {
    row->Refresh(Ada());
    // The row is filled first, so the empty texts afterwards prove that null clears it.
    row->Refresh(nullptr);
    EXPECT_FALSE(view->root->activeSelf());
    EXPECT_TRUE(view->name->text().empty());
    EXPECT_TRUE(view->healthCurrent->text().empty());
    EXPECT_FALSE(view->button->enabled());
    // Called directly, past the disabled button: the row itself must also refuse a click while it
    // has no member.
    row->OnClick();
    EXPECT_TRUE(clicked.empty());
}

TEST_F(PartyMemberRowTest, AMemberWhoseRuleSaysNoShowsNoMagicBlock) {
    // Installed before Refresh, which is when the row asks the rule. The health block stays, so
    // the answer touches the magic texts alone.
    game::ServiceHub::Instance().InstallProvider(std::make_shared<NoMagic>());
    row->Refresh(Ada());
    EXPECT_TRUE(Shown(view->healthCaption.get()));
    for (const eng::Text* text : {view->magicCaption.get(), view->magicCurrent.get(),
                                  view->magicSeparator.get(), view->magicMaximum.get()})
        EXPECT_FALSE(Shown(text));
}

TEST_F(PartyMemberRowTest, OnlyConditionsMarkedForIconsGetOne) {
    // Each pair is a column and its value, with the id in column 0. A condition needs a nonzero
    // value in both column 2 and column 22 to get an icon: 901 has 1 and 5, 902 fails with 0 in
    // column 22, and 903 fails with 0 in column 2.
    const auto records = game::MasterRecord::Parse<game::ConditionRecord>(
        "header\n" + party_test::Line<game::ConditionRecord>({{0, 901}, {2, 1}, {22, 5}}) + "\n" +
        party_test::Line<game::ConditionRecord>({{0, 902}, {2, 1}, {22, 0}}) + "\n" +
        party_test::Line<game::ConditionRecord>({{0, 903}, {2, 0}, {22, 5}}) + "\n");
    auto ada = Ada();
    for (std::int32_t id : {901, 902, 903})
        ada->GetParameters()->Conditions().push_back(records->Find(id));
    row->Refresh(ada);
    const std::vector<const game::MasterRecord*> shown = game::owned::ConditionIconRecords(*ada);
    // The size is asserted before the first entry is read.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->GetId(), 901);
}

TEST_F(PartyMemberRowTest, TheChangeEffectRoutineShowsTheEffectUntilItEnds) {
    row->Refresh(Ada());
    eng::Coroutine routine = row->StartCoroutine(PartyMemberRow::PlayChangeEffect(row, 0xFF00FF00u));
    // No frame has run yet, so the routine must show and start the effect in its first part,
    // before it waits.
    EXPECT_TRUE(Shown(row->changeEffect.get()));
    EXPECT_TRUE(row->changeEffect->running());
    // Runs frames until the routine ends, 60 at most, so a routine that never finishes fails the
    // test instead of hanging it. The effect must be hidden again by then.
    ASSERT_TRUE(host.RunUntil([&routine] { return routine.IsFinished(); }, 60));
    EXPECT_FALSE(Shown(row->changeEffect.get()));
}

TEST_F(PartyMemberRowTest, TheSelectedFlagComesBackAsTheMarkedLookOnEnable) {
    auto* animator = row->gameObject()->AddComponent<eng::Animator>();
    view->animator = animator;
    row->SetSelected(true);
    EXPECT_TRUE(animator->GetBool(PartyMemberRow::kSelected));
    // Switching the object off and on runs the enable step. The row remembers that it was selected
    // and restores this as the marked flag, which is a different animator flag from the one set
    // above.
    row->gameObject()->SetActive(false);
    row->gameObject()->SetActive(true);
    EXPECT_TRUE(animator->GetBool(PartyMemberRow::kMarked));
}

}  // namespace
