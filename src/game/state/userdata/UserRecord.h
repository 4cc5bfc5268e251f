#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/json/JsonMapping.h"
#include "game/data/master/UserSettings.h"

namespace game {

// The user data as a save carries it: money, play time, location keys and counters, and every list of the
// user-data store as a JSON text of its own (a JsonList, or a JsonDictionary for the stored formations).
// Its JSON is the whole user-data text; the field names are keys of the save format. The settings accessor
// travels in the settings text instead and is not written here. A new record holds the empty text in every
// text field (a record written at once writes them, never leaves them out), 0 in every number and no
// settings.
struct UserRecord {
    std::string formationText;
    std::string formationsText;
    std::string charactersText;
    std::string knownJobIdsText;
    std::int32_t money = 0;
    // Seconds.
    double playTime = 0.0;
    std::string itemsAText;
    std::string itemsBText;
    std::string uniqueIdsAText;
    // Message keys of the area name and the place name of the current location.
    std::string locationKeyA;
    std::string locationKeyB;
    std::string fieldObjectsText;
    std::string switchesText;
    std::shared_ptr<UserSettings> settings;
    std::string itemsCText;
    std::string intListBText;
    std::string heldAbilityItemIdsText;
    std::string knownAbilityIdsText;
    std::int32_t battleCount = 0;
    std::int32_t menuCounter = 0;
    std::int32_t activeFormationId = 0;
    std::int32_t ruleCount = 0;
    std::string intListAText;
    std::int32_t cappedCounter = 0;
    std::int32_t saveCount = 0;
    std::int32_t victoryCount = 0;
    std::int32_t moneyEarnedTotal = 0;

    // A field-by-field copy: the texts are copied, the settings are shared with this record.
    UserRecord Clone() const { return *this; }
};

FIELDS(UserRecord, formationText, formationsText, charactersText, knownJobIdsText, money, playTime,
       itemsAText, itemsBText, uniqueIdsAText, locationKeyA, locationKeyB, fieldObjectsText, switchesText,
       itemsCText, intListBText, heldAbilityItemIdsText, knownAbilityIdsText, battleCount, menuCounter,
       activeFormationId, ruleCount, intListAText, cappedCounter, saveCount, victoryCount, moneyEarnedTotal);

}  // namespace game
