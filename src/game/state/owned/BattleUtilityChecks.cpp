/*
 * Picks the unit with the lowest slot among those that pass a condition rule, and sends message
 * text to the battle's text host. The text methods ask the textHost seam for the host on each call
 * and do nothing when the seam is unset or yields null. The alias methods then hand the host and
 * the MessageTable singleton to a With variant, which works on its arguments alone.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/core/MessageKeys.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleTextHost.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/system/messages/MessageTable.h"

namespace game {

BattleUnit* BattleUtility::FirstMatchingBySlot(const std::vector<BattleUnit*>& units) {
    std::vector<BattleUnit*> matching;
    for (BattleUnit* unit : units) {
        // A null unit or one without parameters stops the whole search with an exception, even if
        // an earlier unit already matched.
        if (unit == nullptr || unit->GetParameters() == nullptr)
            throw eng::NullReferenceException(
                "BattleUtility::FirstMatchingBySlot: a unit without parameters");
        if (ConditionRules::HasNoneOrAnyNonDisabling(*unit->GetParameters()))
            matching.push_back(unit);
    }
    // The sort is stable, so units that share a slot index keep their input order and the earlier
    // one wins.
    std::stable_sort(matching.begin(), matching.end(), [](const BattleUnit* a, const BattleUnit* b) {
        return a->GetSlotIndex() < b->GetSlotIndex();
    });
    return matching.empty() ? nullptr : matching.front();
}

void BattleUtility::OpenMenuByAlias(const std::string& aliasKey) {
    const auto& seam = BattleSeams::Current().textHost;
    if (BattleTextHost* host = seam ? seam() : nullptr)
        OpenMenuByAliasWith(*host, *MessageTable::Instance(), aliasKey);
}

void BattleUtility::OpenMenuByAliasWith(BattleTextHost& host, const MessageTable& messages,
                                        const std::string& aliasKey) {
    host.ShowMessage(messages.GetAlias(aliasKey));
}

void BattleUtility::ShowBattleMessage(std::int32_t place) {
    const auto& seam = BattleSeams::Current().textHost;
    BattleTextHost* host = seam ? seam() : nullptr;
    if (host == nullptr)
        return;
    // The host receives the message key, while the log line below gets the text looked up for that
    // key.
    host->ShowMessage(MessageKeys::At(place));
    Log::Instance().Write(LogLevel::General,
                          "Battle: the message line shows \"" + BattleMessageText(place) + "\"");
}

std::string BattleUtility::BattleMessageText(std::int32_t place) {
    const std::string& key = MessageKeys::At(place);
    // Testing HasInstance first lets this run before the message table exists; the result is then
    // an empty string.
    if (key.empty() || !MessageTable::HasInstance())
        return std::string();
    return MessageTable::Instance()->Get(key);
}

void BattleUtility::ShowTextByAlias(const std::string& aliasKey) {
    const auto& seam = BattleSeams::Current().textHost;
    if (BattleTextHost* host = seam ? seam() : nullptr)
        ShowTextByAliasWith(*host, *MessageTable::Instance(), aliasKey);
}

void BattleUtility::ShowTextByAliasWith(BattleTextHost& host, const MessageTable& messages,
                                        const std::string& aliasKey) {
    host.SetInfoText(messages.GetText(aliasKey));
}

}  // namespace game
