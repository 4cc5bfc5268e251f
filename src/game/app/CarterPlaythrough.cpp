// Odo the carter by Emberford's east wall (a script with the line `stages carter-storage`): a new game, the
// walk to the carter, who hands over three Sealed Parcels (item 135), and on to the storage chest beside the
// shop. The parcel is the one item the variant's menu entry rules let the storage move, so its deposit opens
// the count popup: the count starts at the most that may move, steps down to its floor and up again, and the
// chosen count goes into storage.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/menu/owned/ItemStorageHost.h"
#include "game/menu/owned/ItemStorageScreen.h"
#include "game/menu/owned/TransferCountPopup.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

constexpr const char* kCarterEventStarted = "Event 'emberford_carter' started";
constexpr const char* kCarterEventEnded = "Event 'emberford_carter' ended";
constexpr const char* kCarterGivenKey = "field.carter.given";
constexpr const char* kStorageEventStarted = "Event 'emberford_storage' started";
constexpr const char* kStorageEventEnded = "Event 'emberford_storage' ended";
// The carter's parcels and how many he gives.
constexpr std::int32_t kCarterParcel = 135;
constexpr std::int32_t kCarterParcels = 3;
// Emberford; the tile left of the carter (at (21, 13)) facing right, and the storage chest's own tile (14,
// 15) facing down: the chest does not block its tile, so the tap down takes the party onto it, and its talk
// starts there.
constexpr std::int32_t kCarterTownMap = 1;
constexpr std::int32_t kCarterStandX = 20;
constexpr std::int32_t kCarterStandY = 13;
constexpr std::int32_t kCarterFacingRight = 2;
constexpr std::int32_t kChestStandX = 14;
constexpr std::int32_t kChestStandY = 15;
constexpr std::int32_t kChestFacingDown = 4;
// The storage screen's states: the deposit list and its count popup, the withdraw list and its own.
constexpr std::int32_t kDepositListState = 4;
constexpr std::int32_t kDepositCountState = 8;
constexpr std::int32_t kWithdrawListState = 6;
constexpr std::int32_t kWithdrawCountState = 10;

std::int32_t ParcelCount(const std::vector<std::shared_ptr<OwnedItem>>& items) {
    std::int32_t count = 0;
    for (const auto& item : items)
        if (item != nullptr && item->GetItemId() == kCarterParcel)
            count += item->GetCount();
    return count;
}

std::int32_t ParcelsCarried() {
    return ParcelCount(UserDataManager::Instance().GetItemsA());
}

std::int32_t ParcelsStored() {
    return ParcelCount(UserDataManager::Instance().GetItemsC());
}

ItemStorageScreen* CarterStorage() {
    if (!ItemStorageHost::HasInstance() || !ItemStorageHost::Instance()->IsOpen())
        return nullptr;
    return ItemStorageHost::Instance()->screen();
}

// The storage's count popup while it is open in the given count state (the deposit's or the withdrawal's),
// or null.
const TransferCountPopup* CarterPopup(std::int32_t countState = kDepositCountState) {
    const ItemStorageScreen* screen = CarterStorage();
    if (screen == nullptr || screen->CurrentState() != countState || !eng::Alive(screen->view.get()))
        return nullptr;
    const TransferCountPopup* popup = screen->view->countPopup.get();
    return eng::Alive(popup) && popup->IsOpen() ? popup : nullptr;
}

// The popup's count, maximum and held amount while it shows `count` in the count state, or nothing. The
// deposit's popup holds what the party carries, the withdrawal's what the storage keeps.
std::optional<std::string> CarterPopupAt(std::int32_t count, std::int32_t countState = kDepositCountState) {
    const TransferCountPopup* popup = CarterPopup(countState);
    if (popup == nullptr || popup->count != count)
        return std::nullopt;
    return fmt::format("the count popup open: count {} of at most {}, {} {}", popup->count, popup->maximum,
                       popup->held(), countState == kDepositCountState ? "carried" : "stored");
}

