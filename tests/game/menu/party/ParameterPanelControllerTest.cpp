/*
 * Exercises the parameter panel in its plain form, with an added sub-page state, and in its key
 * form. The fixture builds four rows with different kind pairs and a party with an empty slot, and
 * a fake window records what the panel asks of its owner. The tests cover how rows are cleared and
 * filled, which arguments are taken, how members are stepped through, and how showing, hiding and
 * going back change the state. State changes that are only requested take effect at the next
 * Update, so several checks depend on whether Update has run yet.
 */
#include "game/menu/party/ParameterPanelControllerPlain.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/controllers/MenuPanelOwner.h"
#include "game/menu/controllers/ScreenArgs.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/menu/party/ParameterPanelControllerKeys.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/ui/widgets/LabelValueRow.h"
#include "game/ui/widgets/ParameterListHeader.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Child;

// What the panel asked of its window.
class FakeWindow final : public game::MenuPanelOwner {
public:
    // Keeps each request in order, so a test can see how often the panel asked as well as what it
    // asked for.
    void SetThirdPartVisible(bool visible) override { thirdPart.push_back(visible); }
    void ClosePanel() override { ++closed; }
    void SetInputEnabled(bool) override {}
    void SwitchScreen(std::int32_t) override {}

    std::vector<bool> thirdPart;
    int closed = 0;
};

// A screen's panel with a state 2 of its own (a sub-page).
class DetailPanel final : public game::ParameterPanelControllerPlain {
protected:
    void SetupStates() override {
        // The base states are added first, so state 2 comes on top of the states the panel already
        // has.
        ParameterPanelControllerPlain::SetupStates();
        states()->AddState(2);
    }
};

// Arrow and second value hang under secondPart, so switching that part off would hide both. Name,
// value and mark sit directly on the row and do not depend on it.
game::LabelValueRow* MakeRow(eng::GameObject* parent, std::int32_t first, std::int32_t second) {
    auto* row = Child(parent, "Row")->AddComponent<game::LabelValueRow>();
    row->nameLabel = Child(row->gameObject(), "Name")->AddComponent<eng::Text>();
    row->valueLabel = Child(row->gameObject(), "Value")->AddComponent<eng::Text>();
    row->markLabel = Child(row->gameObject(), "Mark")->AddComponent<eng::Text>();
    row->secondPart = Child(row->gameObject(), "Second");
    row->arrowLabel = Child(row->secondPart.get(), "Arrow")->AddComponent<eng::Text>();
    row->secondValue = Child(row->secondPart.get(), "SecondValue")->AddComponent<eng::Text>();
    row->firstType = first;
    row->secondType = second;
    return row;
}

// The sample party (Ada, an empty slot, Dorn) and a panel of four rows: maximum HP alone, defence with a
// second value, defence without one, and maximum HP with a second kind it never pairs with.
class ParameterPanelControllerTest : public EntryPanelFixture {
protected:
    void SetUp() override {
        // The base set-up provides the party and the message table, which the code below extends
        // and reads.
        EntryPanelFixture::SetUp();
        // The parameters in effect come from a rules provider.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA,
                                                 std::make_shared<party_test::TestRules>());
        auto& formation = game::UserDataManager::Instance().Formation();
        // Inserting at index 1 gives the order Ada (0), empty slot (1), Dorn (2), which the
        // stepping test counts on.
        formation.insert(formation.begin() + 1,
                         std::make_shared<game::FormationEntry>(
                             std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, 0})));
        panel = eng::GameObject::CreateUI("Panel")->AddComponent<DetailPanel>();
        // The panel fades through this group, so it is attached before Initialize and before
        // anything shows or hides the panel.
        panel->canvasGroup = panel->gameObject()->AddComponent<eng::CanvasGroup>();
        // Each pair is a row's first and second kind, with 0 standing for no second kind.
        for (const auto& [first, second] :
             std::vector<std::pair<int, int>>{{2, 0}, {11, 12}, {11, 0}, {2, 3}})
            panel->rows.emplace_back(MakeRow(panel->gameObject(), first, second));
        // Comes last because it gives the rows their empty look, and they have to exist by then.
        panel->Initialize(&window);
    }

    game::LabelValueRow* Row(std::size_t i) const { return panel->rows[i].get(); }

    FakeWindow window;
    DetailPanel* panel = nullptr;
};

// Looks at the label's own object only. A label under an inactive parent still counts as shown
// here, so secondPart is checked separately.
bool LabelShown(const eng::Ref<eng::Text>& label) {
    return label->gameObject()->activeSelf();
}

