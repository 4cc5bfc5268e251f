// Greta's tannery in Emberford's west yard (a script with the line `stages tannery-battle`): a new game in
// the town, the walk to the tannery and its practice bout against the Rawhide Bull. Brann and Cela go to the
// vats, Mossa signs on for the day and Wynn takes Brann's place; the bout opens with the party split on both
// sides of the frame, and its battle event brings Mossa running in, calls Wynn back to the lime pits, lets
// Corwin take his place and sends Dorn to stir the vats. The bout won, the dismissal's event gives the party
// back its own members and Greta thanks them.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/data/master/FormationEntry.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The bout's formation, its foe and the opening it enables (the sides, kind 5).
constexpr std::int32_t kTanneryFormation = 1966;
constexpr const char* kTanneryBullKey = "enemy.tannery.bull";
constexpr std::int32_t kTannerySidesOpening = 5;
// The battle event's lines.
constexpr const char* kTanneryYardKey = "battle.tannery.yard";
constexpr const char* kTanneryMossaKey = "battle.tannery.mossa";
constexpr const char* kTanneryWynnKey = "battle.tannery.wynn";
constexpr const char* kTanneryRookKey = "battle.tannery.rook";
constexpr const char* kTanneryCorwinKey = "battle.tannery.corwin";
constexpr const char* kTanneryDornKey = "battle.tannery.dorn";
// The members who go to the vats before the bout, the hands who come and go in it, and Dorn.
constexpr std::int32_t kTanneryBrann = 2;
constexpr std::int32_t kTanneryCela = 3;
constexpr std::int32_t kTanneryDorn = 4;
constexpr std::int32_t kTanneryMossa = 9;
constexpr std::int32_t kTanneryWynn = 13;
constexpr std::int32_t kTanneryRook = 12;
constexpr std::int32_t kTanneryCorwin = 33;
// Where a member brought in waits until a later command walks it in.
constexpr float kTanneryWaitingX = 1000.0f;
// The event Dorn's dismissal leaves for the field.
constexpr const char* kTanneryDismissalEvent = "battle_member_04_dismissed";
// Emberford, the tile above the tanner (at (4, 6)) facing down, and the return's line.
constexpr std::int32_t kTanneryTownMap = 1;
constexpr const char* kTanneryTownName = "emberford";
constexpr std::int32_t kTanneryStandX = 4;
constexpr std::int32_t kTanneryStandY = 5;
constexpr std::int32_t kTanneryFacingDown = 4;
constexpr const char* kTanneryDoneKey = "field.tannery.done";

bool InTanneryBout() {
    return BattleManager::Instance().GetFormationId() == kTanneryFormation &&
           !BattleManager::Instance().GetPartyUnits().empty();
}

// The party unit of the character number in the running battle, or null.
const BattleUnit* TanneryMember(std::int32_t number) {
    return Playthrough::PartyUnitOf(number);
}

BattleUnitView* TanneryView(const BattleUnit& unit) {
    auto* holder = dynamic_cast<eng::GameObject*>(unit.GetView().get());
    return holder == nullptr ? nullptr : holder->GetComponent<BattleUnitView>();
}

// Whether a battle formation entry holds the instance id.
bool TanneryEntryHolds(std::int32_t instanceId) {
    const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (spawner == nullptr)
        return false;
    const auto& entries = spawner->GetPartySlots().entries;
    return std::any_of(entries.begin(), entries.end(), [instanceId](const auto& entry) {
        return entry != nullptr && entry->GetCharacterId() == instanceId;
    });
}

// The owned character with the number, joined or not; null when none.
const OwnedCharacter* TanneryOwned(std::int32_t number) {
    for (const auto& character : UserDataManager::Instance().Characters())
        if (character != nullptr && character->GetCharacterId() == number)
            return character.get();
    return nullptr;
}

// The place of the active formation the instance id holds, or none.
std::optional<std::size_t> TanneryPlaceOf(std::int32_t instanceId) {
    const auto& formation = UserDataManager::Instance().Formation();
    for (std::size_t place = 0; place < formation.size(); ++place)
        if (formation[place] != nullptr && formation[place]->GetCharacterId() == instanceId)
            return place;
    return std::nullopt;
}

std::string TanneryPendingEvent() {
    return EventManager::HasInstance() ? EventManager::Instance()->GetPendingEvent() : std::string();
}