// The storage's list in the state with its count popup closed, once `stored` parcels are in storage.
bool CarterListWith(std::int32_t listState, std::int32_t stored) {
    const ItemStorageScreen* screen = CarterStorage();
    if (screen == nullptr || screen->CurrentState() != listState || ParcelsStored() != stored)
        return false;
    const TransferCountPopup* popup = screen->view->countPopup.get();
    return !(eng::Alive(popup) && popup->IsOpen());
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::CarterStages() {
    // A new game in Emberford as the playthrough starts it, then the carter and the storage.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"carter", "the carter", "the walk to the carter's cart, facing him at (21, 13)", 1800},
             &Playthrough::CarterReached});
        made.push_back({{"carter-given", "the sealed parcels",
                         "the carter's event to give three Sealed Parcels (item 135) and end", 1800},
                        &Playthrough::CarterGiven});
        made.push_back({{"carter-chest", "the storage chest",
                         "the walk to the storage chest at (14, 15) and its event started", 1800},
                        &Playthrough::CarterChestReached});
        made.push_back({{"carter-deposit", "the deposit list",
                         "the storage's deposit list with the parcels' row movable", 1800},
                        &Playthrough::CarterDepositListed});
        made.push_back({{"carter-count", "the count popup",
                         "the parcels decided: the count popup at the most that may move, three", 1800},
                        &Playthrough::CarterCountOpened});
        made.push_back({{"carter-count-down", "the count lowered", "the count stepped down to 1", 1800},
                        &Playthrough::CarterCountLowered});
        made.push_back({{"carter-count-up", "the count raised", "the count stepped up again to 2", 1800},
                        &Playthrough::CarterCountRaised});
        made.push_back({{"carter-stored", "the parcels stored",
                         "the count decided: two parcels in storage, one carried", 1800},
                        &Playthrough::CarterParcelsStored});
        made.push_back(
            {{"carter-closed", "the storage closed", "the storage closed and its event over", 1800},
             &Playthrough::CarterStorageClosed});
        return made;
    }();
    return stages;
}