TEST_F(ParameterPanelControllerTest, InitialisingGivesEachRowItsEmptyLookWithTheArrowWrittenButHidden) {
    // The look clears what a row showed before.
    Row(1)->nameLabel->set_text("stale");
    // Together with the stale name this gives ShowDefault something to clear on row 1; the other
    // rows show what Initialize left.
    Row(1)->secondValue->set_text("99");
    Row(1)->ShowDefault();
    for (std::size_t i = 0; i < 4; ++i) {
        game::LabelValueRow* row = Row(i);
        EXPECT_TRUE(row->secondPart->activeSelf()) << i;
        // The arrow's text is written while the arrow is hidden, so showing it later needs no
        // further text.
        EXPECT_EQ(row->arrowLabel->text(),
                  messages->GetText(game::MessageKeys::At(game::MessageKeys::EquipLinkedUnit)));
        EXPECT_FALSE(LabelShown(row->arrowLabel)) << "the panel shows the arrow where the kind pairs";
        EXPECT_TRUE(LabelShown(row->secondValue));
        EXPECT_EQ(row->secondValue->text(), "");
        EXPECT_EQ(row->markLabel->text(), game::LabelValueRow::kMark);
        EXPECT_TRUE(LabelShown(row->markLabel));
        EXPECT_TRUE(LabelShown(row->nameLabel) && LabelShown(row->valueLabel));
        EXPECT_EQ(row->nameLabel->text(), "");
        EXPECT_EQ(row->nameLabel->color(), game::UiColorTable::GetColor(game::UiColorTable::kCaption));
        EXPECT_EQ(row->valueLabel->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    }

    // A row without the second value's part keeps what it shows.
    game::LabelValueRow* bare = MakeRow(panel->gameObject(), 2, 0);
    // Without this part both ShowDefault and SetSecondValue must leave the row alone: the name
    // stays "kept" and the 5 is not written.
    bare->secondPart = nullptr;
    bare->nameLabel->set_text("kept");
    bare->ShowDefault();
    bare->SetSecondValue(5);
    EXPECT_EQ(bare->nameLabel->text(), "kept");
    EXPECT_EQ(bare->secondValue->text(), "");
}

TEST_F(ParameterPanelControllerTest, FillRowsNamesEachKindAndShowsASecondValueOnlyWhereTheKindPairs) {
    // Holds the character for the whole test, since FillRows is given only the bare pointer and
    // the status below is a reference into it.
    const auto ada = Character(panel_test::kAda);
    panel->FillRows(ada.get());
    const game::PartyMemberStatus& status = *ada->GetParameters();
    EXPECT_EQ(Row(0)->nameLabel->text(), messages->Get("parameter.max_hp"));
    EXPECT_EQ(Row(0)->valueLabel->text(), std::to_string(status.GetMaxHp()));
    EXPECT_EQ(Row(1)->nameLabel->text(), messages->Get("parameter.defence"));
    EXPECT_EQ(Row(1)->valueLabel->text(), std::to_string(status.GetDefense()));
    EXPECT_EQ(Row(1)->secondValue->text(), std::to_string(status.GetMagicDefense()));
    // Kind 11 pairs, kind 2 never does; a row without a second kind never shows one.
    const bool shown[] = {false, true, false, false};
    // In row order the kinds are 2 and 0, 11 and 12, 11 and 0, 2 and 3. Only row 1 has both a
    // pairing first kind and a second kind.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(LabelShown(Row(i)->arrowLabel), shown[i]) << i;
        EXPECT_EQ(LabelShown(Row(i)->secondValue), shown[i]) << i;
    }
}

TEST_F(ParameterPanelControllerTest, ArgumentsOfAnotherTypeAreIgnored) {
    auto reference = std::make_shared<int>(7);
    // These valid arguments go first, so the later calls have something to overwrite. Neither the
    // int nor the empty any may change the member value, the host flag or the reference.
    panel->ApplyArgs(game::ScreenArgs{reference, 2, true});
    panel->ApplyArgs(std::any(5));
    panel->ApplyArgs(std::any());
    EXPECT_EQ(panel->memberValue(), 2);
    EXPECT_TRUE(panel->openedFromHost());
    EXPECT_EQ(panel->argumentReference(), reference);
}

// Starting at index 0, the first step skips the empty slot to 2, the next wraps to 0, and the step
// back wraps to 2. ResetMember returns to 0 without reporting a change. The last step back then
// gives 2 again; had the reset done nothing, it would have given 0.
TEST_F(ParameterPanelControllerTest, MemberSteppingSkipsEmptySlotsAndWrapsBothWays) {
    std::vector<int> changed;
    panel->onMemberChanged = [&](std::int32_t member) { changed.push_back(member); };
    panel->NextMember();
    panel->NextMember();
    panel->PreviousMember();
    panel->ResetMember();
    panel->PreviousMember();
    EXPECT_EQ(changed, (std::vector<int>{2, 0, 2, 2}));
}

