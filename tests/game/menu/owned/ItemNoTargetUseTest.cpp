/*
 * Drives the target picker with items that need no target, over sample data extended by a few
 * rows. A recording picker turns sounds and overlay notices into lists, so a test can compare
 * exactly what a use produced. The fixture appends its rows, loads the data, then makes the input
 * objects, the party and the picker in that order. A test adds an item, opens the picker on it,
 * lets a frame pass and presses Return.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/owned/ItemTargetPicker.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/menu/owned/MemberStatusBlock.h"
#include "game/menu/owned/PickerFixture.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyBindingSetup.h"

namespace {

using eng::KeyCode;
using game::owned::ItemTargetPicker;
using Notice = std::pair<std::int32_t, std::int32_t>;

class ItemNoTargetUseRecordingPicker : public ItemTargetPicker {
public:
    std::vector<std::int32_t> played;
    std::vector<Notice> notices;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
    void NotifyOverlay(std::int32_t value, std::int32_t extra) override {
        notices.emplace_back(value, extra);
    }
};

// Over a copy of the sample: 97 is used without targets and tells the overlay 11 (effect kind 76, kept after
// use), 98 the same but blocked from the menu. Ada is the party.
class ItemNoTargetUseTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // Appended before LoadAll, since the load is what turns the rows into records the picker
        // can look up.
        Append("content", "97,item.beacon,,,0,1,97\n98,item.beacon,,,0,1,98\n");
        Append("item",
               "97,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,62,0,10,0,0\n"
               "98,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,62,0,10,0,0\n");
        Append("effect_kind", "76,0,0\n");
        // The item rows carry 62, which selects this row; its 76 is the effect kind added above
        // and its 11 is the value the first test expects in the notice.
        Append("effect_set", "62,76,11,0,0,0,0,0,0,0,0,0,0\n");
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();

        input_test::CreateInputObjects();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();

        picker_test::MakeSoleMember(data->Get<game::CharacterRecord>(1), "Ada");
        picker = picker_test::MakePickerWithOneMember<ItemNoTargetUseRecordingPicker>();
        picker->closeAction = [this] { ++closed; };
    }
    void Decide() {
        Frames(1);
        picker->Tick();
        // The tap is set for the next frame, so the single Frames(1) below reaches it and the
        // second Tick reads a fresh press.
        eng::InputScript::Current().Tap(KeyCode::Return, eng::Time::frameCount() + 1);
        Frames(1);
        picker->Tick();
    }
    // An item with no entry in the list gives 0, the same as an entry whose count has run out.
    static std::int32_t Count(std::int32_t id) {
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item->GetId() == id)
                return item->GetCount();
        return 0;
    }

    ItemNoTargetUseRecordingPicker* picker = nullptr;
    // Counts closeAction calls only. It can stay 0 while the picker's state is already kClosed, as
    // the first test shows.
    int closed = 0;
};

TEST_F(ItemNoTargetUseTest, AnItemUsedWithoutTargetsTellsTheOverlayAndClosesThePickerAtOnce) {
    game::PartyRules::AddItemById(97, 1);
    picker->Open(97);
    Frames(1);
    picker->Tick();
    ASSERT_EQ(picker->state(), ItemTargetPicker::kChooseOne);
    ASSERT_EQ(picker->selectableCount(), 1);
    Decide();
    const std::int32_t ada = game::UserDataManager::Instance().Characters().front()->GetId();
    EXPECT_EQ(picker->notices, (std::vector<Notice>{{11, ada}})) << "the effect's value and the first target";
    EXPECT_EQ(picker->played, std::vector<std::int32_t>{2});
    EXPECT_EQ(picker->state(), ItemTargetPicker::kClosed);
    EXPECT_EQ(Count(97), 1) << "column 7 is not 100: kept";
    EXPECT_EQ(closed, 0) << "the overlay decides what follows";
}

TEST_F(ItemNoTargetUseTest, AnItemTheMenuMayNotUseNowDoesNothingAndSaysNothing) {
    game::PartyRules::AddItemById(98, 1);
    // Must come before Decide: the picker still opens and offers Ada, and the block shows only
    // when Return is pressed.
    game::UserDataManager::Instance().AddToIntListA(98);  // blocked
    picker->Open(98);
    Frames(1);
    picker->Tick();
    Decide();
    EXPECT_TRUE(picker->notices.empty());
    // Not even a refusal sound is played, and the picker stays ready for another choice.
    EXPECT_TRUE(picker->played.empty());
    EXPECT_EQ(picker->state(), ItemTargetPicker::kChooseOne);
}

}  // namespace
