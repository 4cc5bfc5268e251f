#include "game/state/party/EquipmentOptimiser.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/hooks/EquipRuleHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/DataQuery.h"
#include "game/state/party/EquipmentTests.h"
#include "game/state/party/QueryPredicates.h"
#include "game/state/party/ReoptimiseGuard.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

using Tests = EquipmentTests;
using ItemList = EquipmentOptimiser::ItemList;

// The build variant whose hand rule moves a shield chosen for the primary hand into hand 2.
constexpr std::int32_t kShieldHandVariant = 6;

bool IsHand(std::int32_t slot) {
    return slot == 1 || slot == 2;
}

bool IsType(const OwnedItem* item, std::int32_t type) {
    return item != nullptr && item->GetKind() == 2 && Tests::WeaponType(item) == type;
}

bool IsArmourItem(const OwnedItem* item) {
    return item != nullptr && item->GetKind() == 3;
}

bool IsBothHandsItem(const OwnedItem* item) {
    return item != nullptr && item->GetKind() == 2 && Tests::IsTwoHanded(item);
}

ItemList Without(ItemList items, std::int32_t type) {
    std::erase_if(items, [type](const auto& item) { return IsType(item.get(), type); });
    return items;
}

// Fills the slots in order, each choice depending on those before it.
class Optimiser {
public:
    explicit Optimiser(OwnedCharacter& character) : character_(character) {}

    void Run(bool accessoriesFirst) {
        std::vector<std::int32_t> slots;
        for (const auto& [slot, item] : character_.Equipment())
            if (accessoriesFirst || (slot != 5 && slot != 6))
                slots.push_back(slot);
        if (slots.empty())
            return;
        // The clearing goes through the slots as the character lists them; only the walk is reordered.
        std::vector<std::int32_t> walk = slots;
        const std::int32_t handKind = character_.GetClassKindStrict();
        if (walk.front() != handKind) {
            // The primary hand goes first. A lone slot has no partner to trade places with. Only the two
            // hands trade places: writing them over other slots would drop those from the walk after the
            // clearing below has emptied them.
            if (walk.size() == 1)
                return;
            if (IsHand(walk[0]) && IsHand(walk[1])) {
                walk[0] = 2;
                walk[1] = 1;
            }
        }
        if (accessoriesFirst)
            std::stable_sort(walk.begin(), walk.end(), [](std::int32_t a, std::int32_t b) {
                return CharacterEquipment::GetAccessoryIndex(a) < CharacterEquipment::GetAccessoryIndex(b);
            });

        const ReoptimiseGuard guard;
        for (const std::int32_t slot : slots)
            Put(slot, EmptyItemFor(slot));
        const EquipRuleHook* hook = ServiceHub::Instance().Hook<EquipRuleHook>();
        doubling_ = hook != nullptr && hook->UsesDoubledRatings(character_);
        for (const std::int32_t slot : walk)
            Choose(slot);
        SwapPairedWeapons();
    }

private:
    // The store's items as they are now: each choice marks the item it takes, so the next slot sees fewer
    // spare copies.
    ItemList Items() const { return UserDataManager::Instance().GetItemsA(); }

    std::shared_ptr<OwnedItem> EmptyItemFor(std::int32_t slot) const {
        return DataQuery::Select3(Items(), slot, character_.GetClassKind(),
                                  character_.GetClassKindStrict() == 3);
    }

    // A slot without an empty item keeps what it holds: equipping the missing item would throw halfway
    // through the walk, and a party may hold no empty item at all (the sample's holds none).
    void Put(std::int32_t slot, std::shared_ptr<OwnedItem> item) {
        if (item != nullptr)
            CharacterEquipment::EquipOwnedItem(character_, Items(), slot, std::move(item), false, false);
    }

    ItemList Candidates(std::int32_t slot) const {
        ItemList candidates = DataQuery::FindByKind(
            EquipmentOptimiser::FilterEquipCandidates(character_, slot, Items()), slot, character_);
        std::erase_if(candidates, [](const auto& item) { return !QueryPredicates::HasSpareCopy(*item); });
        if (previousType12_ && IsHand(slot))
            std::erase_if(candidates, [](const auto& item) { return !IsType(item.get(), 13); });
        if (!firstHand_ && !previousType12_)
            std::erase_if(candidates,
                          [](const auto& item) { return IsType(item.get(), 12) || IsType(item.get(), 13); });
        return candidates;
    }

