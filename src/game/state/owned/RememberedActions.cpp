/*
 * Works out a label for the first action in the shared list by trying three sources in turn: a
 * message named by the source record, the item's display name, and the first command record's
 * name. The first source that qualifies ends the search, so the order of the tests decides which
 * name wins.
 */
#include "game/state/owned/RememberedActions.h"

#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

std::string RememberedActions::GetFirstActionName() const {
    if (!MessageTable::HasInstance() || actions_->empty() || actions_->front() == nullptr)
        return {};
    const BattleAction& action = *actions_->front();
    const MasterRecord* command = action.sourceRecord;
    if (command != nullptr && command->GetInt(4) == 1)
        return MessageTable::Instance()->Get(command->GetString(1), true);

    const OwnedItem* item = action.GetFirstItem();
    if (item != nullptr) {
        const bool itemNamesItself = item->GetKind() == 1 && item->GetKindOneDetail() != nullptr &&
                                     item->GetKindOneDetail()->GetInt(17) == 1;
        // Without a source record this is false, so the item's own flag must be set for its name
        // to be used; otherwise the label comes from the first command record.
        const bool commandWithoutAbility = command != nullptr && command->GetInt(8) == 0;
        if (itemNamesItself || commandWithoutAbility)
            return TextMarkup::StripTags(item->GetDisplayName());
    }
    if (const MasterRecord* first = action.GetFirstCommand())
        return TextMarkup::StripTags(GameRules::GetNameText(first->GetId()));
    return {};
}

}  // namespace game
