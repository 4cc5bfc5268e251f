// Odo the carter's parcels in Emberford's storage (`carter_storage.txt`, `stages carter-storage`): the carter
// gives three Sealed Parcels, the one item the variant's menu entry rules let the storage move; its deposit
// opens the count popup at the most that may move, the count steps down to its floor and up again, and the
// count decided is what goes into storage. Its second play (`carter_withdraw.txt`, `stages carter-withdraw`)
// takes one of the two stored parcels back out through the withdraw list's count popup.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(CarterPlayTest, TheParcelsCountPopupStoresTheCountChosen) {
    testing_support::TempFolder temp{"kestrel-carter-storage"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("carter_storage.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 13, the carter: ",
        "map 1 (emberford) at tile (20, 13) facing 2",
        "[General] Event 'emberford_carter' started",
        "kestrel: stage 6 of 13, the sealed parcels: ",
        "3 Sealed Parcels (item 135) carried, none stored",
        "[General] Event 'emberford_storage' started",
        "kestrel: stage 8 of 13, the deposit list: ",
        "the deposit list of 2 rows: Herb Tonic x5 (refused), Sealed Parcel x3",
        // The popup starts at the most that may move; the third step down stays at 1.
        "kestrel: stage 9 of 13, the count popup: ",
        "the count popup open: count 3 of at most 3, 3 carried",
        "kestrel: stage 10 of 13, the count lowered: ",
        "the count popup open: count 1 of at most 3, 3 carried",
        "kestrel: stage 11 of 13, the count raised: ",
        "the count popup open: count 2 of at most 3, 3 carried",
        "kestrel: stage 12 of 13, the parcels stored: ",
        "the popup closed, the deposit list again: 2 parcels stored, 1 carried",
        "[General] Event 'emberford_storage' ended",
        "kestrel: stage 13 of 13, the storage closed: ",
        "2 parcels stored, 1 carried",
        "kestrel: playthrough: 13 of 13 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

TEST(CarterPlayTest, TheWithdrawCountTakesBackOnlyTheCountChosen) {
    testing_support::TempFolder temp{"kestrel-carter-withdraw"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("carter_withdraw.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 12 of 17, the parcels stored: ",
        "the popup closed, the deposit list again: 2 parcels stored, 1 carried",
        "kestrel: stage 13 of 17, the withdraw list: ",
        "the withdraw list of 1 rows: Sealed Parcel x2; 2 parcels stored, 1 carried",
        // The withdrawal's popup starts at what storage keeps, under the bag's cap.
        "kestrel: stage 14 of 17, the withdraw count: ",
        "the count popup open: count 2 of at most 2, 2 stored",
        "kestrel: stage 15 of 17, the withdraw count lowered: ",
        "the count popup open: count 1 of at most 2, 2 stored",
        // One parcel moves back; the other stays stored, so the list stays open on it.
        "kestrel: stage 16 of 17, the parcel withdrawn: ",
        "the popup closed, the withdraw list again: 1 parcel stored, 2 carried",
        "[General] Event 'emberford_storage' ended",
        "kestrel: stage 17 of 17, the storage closed again: ",
        "1 parcel stored, 2 carried",
        "kestrel: playthrough: 17 of 17 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
