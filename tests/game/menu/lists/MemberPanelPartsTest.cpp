/*
 * Checks the condition display that the panel builders make: its parts exist, and it shows a
 * member's conditions as marker texts. Each display is attached to a panel and hidden before Show
 * is called, so the call itself has to bring the parts on. The same display is then shown in its
 * animated form and hidden again, which tests the way back as well.
 */
#include "game/menu/lists/MemberPanelParts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/SamplePartyTestSupport.h"

namespace {

using game::owned::ConditionDisplay;

// The sample party and the sample's poison record (condition 407), shown on displays as the builders make
// them.
class MemberPanelPartsTest : public party_test::SamplePartyTest {
protected:
    // The sample party has to be created before the record is looked up. A failed assertion here
    // keeps the test body from running with a null poison pointer.
    void SetUp() override {
        SamplePartyTest::SetUp();
        CreateSampleParty();
        poison = data->Get<game::ConditionRecord>(kPoisonRecord);
        ASSERT_NE(poison, nullptr);
        ASSERT_EQ(poison->GetConditionId(), 407);
    }
    game::OwnedCharacter* Member(std::size_t index) const {
        return game::UserDataManager::Instance().Characters()[index].get();
    }
    static std::vector<std::string> ShownMarkers(const ConditionDisplay& display) {
        std::vector<std::string> shown;
        // A marker counts as shown only if its component is enabled and it and all its parents are
        // active. This way switching off the marker row hides its markers even when their own
        // flags stay on.
        for (const auto& marker : display.markers)
            if (marker->gameObject()->activeInHierarchy() && marker->enabled())
                shown.push_back(marker->text());
        return shown;
    }

    static constexpr std::int32_t kPoisonRecord = 2;
    const game::ConditionRecord* poison = nullptr;
};

TEST_F(MemberPanelPartsTest, ABuiltDisplayShowsThePoisonedMembersConditionAndNoneForTheOthers) {
    // Only the first member gets the condition, so the second display shows that nothing leaks
    // between members.
    Member(0)->GetParameters()->Conditions().push_back(poison);
    eng::GameObject* panel = eng::GameObject::CreateUI("Panel");
    std::vector<ConditionDisplay*> displays;
    for (int i = 0; i < 2; ++i)
        displays.push_back(game::owned::AddConditionDisplay(eng::GameObject::CreateUI("Conditions")));
    for (ConditionDisplay* display : displays) {
        ASSERT_NE(display->markerRow.get(), nullptr);
        ASSERT_EQ(display->markers.size(), game::owned::kBuiltMarkers);
        ASSERT_NE(display->animatedPart.get(), nullptr);
        EXPECT_EQ(display->animatedImage->gameObject(), display->animatedPart.get());
        display->gameObject()->transform()->SetParent(panel->transform(), false);
        display->Hide();
    }
    // The second argument picks the form: false gives the row form without the animated part, true
    // switches that part on.
    displays[0]->Show(*Member(0), false, false);
    displays[1]->Show(*Member(1), false, false);
    EXPECT_EQ(ShownMarkers(*displays[0]), std::vector<std::string>{poison->GetPanelText()});
    EXPECT_EQ(displays[0]->shownCount(), 1);
    EXPECT_TRUE(ShownMarkers(*displays[1]).empty());
    EXPECT_FALSE(displays[0]->animatedPart->activeSelf()) << "the row form keeps the animated part hidden";

    displays[0]->Show(*Member(0), true, false);
    EXPECT_TRUE(displays[0]->animatedPart->activeSelf());
    // Hide comes after the animated form, with no new Show between, and must still turn off the
    // whole marker row.
    displays[0]->Hide();
    EXPECT_TRUE(ShownMarkers(*displays[0]).empty());
    EXPECT_FALSE(displays[0]->markerRow->activeSelf());
}

}  // namespace
