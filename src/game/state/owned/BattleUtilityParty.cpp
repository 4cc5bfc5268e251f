/*
 * Counts the listed party characters that hold no blocking condition, and tests whether a sprite's
 * material draws nothing.
 */
#include <string>

#include "engine/core/Errors.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

constexpr int kBattleUtilityPartyCategoryColumn = 18;

bool HoldsCannotActCategory(const CharacterParameter& parameters) {
    for (const ConditionRecord* record : parameters.Conditions()) {
        if (record == nullptr)
            continue;
        const std::int32_t category = record->GetInt(kBattleUtilityPartyCategoryColumn);
        // Categories 1 and 3 block acting; one such record is enough, whatever else is held.
        if (category == 1 || category == 3)
            return true;
    }
    return false;
}

}  // namespace

std::int32_t BattleUtility::CountCharactersAbleToAct(
    const std::vector<std::shared_ptr<OwnedCharacter>>& party,
    const std::vector<std::int32_t>& characterIds) {
    std::int32_t able = 0;
    // The count runs over the ids, not the party, so an id listed twice is counted twice. With ids
    // 4, 7, 7 and character 4 blocked, the result is 2.
    for (std::int32_t id : characterIds) {
        const OwnedCharacter* character = nullptr;
        for (const auto& member : party)
            if (member != nullptr && member->GetId() == id) {
                character = member.get();
                break;
            }
        // An id without a party member is an error and throws; it is not counted as unable to act.
        if (character == nullptr)
            throw eng::NullReferenceException("BattleUtility::CountCharactersAbleToAct: no party character " +
                                              std::to_string(id));
        const PartyMemberStatus* parameters = character->GetParameters();
        if (parameters == nullptr)
            throw eng::NullReferenceException("BattleUtility::CountCharactersAbleToAct: character " +
                                              std::to_string(id) + " has no parameters");
        if (!HoldsCannotActCategory(*parameters))
            ++able;
    }
    return able;
}

bool BattleUtility::IsSpriteInvisible(const eng::Renderer* renderer) {
    // No renderer or no material reads as not invisible.
    if (renderer == nullptr)
        return false;
    const eng::Material* material = renderer->sharedMaterial();
    if (material == nullptr)
        return false;
    // The material has two pairs of a float and a colour, and either pair hides the sprite when
    // its float and its colour's alpha are both exactly 0. An alpha of 0 with a non-zero float in
    // the same pair does not count.
    if (material->GetFloat(kSpriteSwitchProperty) == 0.0f &&
        material->GetColor(kSpriteColourProperty).a == 0.0f)
        return true;
    return material->GetFloat(kSpriteAmountProperty) == 0.0f &&
           material->GetColor(kSpriteSecondColourProperty).a == 0.0f;
}

}  // namespace game
