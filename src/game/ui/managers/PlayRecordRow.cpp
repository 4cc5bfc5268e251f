/*
 * Fills one row from the player's data: the type picks the title message, then the numbers to
 * read. A small helper shows a label and sets its text together, so texts a type does not use stay
 * as Clear left them. Types 1 to 4 show a value alone, type 5 adds a unit, and types 6 and 7 add a
 * separator and a total.
 */
#include "game/ui/managers/PlayRecordRow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/RecordCountsHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {
// Gives an empty string while no message table exists, so a row can still show its numbers without
// captions.
std::string PlaceText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(MessageKeys::At(place))
                                       : std::string();
}

void Put(eng::Text* label, const std::string& text) {
    UiExtensions::SetComponentActive(label, true);
    UiExtensions::SetTextSafe(label, text);
}

// A result of -1 marks a type without a title; Refresh tests for it before the place reaches
// MessageKeys::At.
std::int32_t TitlePlace(std::int32_t type) {
    switch (type) {
        case 1:
            return MessageKeys::PlayRecordWins;
        case 2:
            return MessageKeys::PlayRecordBattles;
        case 3:
            return MessageKeys::PlayRecordSaves;
        case 4:
            return MessageKeys::PlayRecordStrength;
        case 5:
            return MessageKeys::PlayRecordProgress;
        case 6:
            return MessageKeys::PlayRecordAbilities;
        case 7:
            return MessageKeys::PlayRecordExtra;
        default:
            return -1;
    }
}
}  // namespace

// There is no upper cap: 12 of 8 gives 150, while a negative counter gives 0.
std::int32_t PlayRecordRow::Percentage(std::int32_t counter, std::int32_t limit) {
    if (limit <= 0)
        return 0;
    // Dividing as doubles keeps the fraction until the end: 3 of 8 gives 37.5, cut to 37, where
    // integer division would already have made it 0.
    const double share = std::trunc(static_cast<double>(counter) / static_cast<double>(limit) * 100.0);
    return static_cast<std::int32_t>(std::max(0.0, share));
}

void PlayRecordRow::Clear() {
    if (labels)
        labels->Clear();
}

void PlayRecordRow::Refresh() {
    if (!labels)
        return;
    PlayRecordLabels& parts = *labels;
    const std::int32_t place = TitlePlace(type);
    // An unknown type still activates the title, but with empty text, and the switch below then
    // adds nothing.
    Put(parts.titleText.get(), place >= 0 ? PlaceText(place) : std::string());
    const UserDataManager& user = UserDataManager::Instance();
    auto value = [&](std::int32_t number) { Put(parts.valueText.get(), std::to_string(number)); };
    auto total = [&](std::int32_t number) {
        Put(parts.separatorText.get(), PlaceText(MessageKeys::ValueSeparator));
        Put(parts.totalText.get(), std::to_string(number));
    };
    switch (type) {
        case 1:
            value(user.GetBattleWinCount());
            break;
        case 2:
            value(user.GetRecordCounterC());
            break;
        case 3:
            value(user.GetRecordCounterB());
            break;
        case 4:
            value(user.SumCharacterCappedValues());
            break;
        case 5:
            value(Percentage(user.GetRecordCounterD(), GameConstants::GetInt(kProgressLimitKey)));
            Put(parts.unitText.get(), PlaceText(MessageKeys::CountCaption));
            break;
        case 6: {
            value(static_cast<std::int32_t>(user.GetRecordList().size()));
            const auto* abilities = RecordLookup::All<AbilityRecord>();
            // Without an ability table the total is 0, and the known count is shown all the same.
            total(abilities != nullptr ? static_cast<std::int32_t>(abilities->size()) : 0);
            break;
        }
        case 7: {
            const RecordCountsHook& counts = ServiceHub::Instance().GetSideHook<RecordCountsHook>();
            value(counts.GetFirstCount());
            total(counts.GetSecondCount());
            break;
        }
        default:
            break;
    }
}

}  // namespace game
