/*
 * Drives an item picker through its confirm and notice popups with scripted keys, and checks its
 * state, its sounds and the number of items left. The fixture adds rows to a copy of the sample
 * data, builds a picker with one member and gives the party two copies of item 96. Keys reach the
 * picker through frames and ticks in turn, so the tests go through OpenOnAda and Press and mostly
 * add one more frame and tick before they look at the result. Two tests go further, with a
 * recording guide host and with an item aimed at everyone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/owned/ItemTargetPicker.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/menu/owned/MemberStatusBlock.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/menu/owned/PickerFixture.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using eng::KeyCode;
using game::owned::ItemTargetPicker;
using Ids = std::vector<std::int32_t>;

// Cuts the picker off from sound and prefabs: sound ids go into a list in the order they are asked
// for, and each popup is built from test parts on a new root.
class RecordingPicker : public ItemTargetPicker {
public:
    Ids played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
    game::ChoicePopup* CreatePopup() override {
        eng::GameObject* root = eng::GameObject::CreateUI("Popup");
        popup_test::BuildChoicePopup(root);
        return root->GetComponent<game::ChoicePopup>();
    }
};

// Over a copy of the sample: 96 teaches ability 7 to the member it is used on (effect kind 47). Ada is the
// party.
class ItemConfirmUseTest : public CopiedDataTest {
protected:
    // The order counts: the rows are appended before LoadAll reads the tables, and the input
    // objects exist and have run a frame before the bindings are reset.
    void SetUp() override {
        Append("content", "96,item.scroll,,,0,1,96\n97,item.scroll,,,0,1,97\n");
        // 97 teaches the same to every member at once (target kind 2).
        Append("item",
               "96,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,61,0,10,0,0\n"
               "97,1,1,0,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,61,0,10,0,0\n");
        Append("effect_kind", "47,0,0\n");
        // The 61 is the value that both item rows above carry; this row ties it to effect kind 47
        // and ability 7.
        Append("effect_set", "61,47,0,7,0,0,0,0,0,0,0,0,0\n");
        // A fatal failure in SetUp makes gtest skip the test body, so a bad row is reported here
        // with its load error and not later as missing records.
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
        input_test::CreateInputObjects();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();

        picker_test::MakeSoleMember(data->Get<game::CharacterRecord>(1), "Ada");
        picker = picker_test::MakePickerWithOneMember<RecordingPicker>();
        // A counter and not a flag, so that closing twice would show.
        picker->closeAction = [this] { ++closed; };
        // Two copies, so that one use leaves one: 2 means nothing was used, 1 means one use, and a
        // picker that stays open still has something to offer.
        game::PartyRules::AddItemById(96, 2);
    }
    // The first frame and tick let the picker finish what the previous step began. The tap is then
    // set for the frame after the current one, Frames(1) moves onto that frame, and the second
    // tick reads the key.
    void Press(KeyCode key) {
        Frames(1);
        picker->Tick();
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        Frames(1);
        picker->Tick();
    }
    void OpenOnAda() {
        picker->Open(96);
        Frames(1);
        picker->Tick();
        ASSERT_EQ(picker->state(), ItemTargetPicker::kChooseOne);
    }
    // Reads the shared user data and not the picker. An item that was used up and one that was
    // never added both give 0.
    static std::int32_t Count() {
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item->GetId() == 96)
                return item->GetCount();
        return 0;
    }
    // Knowledge is read from the rule: item 96 teaches a single ability, so a member who cannot
    // learn from it is taken to know it. front() needs the member made in SetUp.
    bool AdaKnows() const {
        return game::PartyRules::CanLearnFrom(
                   96, game::UserDataManager::Instance().Characters().front()->GetId()) == false;
    }

    RecordingPicker* picker = nullptr;
    int closed = 0;
};

TEST_F(ItemConfirmUseTest, ALearningItemAsksFirstAndYesTeachesAndClosesWhileNoGoesBack) {
    OpenOnAda();
    Press(KeyCode::Return);
    // Press ends on the tick that read the key, so another frame and tick run before the popup is
    // looked at.
    Frames(1);
    picker->Tick();
    ASSERT_EQ(picker->state(), ItemTargetPicker::kConfirm);
    ASSERT_TRUE(picker->IsPopupOpen());
    EXPECT_EQ(picker->played, Ids{2});
    EXPECT_EQ(Count(), 2) << "nothing used before the answer";

    // This only puts the cursor on the option; the Return that follows gives the answer.
    picker->popup()->SelectOption(1);  // "no"
    Press(KeyCode::Return);
    Frames(1);
    picker->Tick();
    EXPECT_EQ(picker->state(), ItemTargetPicker::kChooseOne) << "no: back to the choice";
    EXPECT_FALSE(picker->IsPopupOpen());
    EXPECT_EQ(Count(), 2);

    Press(KeyCode::Return);
    Frames(1);
    picker->Tick();
    ASSERT_EQ(picker->state(), ItemTargetPicker::kConfirm);
    // Emptied so that the checks below see nothing but the sounds of the "yes".
    picker->played.clear();
    Press(KeyCode::Return);  // "yes", the popup's first option
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(AdaKnows());
    // The picker closes although a copy is left, which is where the first style differs from the
    // second one below.
    EXPECT_EQ(closed, 1);
    // The first check ties the sound to its constant's key and the second pins the value, so a
    // wrong constant cannot pass by being wrong on both sides.
    EXPECT_EQ(picker->played, Ids{game::GameConstants::GetInt(ItemTargetPicker::kConfirmedUseSoundKey)});
    EXPECT_EQ(picker->played, Ids{7}) << "the sample's item-use sound";
}

TEST_F(ItemConfirmUseTest, TheSecondStyleStartsOnNoAndStaysForAnotherUse) {
    picker->confirmAltStyle = true;
    OpenOnAda();
    Press(KeyCode::Return);
    Frames(1);
    picker->Tick();
    ASSERT_EQ(picker->state(), ItemTargetPicker::kConfirmAlt);
    EXPECT_EQ(picker->popup()->cursor(), 1) << "\"no\" is preselected";
    // No cursor move comes before this Return, so it takes the preselected "no" and the count
    // stays at 2.
    Press(KeyCode::Return);
    Frames(1);
    picker->Tick();
    EXPECT_EQ(picker->state(), ItemTargetPicker::kChooseOne);
    EXPECT_EQ(Count(), 2);

    Press(KeyCode::Return);
    Frames(1);
    picker->Tick();
    // The second question starts on "no" as well, so "yes" needs a cursor move first.
    EXPECT_EQ(picker->popup()->cursor(), 1);
    picker->popup()->SelectOption(0);  // "yes"
    Press(KeyCode::Return);
    Frames(1);
    picker->Tick();
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(picker->state(), ItemTargetPicker::kChooseOne) << "a copy is left: the picker stays";
    EXPECT_EQ(closed, 0);
}

TEST_F(ItemConfirmUseTest, NobodyToTeachRefusesOrShowsTheNoticeByRule) {
    // Ada gets the ability directly and not through the item, so both copies are left while item
    // 96 has nobody to teach.
    game::CharacterLearning::AddLearnEntry(game::UserDataManager::Instance().Characters().front()->GetId(),
                                           7);
    ASSERT_TRUE(AdaKnows());
    OpenOnAda();
    Press(KeyCode::Return);
    // With the notice off, the press is refused on the spot: sound 4, and the choice stays.
    EXPECT_EQ(picker->played, Ids{4});
    EXPECT_EQ(picker->state(), ItemTargetPicker::kChooseOne);

    // The same press with the notice on counts as accepted: sound 2 and a popup.
    picker->nobodyNotice = true;
    picker->played.clear();
    Press(KeyCode::Return);
    Frames(1);
    picker->Tick();
    ASSERT_EQ(picker->state(), ItemTargetPicker::kNotice);
    EXPECT_EQ(picker->played, Ids{2});
    ASSERT_TRUE(picker->IsPopupOpen());
    Press(KeyCode::Backspace);  // cancel runs the notice's only option
    Frames(1);
    picker->Tick();
    EXPECT_EQ(picker->state(), ItemTargetPicker::kChooseOne);
    EXPECT_FALSE(picker->IsPopupOpen());
    EXPECT_EQ(Count(), 2);
}

// The frame as the picker sees it: the first keys of each guide it was given, and its guide object, which
// goes back under its slot when the picker attaches it.
class GuideFrame : public game::MenuGuideHost {
public:
    std::vector<std::vector<const game::InputAction*>> guides;
    // Declared before guide, whose initializer needs the slot as its parent.
    eng::GameObject* slot = eng::GameObject::CreateUI("GuideSlot");
    eng::GameObject* guide = popup_test::Child(slot, "Guide");

    // front() needs at least one request. The keys go to guides and the number of requests to
    // sizes at the same index, so back() on both describes the same call.
    void SetKeyGuide(std::vector<game::MessageRequest> requests) override {
        guides.push_back(requests.front().keys);
        sizes.push_back(requests.size());
    }
    eng::GameObject* GetKeyGuideObject() const override { return guide; }
    void AttachGuide() override { guide->transform()->SetParent(slot->transform(), false); }
    void SetFlag(bool) override {}
    void SetPartsVisible(bool) override {}

    std::vector<std::size_t> sizes;
};

TEST_F(ItemConfirmUseTest, TheKeyGuideRisesOverEachPopupAndReturnsToItsSlotWithTheChoice) {
    // The layer is set up before the first popup opens, as the guide is moved under it while a
    // popup shows.
    auto* factory = eng::GameObject::CreateUI("UiRoots")->AddComponent<game::PrefabFactory>();
    factory->OverlayLayer = eng::GameObject::CreateUI("OverlayLayer");
    GuideFrame frame;
    picker->SetGuideHost(&frame);
    // The first request's keys tell the three guides apart: up and down for the choice, left and
    // right for the question, decide for the notice.
    const std::vector<const game::InputAction*> upDown{&game::InputAction::Up, &game::InputAction::Down};
    const std::vector<const game::InputAction*> leftRight{&game::InputAction::Left,
                                                          &game::InputAction::Right};
    const std::vector<const game::InputAction*> decide{&game::InputAction::Decide};

    OpenOnAda();
    EXPECT_EQ(frame.guides.back(), upDown);
    EXPECT_EQ(frame.sizes.back(), 4u) << "select, decide, back, close";
    EXPECT_EQ(frame.guide->transform()->parent(), frame.slot->transform());

    Press(KeyCode::Return);
    Frames(1);
    picker->Tick();
    ASSERT_EQ(picker->state(), ItemTargetPicker::kConfirm);
    EXPECT_EQ(frame.guides.back(), leftRight);
    EXPECT_EQ(frame.sizes.back(), 3u);
    EXPECT_EQ(frame.guide->transform()->parent(), factory->OverlayLayer->transform()) << "above the popup";

    picker->popup()->SelectOption(1);  // "no"
    Press(KeyCode::Return);
    Frames(1);
    picker->Tick();
    ASSERT_EQ(picker->state(), ItemTargetPicker::kChooseOne);
    EXPECT_EQ(frame.guides.back(), upDown);
    EXPECT_EQ(frame.guide->transform()->parent(), frame.slot->transform()) << "back in its slot";

    // Nobody left to teach, with the notice on: the notice's guide, over its popup.
    game::CharacterLearning::AddLearnEntry(game::UserDataManager::Instance().Characters().front()->GetId(),
                                           7);
    picker->nobodyNotice = true;
    Press(KeyCode::Return);
    Frames(1);
    picker->Tick();
    ASSERT_EQ(picker->state(), ItemTargetPicker::kNotice);
    EXPECT_EQ(frame.guides.back(), decide);
    EXPECT_EQ(frame.sizes.back(), 2u);
    EXPECT_EQ(frame.guide->transform()->parent(), factory->OverlayLayer->transform());
}

TEST_F(ItemConfirmUseTest, AnItemForEveryoneShowsAMemberCursorOnEachPanelAndAClickOnAnyUsesIt) {
    // The cursor assets are loaded before Setup, after which there is one member cursor for the
    // one panel.
    cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
    picker->Setup();
    ASSERT_EQ(picker->memberCursors.size(), 1u);
    game::PartyRules::AddItemById(97, 1);
    // The target kind of 97 sends Open to kChooseAll, whereas 96 leads to kChooseOne.
    picker->Open(97);
    Frames(1);
    picker->Tick();
    ASSERT_EQ(picker->state(), ItemTargetPicker::kChooseAll);
    EXPECT_TRUE(picker->memberCursors[0]->gameObject()->activeSelf());
    EXPECT_FALSE(picker->cursor->gameObject()->activeSelf()) << "the single cursor gives way";

    // The handler is called in place of a real click, so it has to be set first.
    ASSERT_TRUE(picker->memberPanels[0]->click.onClick);
    picker->memberPanels[0]->click.onClick();
    Frames(1);
    picker->Tick();
    EXPECT_EQ(picker->state(), ItemTargetPicker::kConfirm) << "the click used it: the learning question";
}

}  // namespace