// The party units by the side of the frame they stand on: "Ada, Wynn on side 1; Dorn on side 0".
std::string TannerySides() {
    std::vector<std::string> first;
    std::vector<std::string> second;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr)
            (unit->placedSide == 1 ? first : second).push_back(Playthrough::SideUnitName(*unit));
    auto joined = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : ", ") + name;
        return text.empty() ? std::string("nobody") : text;
    };
    return fmt::format("{} on side 1; {} on side 0", joined(first), joined(second));
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::TanneryStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the tannery and its bout.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"tannery", "the tannery", "the walk to Greta the tanner, facing her at (4, 6)", 1800},
             &Playthrough::TanneryReached});
        // The new boy's name as the hall's evening roll writes it: the same entry, read by the same stages.
        made.push_back({{"tannery-name", "the new boy's name entry",
                         "the name entry open on the new boy's own name, the text input waiting", 1800},
                        &Playthrough::HallEveningEntry});
        made.push_back({{"tannery-name-kept", "the new boy's name confirmed",
                         "the new boy's name shown for confirmation", 600},
                        &Playthrough::HallEveningConfirm});
        made.push_back(
            {{"tannery-bout", "the bout on both sides",
              "her event to send Brann and Cela to the vats, sign on Mossa and Wynn and start the bout "
              "(formation 1966) with the sides opening, the party split on both sides of the frame",
              1800},
             &Playthrough::TanneryBoutOpened});
        made.push_back({{"tannery-mossa", "Mossa comes running",
                         "the battle event to bring Mossa (character 9) into the free battle formation entry "
                         "and the party forward with her in view",
                         1800},
                        &Playthrough::TanneryMossaCame});
        made.push_back({{"tannery-wynn", "Wynn called away",
                         "the battle event to take Wynn (character 13, a listed hand) out of the battle and "
                         "free his entry",
                         1800},
                        &Playthrough::TanneryWynnLeft});
        made.push_back(
            {{"tannery-rook", "Rook signed on",
              "the battle event to join Rook (character 12) to the party and give the freed battle "
              "formation entry his row, no unit brought in",
              1800},
             &Playthrough::TanneryRookSigned});
        made.push_back(
            {{"tannery-corwin", "Corwin in Wynn's place",
              "the battle event to join Corwin (character 33) and bring him into the freed entry", 1800},
             &Playthrough::TanneryCorwinCame});
        made.push_back({{"tannery-dorn", "Dorn sent to the vats",
                         "the battle event to dismiss Dorn from the party, his unit fighting on, and leave "
                         "the dismissal's event for the field",
                         1800},
                        &Playthrough::TanneryDornDismissed});
        made.push_back(
            {{"tannery-won", "the bout won", kSideFightWonWaitsFor, 5400}, &Playthrough::TanneryWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TanneryReached() {
    return SpotReached(kTanneryTownMap, kTanneryStandX, kTanneryStandY, kTanneryFacingDown);
}

std::optional<std::string> Playthrough::TanneryBoutOpened() {
    const BattleUnit* bull = SideFoe(kTanneryFormation, kTanneryBullKey);
    if (bull == nullptr || TanneryMember(kTanneryBrann) != nullptr ||
        TanneryMember(kTanneryCela) != nullptr || TanneryMember(kTanneryWynn) == nullptr ||
        BattleManager::Instance().GetFormationKind() != kTannerySidesOpening ||
        ShownText(kTanneryYardKey).empty())
        return std::nullopt;
    // The sides opening stands the first two members on one side of the foes and the rest on the other.
    const auto party = BattleManager::Instance().GetPartyUnits();
    const bool split =
        std::any_of(party.begin(), party.end(),
                    [](const BattleUnit* unit) { return unit != nullptr && unit->placedSide == 1; }) &&
        std::any_of(party.begin(), party.end(),
                    [](const BattleUnit* unit) { return unit != nullptr && unit->placedSide == 0; });
    if (!split)
        return std::nullopt;
    const BattleUnitStatus& status = *bull->GetParameters();
    return fmt::format(
        "in the battle with formation {} from the tanner's event, opening kind {}: {} at {}/{} HP; "
        "{}; {}",
        kTanneryFormation, BattleManager::Instance().GetFormationKind(), FixedText::OfKey(kTanneryBullKey),
        status.GetCurrentHp(), status.GetMaxHp(), TannerySides(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::TanneryMossaCame() {
    const BattleUnit* mossa = TanneryMember(kTanneryMossa);
    if (!InTanneryBout() || mossa == nullptr || !TanneryEntryHolds(mossa->GetCharacter()->GetId()) ||
        ShownText(kTanneryMossaKey).empty())
        return std::nullopt;
    // Her view stands in the battle with its sprite brought home from the side.
    const BattleUnitView* view = TanneryView(*mossa);
    if (view == nullptr || !view->body || view->body->transform()->localPosition().x != 0.0f)
        return std::nullopt;
    const BattleUnitStatus& status = *mossa->GetParameters();
    return fmt::format(
        "{} (character {}) joined the bout on slot {} at {}/{} HP, in view, not in the party: "
        "\"{}\"",
        mossa->GetCharacter()->GetName(), kTanneryMossa, mossa->GetSlotIndex(), status.GetCurrentHp(),
        status.GetMaxHp(), ShownText(kTanneryMossaKey));
}

std::optional<std::string> Playthrough::TanneryWynnLeft() {
    if (!InTanneryBout() || TanneryMember(kTanneryWynn) != nullptr ||
        TanneryMember(kTanneryMossa) == nullptr || TanneryMember(kTanneryCorwin) != nullptr ||
        ShownText(kTanneryWynnKey).empty())
        return std::nullopt;
    const std::size_t free = FreePartyEntries();
    if (free == 0)
        return std::nullopt;
    return fmt::format("Wynn (character {}) is out of the bout, {} battle formation entry free: \"{}\"; {}",
                       kTanneryWynn, free, ShownText(kTanneryWynnKey),
                       SideUnitNames(BattleManager::Instance().GetPartyUnits()));
}

std::optional<std::string> Playthrough::TanneryRookSigned() {
    const OwnedCharacter* rook = TanneryOwned(kTanneryRook);
    if (!InTanneryBout() || rook == nullptr || !rook->IsActive() || TanneryMember(kTanneryRook) != nullptr ||
        TanneryMember(kTanneryCorwin) != nullptr || ShownText(kTanneryRookKey).empty())
        return std::nullopt;
    const std::optional<std::size_t> place = TanneryPlaceOf(rook->GetId());
    const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (!place || spawner == nullptr)
        return std::nullopt;
    // The first free entry holds his row, its member still none.
    const auto& entries = spawner->GetPartySlots().entries;
    const auto free = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
        return entry != nullptr && entry->GetCharacterId() == 0;
    });
    if (free == entries.end())
        return std::nullopt;
    return fmt::format(
        "{} (character {}) joined the party at place {}, no unit in the bout; battle formation entry "
        "{} free with row {}: \"{}\"",
        rook->GetName(), kTanneryRook, *place, free - entries.begin(), (*free)->GetPlacement(),
        ShownText(kTanneryRookKey));
}

std::optional<std::string> Playthrough::TanneryCorwinCame() {
    const BattleUnit* corwin = TanneryMember(kTanneryCorwin);
    if (!InTanneryBout() || corwin == nullptr || !corwin->GetCharacter()->IsActive() ||
        !TanneryEntryHolds(corwin->GetCharacter()->GetId()) || ShownText(kTanneryCorwinKey).empty())
        return std::nullopt;
    // His whole view waits aside, as the spawn leaves it.
    const BattleUnitView* view = TanneryView(*corwin);
    if (view == nullptr || view->transform()->localPosition().x != kTanneryWaitingX)
        return std::nullopt;
    const BattleUnitStatus& status = *corwin->GetParameters();
    return fmt::format(
        "{} (character {}) joined the party and the bout on slot {} at {}/{} HP, his view at x "
        "{:.0f}: \"{}\"",
        corwin->GetCharacter()->GetName(), kTanneryCorwin, corwin->GetSlotIndex(), status.GetCurrentHp(),
        status.GetMaxHp(), view->transform()->localPosition().x, ShownText(kTanneryCorwinKey));
}

std::optional<std::string> Playthrough::TanneryDornDismissed() {
    const BattleUnit* dorn = TanneryMember(kTanneryDorn);
    if (!InTanneryBout() || dorn == nullptr || dorn->GetCharacter()->IsActive() ||
        TanneryPendingEvent() != kTanneryDismissalEvent || ShownText(kTanneryDornKey).empty())
        return std::nullopt;
    return fmt::format(
        "Dorn (character {}) has left the party but fights the bout out; the field's event "
        "waiting: '{}': \"{}\"; in the bout: {}",
        kTanneryDorn, TanneryPendingEvent(), ShownText(kTanneryDornKey),
        SideUnitNames(BattleManager::Instance().GetPartyUnits()));
}

std::optional<std::string> Playthrough::TanneryWon() {
    return SideFightWon(kTanneryTownName, kTanneryDoneKey);
}

}  // namespace game