TEST_F(ParameterPanelControllerTest, HidingMovesThePanelOffScreenTransparentButActive) {
    panel->SetShown(true);
    EXPECT_EQ(panel->CurrentState(), 1);
    EXPECT_EQ(panel->canvasGroup->alpha(), 1.0f);
    // Showing the panel asks the window once to hide its third part.
    EXPECT_EQ(window.thirdPart, std::vector<bool>{false});
    // Hiding works through alpha and position and leaves the object active. The look changes at
    // once, while the state number waits for an update.
    panel->SetShown(false);
    EXPECT_EQ(panel->canvasGroup->alpha(), 0.0f);
    EXPECT_EQ(panel->transform()->localPosition(), (eng::Vector3{10000.0f, 10000.0f, 0.0f}));
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    // Hiding only asks for state 0; the next update applies it.
    EXPECT_EQ(panel->CurrentState(), 1);
    panel->Update();
    EXPECT_EQ(panel->CurrentState(), 0);
    // Showing again must bring the panel back to the origin, or it would stay out of sight at
    // 10000.
    panel->SetShown(true);
    EXPECT_EQ(panel->transform()->localPosition(), (eng::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(ParameterPanelControllerTest, BackLeavesTheSubPageFirstThenClosesThroughTheEvent) {
    int closed = 0;
    panel->AddClosedEvent([&] { ++closed; });
    panel->SetShown(true);
    // No update runs between this request and Back. Back must still leave the sub-page instead of
    // closing the panel.
    panel->RequestState(2);
    EXPECT_TRUE(panel->Back());
    panel->Update();
    EXPECT_EQ(panel->CurrentState(), 1);
    EXPECT_EQ(closed, 0);
    // From state 1 the closed event fires inside Back itself, with no update needed. The window is
    // left alone because the panel was not opened from a host.
    EXPECT_TRUE(panel->Back());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(window.closed, 0);
}

TEST_F(ParameterPanelControllerTest, BackClosesTheWindowItWasOpenedFrom) {
    int closed = 0;
    // The token is the handle for removing this listener later in the test.
    const int token = panel->AddClosedEvent([&] { ++closed; });
    // The last argument marks the panel as opened from its host, so Back closes the window and the
    // event stays silent.
    panel->ApplyArgs(game::ScreenArgs{nullptr, 0, true});
    EXPECT_TRUE(panel->Back());
    EXPECT_EQ(window.closed, 1);
    EXPECT_EQ(closed, 0);
    // With the flag now false, Back would go through the event again. The count stays at 0 because
    // the listener has been removed.
    panel->RemoveClosedEvent(token);
    panel->ApplyArgs(game::ScreenArgs{nullptr, 0, false});
    panel->Back();
    EXPECT_EQ(closed, 0);
}

TEST_F(ParameterPanelControllerTest, TheKeyPanelResetsItsHeaderAndClosesThroughTheEventWithoutAHost) {
    auto* keys = eng::GameObject::CreateUI("KeyPanel")->AddComponent<game::ParameterPanelControllerKeys>();
    auto* header = Child(keys->gameObject(), "Header")->AddComponent<game::ParameterListHeader>();
    header->panel = Child(header->gameObject(), "HeaderPanel");
    header->firstLabel = Child(header->panel.get(), "A")->AddComponent<eng::Text>();
    header->separatorLabel = Child(header->panel.get(), "Separator")->AddComponent<eng::Text>();
    header->firstLabel->set_text("old");
    // Assigned before Initialize, which is the call that empties and hides the old label and
    // writes the separator.
    keys->header = header;
    // There is no window to close here, so the event is the only way Back can report closing.
    keys->Initialize(nullptr);
    EXPECT_EQ(header->firstLabel->text(), "");
    EXPECT_FALSE(header->firstLabel->gameObject()->activeSelf());
    EXPECT_EQ(header->separatorLabel->text(),
              messages->GetText(game::MessageKeys::At(game::MessageKeys::ValueSeparator)));
    int closed = 0;
    keys->AddClosedEvent([&] { ++closed; });
    keys->SetShown(true);
    EXPECT_EQ(keys->CurrentState(), 1);
    EXPECT_TRUE(keys->Back());
    EXPECT_EQ(closed, 1);
    keys->SetShown(false);
    // Hiding has only asked for state 0, and this update applies it, as in the plain panel.
    keys->Update();
    EXPECT_EQ(keys->CurrentState(), 0);
}

}  // namespace
