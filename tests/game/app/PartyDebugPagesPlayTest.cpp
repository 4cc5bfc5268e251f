#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_party_pages.txt: the title's New Game, then the developer menu's chord and page turns to its
// Inventory page (every kind-1 item added, after the question), its Party page worked by the mouse (the
// member of slot 3 taken out, then picked in the member choice and put into slot 0; 150 typed into the money
// field and added) and its Field view page (the view's scale and step value stepped once each, the map
// layer switched on the walking field).
class PartyDebugPagesPlayTest : public play_script::PlayFixture {
protected:
    int Run(bool developerTools) { return PlayScript("developer_party_pages.txt", developerTools); }
};

TEST_F(PartyDebugPagesPlayTest, TheKeysFillTheItemsAndTheMouseMovesAMemberAndAddsMoney) {
    ASSERT_EQ(Run(true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Field view\" (14 of 14)"),
              std::string::npos)
        << printed;
    // The opening's party of four, Ada first; Dorn left slot 3 and took Ada's place, every kind-1 item stands
    // at the item cap, and the 200 the new game starts with gained the 150 typed.
    EXPECT_NE(
        printed.find("kestrel: developer menu: status: party: Dorn 80/80 HP, Brann 95/95 HP, Cela 85/85 "
                     "HP; items: Herb Tonic x99, Mana Draught x99, Clearwater x99, Smelling Salts x99"),
        std::string::npos)
        << printed;
    EXPECT_NE(
        printed.find(
            "Copper Ring x1, Hedge Balm x99, Morning Dew x99, Ember Tea x99, Sealed Parcel x99, Mender's "
            "Balm x99, "
            "Tinker's Flash x99, Mending Chime x99, Mooring Rope x99, Ferryman's Knot x99, Echo "
            "Honey x99, Royal Jelly x99, Ledger Leaf x99, Ledger Seal x99, Throwing Knife x99; money 350"),
        std::string::npos)
        << printed;
    // The map layer switch went to the walking field, which holds the overlay's field-view slot.
    EXPECT_NE(
        printed.find("kestrel: field view panel: scale 1.1, step 80, battle time mode 0, map view bound"),
        std::string::npos)
        << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST_F(PartyDebugPagesPlayTest, WithTheDeveloperSwitchOffTheSameKeysChangeNeitherPartyNorItems) {
    ASSERT_EQ(Run(false), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_EQ(printed.find("kestrel: developer menu"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("kestrel: field view panel"), std::string::npos) << printed;
}

}  // namespace
