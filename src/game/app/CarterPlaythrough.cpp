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
// The storage screen's states: the deposit list and its count popup.
constexpr std::int32_t kDepositListState = 4;
constexpr std::int32_t kDepositCountState = 8;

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

// The storage's count popup while it is open in the deposit's count state, or null.
const TransferCountPopup* CarterPopup() {
    const ItemStorageScreen* screen = CarterStorage();
    if (screen == nullptr || screen->CurrentState() != kDepositCountState || !eng::Alive(screen->view.get()))
        return nullptr;
    const TransferCountPopup* popup = screen->view->countPopup.get();
    return eng::Alive(popup) && popup->IsOpen() ? popup : nullptr;
}

// The popup's count, maximum and held amount while it shows `count`, or nothing.
std::optional<std::string> CarterPopupAt(std::int32_t count) {
    const TransferCountPopup* popup = CarterPopup();
    if (popup == nullptr || popup->count != count)
        return std::nullopt;
    return fmt::format("the count popup open: count {} of at most {}, {} carried", popup->count,
                       popup->maximum, popup->held());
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
    const ItemStorageScreen* screen = CarterStorage();
    if (screen == nullptr || screen->CurrentState() != kDepositListState || ParcelsStored() == 0)
        return std::nullopt;
    const TransferCountPopup* popup = screen->view->countPopup.get();
    if (eng::Alive(popup) && popup->IsOpen())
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

}  // namespace game