    // A weapon whose rating counts double may beat the best-ranked one; choosing it takes both hands.
    std::shared_ptr<OwnedItem> WithDoubledRatings(const ItemList& candidates,
                                                  std::shared_ptr<OwnedItem> best) {
        const EquipRuleHook* hook = ServiceHub::Instance().Hook<EquipRuleHook>();
        for (const auto& item : candidates) {
            if (item->GetKind() != 2 || item->GetKindTwoDetail() == nullptr)
                continue;
            const bool doubled = hook != nullptr && hook->DoublesRating(item->GetKindTwoDetail()->GetId());
            const std::int64_t power = std::int64_t{Tests::RatedValue(item.get())} * (doubled ? 2 : 1);
            if (power > Tests::RatedValue(best.get())) {
                best = item;
                if (doubled) {
                    doubledChoice_ = true;
                    break;
                }
            }
        }
        return best;
    }

    void Choose(std::int32_t slot) {
        const ItemList candidates = Candidates(slot);
        doubledChoice_ = false;
        std::shared_ptr<OwnedItem> best;
        if (candidates.empty()) {
            best = EmptyItemFor(slot);
        } else {
            best = candidates.front();
            if (Tests::IsWeapon(best.get()) && firstHand_ && doubling_ && IsHand(slot))
                best = WithDoubledRatings(candidates, best);
            if (previousBothHands_ && IsHand(slot))
                best = EmptyItemFor(slot);
        }
        if (ConfigManager::GetVariantId() == kShieldHandVariant) {
            if (firstHand_ && slot == character_.GetClassKind() && IsArmourItem(best.get()))
                slot = 2;
            else if (!firstHand_ && slot == 2 && IsArmourItem(CharacterEquipment::InSlot(character_, 2)))
                slot = 1;
        }
        if (!ConfigManager::GetRuleFlag43() && handArmour_ && IsArmourItem(best.get()) && IsHand(slot))
            best = EmptyItemFor(slot);
        Put(slot, best);

        if (firstHand_ && IsArmourItem(best.get()) && IsHand(slot))
            handArmour_ = true;
        if (IsBothHandsItem(best.get()) || doubledChoice_)
            previousBothHands_ = true;
        if (IsType(best.get(), 12))
            previousType12_ = true;
        if (IsHand(slot))
            firstHand_ = false;
    }

    // Weapons of the paired types change hands once both are chosen.
    void SwapPairedWeapons() {
        const OwnedItem* first = CharacterEquipment::InSlot(character_, 1);
        const OwnedItem* second = CharacterEquipment::InSlot(character_, 2);
        if (!Tests::IsPairedType(first) || !Tests::IsPairedType(second))
            return;
        const std::int32_t firstId = first->GetId();
        const std::int32_t secondId = second->GetId();
        Put(1, CharacterEquipment::FindListed(Items(), secondId));
        Put(2, CharacterEquipment::FindListed(Items(), firstId));
    }

    OwnedCharacter& character_;
    bool doubling_ = false;
    bool firstHand_ = true;
    bool previousType12_ = false;
    bool previousBothHands_ = false;
    bool handArmour_ = false;
    bool doubledChoice_ = false;
};

}  // namespace

ItemList EquipmentOptimiser::FilterEquipCandidates(const OwnedCharacter& character, std::int32_t slot,
                                                   const ItemList& items) {
    // The other hand's type is its equipment record's (kind 2, weapon or armour); a kind-3 piece has none.
    const OwnedItem* other = CharacterEquipment::InSlot(character, slot == 1 ? 2 : 1);
    if (Tests::WeaponType(other) == 12)
        return Without(items, 12);
    if (Tests::WeaponType(other) == 13)
        return Without(items, 13);
    if (CharacterEquipment::HasTwoWeaponTrait(character) || slot == character.GetClassKind())
        return items;
    ItemList armour;
    std::copy_if(items.begin(), items.end(), std::back_inserter(armour), [](const auto& item) {
        if (item == nullptr)
            throw eng::NullReferenceException("an equipment candidate is missing");
        return item->GetKind() == 3;
    });
    return armour;
}

void EquipmentOptimiser::OptimizeEquipment(OwnedCharacter& character) {
    Optimiser(character).Run(false);
}

void EquipmentOptimiser::OptimizeEquipmentById(std::int32_t characterId) {
    if (OwnedCharacter* character = CharacterLookup::Find(characterId))
        OptimizeEquipment(*character);
}

void EquipmentOptimiser::OptimizeEquipmentAlt(std::int32_t characterId) {
    if (OwnedCharacter* character = CharacterLookup::Find(characterId))
        Optimiser(*character).Run(true);
}

void EquipmentOptimiser::OptimizeEquipmentBySlotKinds(std::int32_t characterId) {
    if (OwnedCharacter* character = CharacterLookup::Find(characterId))
        Optimiser(*character).Run(true);
}

}  // namespace game