const std::vector<Playthrough::RoadStage>& Playthrough::CarterWithdrawStages() {
    // The carter's stages as far as the parcels stored, then the withdrawal of one of them.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made;
        for (const RoadStage& stage : CarterStages()) {
            made.push_back(stage);
            if (stage.stage.name == "carter-stored")
                break;
        }
        made.push_back({{"carter-withdraw", "the withdraw list",
                         "the storage's withdraw list with the two stored parcels' row", 1800},
                        &Playthrough::CarterWithdrawListed});
        made.push_back(
            {{"carter-withdraw-count", "the withdraw count",
              "the stored parcels decided: the count popup at the most that may come out, two", 1800},
             &Playthrough::CarterWithdrawCountOpened});
        made.push_back(
            {{"carter-withdraw-down", "the withdraw count lowered", "the count stepped down to 1", 1800},
             &Playthrough::CarterWithdrawCountLowered});
        made.push_back({{"carter-withdrawn", "the parcel withdrawn",
                         "the count decided: one parcel back in the bag, one left in storage", 1800},
                        &Playthrough::CarterParcelWithdrawn});
        made.push_back({{"carter-withdraw-closed", "the storage closed again",
                         "the storage closed and its event over, one parcel left in it", 1800},
                        &Playthrough::CarterWithdrawClosed});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::CarterReached() {
    return SpotReached(kCarterTownMap, kCarterStandX, kCarterStandY, kCarterFacingRight);
}

std::optional<std::string> Playthrough::CarterGiven() {
    if (!Seen(kCarterEventStarted) || !Seen(kCarterEventEnded) || ShownText(kCarterGivenKey).empty() ||
        ParcelsCarried() != kCarterParcels)
        return std::nullopt;
    return fmt::format("{} Sealed Parcels (item {}) carried, none stored; \"{}\"", ParcelsCarried(),
                       kCarterParcel, ShownText(kCarterGivenKey));
}

std::optional<std::string> Playthrough::CarterChestReached() {
    if (!Seen(kStorageEventStarted))
        return std::nullopt;
    return SpotReached(kCarterTownMap, kChestStandX, kChestStandY, kChestFacingDown);
}

std::optional<std::string> Playthrough::CarterDepositListed() {
    ItemStorageScreen* screen = CarterStorage();
    if (screen == nullptr || screen->CurrentState() != kDepositListState)
        return std::nullopt;
    const std::vector<ItemRowRecord>& rows = screen->rowsA();
    std::vector<std::string> shown;
    std::string parcel;
    for (const ItemRowRecord& row : rows) {
        const bool movable = ItemStorageScreen::CanMove(row, screen->rowsB());
        shown.push_back(fmt::format("{} x{}{}", row.name, row.ownedCount, movable ? "" : " (refused)"));
        if (row.masterId == kCarterParcel && movable)
            parcel = row.name;
    }
    if (parcel.empty())
        return std::nullopt;
    return fmt::format("the deposit list of {} rows: {}", rows.size(), Joined(shown));
}

std::optional<std::string> Playthrough::CarterCountOpened() {
    const TransferCountPopup* popup = CarterPopup();
    if (popup == nullptr || popup->maximum != kCarterParcels)
        return std::nullopt;
    return CarterPopupAt(kCarterParcels);
}

std::optional<std::string> Playthrough::CarterCountLowered() {
    return CarterPopupAt(1);
}

std::optional<std::string> Playthrough::CarterCountRaised() {
    return CarterPopupAt(2);
}

std::optional<std::string> Playthrough::CarterParcelsStored() {
    if (ParcelsStored() == 0 || !CarterListWith(kDepositListState, ParcelsStored()))
        return std::nullopt;
    return fmt::format("the popup closed, the deposit list again: {} parcels stored, {} carried",
                       ParcelsStored(), ParcelsCarried());
}

std::optional<std::string> Playthrough::CarterStorageClosed() {
    if (!Seen(kStorageEventEnded) || CarterStorage() != nullptr)
        return std::nullopt;
    return fmt::format("{} parcels stored, {} carried; {}", ParcelsStored(), ParcelsCarried(),
                       Describe(Spot()));
}

std::optional<std::string> Playthrough::CarterWithdrawListed() {
    ItemStorageScreen* screen = CarterStorage();
    if (screen == nullptr || screen->CurrentState() != kWithdrawListState)
        return std::nullopt;
    std::vector<std::string> shown;
    for (const ItemRowRecord& row : screen->rowsA())
        shown.push_back(fmt::format("{} x{}{}", row.name, row.ownedCount,
                                    ItemStorageScreen::CanMove(row, screen->rowsB()) ? "" : " (refused)"));
    if (shown.empty())
        return std::nullopt;
    return fmt::format("the withdraw list of {} rows: {}; {} parcels stored, {} carried", shown.size(),
                       Joined(shown), ParcelsStored(), ParcelsCarried());
}

std::optional<std::string> Playthrough::CarterWithdrawCountOpened() {
    const TransferCountPopup* popup = CarterPopup(kWithdrawCountState);
    if (popup == nullptr || popup->count != popup->maximum)
        return std::nullopt;
    return CarterPopupAt(popup->maximum, kWithdrawCountState);
}

std::optional<std::string> Playthrough::CarterWithdrawCountLowered() {
    return CarterPopupAt(1, kWithdrawCountState);
}

std::optional<std::string> Playthrough::CarterParcelWithdrawn() {
    if (!CarterListWith(kWithdrawListState, 1))
        return std::nullopt;
    return fmt::format("the popup closed, the withdraw list again: {} parcel stored, {} carried",
                       ParcelsStored(), ParcelsCarried());
}

std::optional<std::string> Playthrough::CarterWithdrawClosed() {
    if (!Seen(kStorageEventEnded) || CarterStorage() != nullptr)
        return std::nullopt;
    return fmt::format("{} parcel stored, {} carried; {}", ParcelsStored(), ParcelsCarried(),
                       Describe(Spot()));
}

}  // namespace game
