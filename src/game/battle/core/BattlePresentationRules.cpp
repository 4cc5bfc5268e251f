/*
 * Decides what the battle shows for an action: its caption, its second line, its effect id and the
 * hand a strike uses. The caption methods turn a record, command or item into a message key, read
 * the text from the message table and pass it to the menu window host, where it stays until
 * HideActionCaption. GetActionEffectId tries the action, then its command or item, then fallback
 * ids. The class keeps no state itself, but its calls change the host's panel, a message-table
 * variable and, in SwapsHand, the character's second-hand table.
 */
#include "game/battle/core/BattlePresentationRules.h"

#include <optional>

#include <fmt/format.h>

#include "engine/math/ColorUtility.h"
#include "game/battle/core/BattleCaptionTables.h"
#include "game/battle/core/BattleRules.h"
#include "game/core/UiColorTable.h"
#include "game/core/log/Log.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/ItemTextRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/messages/ItemTexts.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {
namespace {

// Int columns of master records. The two constants worth 25 index different record types. A kind-2
// item detail holds two effects: column 35 when the item strikes, column 25 when it is used.
constexpr int kCommandKindColumn = 4;
constexpr int kCommandEffectColumn = 25;
constexpr int kAttackEffectColumn = 35;
constexpr int kItemUseEffectColumn = 19;
constexpr int kItemDetailEffectColumn = 25;
constexpr std::int32_t kAttackKind = 4;
constexpr std::int32_t kSecondAttackKind = 608;
constexpr std::int32_t kFoeEffectRecord = 1;
constexpr int kActionNameColumn = 13;
constexpr std::int32_t kCommandCaptionKind = 20;
constexpr std::int32_t kItemCaptionKind = 609;
constexpr int kSecondLineRuleColumn = 29;
constexpr int kSecondLineFlagColumn = 34;

std::int32_t Column(const MasterRecord* record, int column) {
    return MasterRecord::IntOrZero(record, column);
}

MenuWindowHost* BattlePresentationRulesHost() {
    return MenuWindowHost::HasInstance() ? MenuWindowHost::Instance().get() : nullptr;
}

std::int32_t WeaponEffect(const BattleUnit& actor, bool firstHand) {
    const OwnedCharacter* character = actor.GetCharacter();
    if (character == nullptr)
        return 0;
    const auto& slots = character->Equipment();
    const auto found = slots.find(firstHand ? 1 : 2);
    if (found == slots.end() || found->second == nullptr)
        return 0;
    return Column(found->second->GetKindTwoDetail(), kAttackEffectColumn);
}

// A unit outside the party takes its effect from one shared Table44 record, so firstHand matters
// for party actors alone. A result of 0, as for a missing actor, makes GetActionEffectId use the
// default weapon effect.
std::int32_t AttackEffect(const BattleAction& action, bool firstHand) {
    if (action.actor == nullptr)
        return 0;
    if (BattleUtility::IsNotPartyUnit(action.actor))
        return Column(RecordLookup::Find<Table44Record>(kFoeEffectRecord), kAttackEffectColumn);
    return WeaponEffect(*action.actor, firstHand);
}

constexpr std::int32_t kPlainItemKind = 1;
constexpr std::int32_t kMainHandOnlyActionKind = 1;
// The sub-kinds after which the second-hand table is emptied.
constexpr std::int32_t kSecondHandSubKind = 12;
constexpr std::int32_t kClearingSubKind = 2;

// The character of an action's actor when the actor is a party unit, else null.
OwnedCharacter* PartyCharacter(const BattleAction& action) {
    if (action.actor == nullptr || !action.actor->IsPartyUnit())
        return nullptr;
    return action.actor->GetCharacter();
}

const OwnedItem* HandEntry(const OwnedCharacter& character, std::int32_t hand) {
    const auto& slots = character.Equipment();
    const auto found = slots.find(hand);
    return found == slots.end() ? nullptr : found->second.get();
}

bool HoldsPlainItem(const OwnedCharacter& character, std::int32_t hand) {
    const OwnedItem* entry = HandEntry(character, hand);
    return entry != nullptr && entry->GetKind() == kPlainItemKind;
}

// An entry can be neither plain nor linked. The hand rules treat such an entry like an empty hand,
// because both fail the two tests.
bool IsLinkedEntry(const OwnedCharacter& character, std::int32_t hand) {
    const OwnedItem* entry = HandEntry(character, hand);
    return entry != nullptr && entry->GetExtraRecord() != nullptr;
}

std::int32_t OtherHand(std::int32_t hand) {
    return hand == OwnedCharacter::kFirstHandSlot ? OwnedCharacter::kSecondHandSlot
                                                  : OwnedCharacter::kFirstHandSlot;
}

std::int32_t DefaultWeaponEffect() {
    // A missing constant reads as 0.
    const std::int32_t value = GameConstants::GetInt(BattlePresentationRules::kDefaultWeaponEffectKey);
    return value != 0 ? value : BattlePresentationRules::kFallbackEffectId;
}

std::int32_t ItemEffect(const OwnedItem& item) {
    switch (item.GetKind()) {
        case 1:
            return Column(item.GetKindOneDetail(), kItemUseEffectColumn);
        case 2:
            return Column(item.GetKindTwoDetail(), kItemDetailEffectColumn);
        case 3:
            return Column(item.GetKindThreeDetail(), kItemDetailEffectColumn);
        default:
            return 0;
    }
}

// The first non-empty key of a text row (its name key, else its second key); empty without a row.
std::string RowKey(const ItemTextRecord* row) {
    if (row == nullptr)
        return std::string();
    return !row->GetNameKey().empty() ? row->GetNameKey() : row->GetSecondKey();
}

// The text of the row's key; empty without a row or key.
std::string RowText(const ItemTextRecord* row, const MessageTable& messages) {
    const std::string key = RowKey(row);
    return key.empty() ? std::string() : messages.Get(key, true);
}

std::string ItemCaption(const OwnedItem& item, const MasterRecord* command, const MessageTable& messages) {
    // A kind-609 command with a kind-2 item reads the second key of the group 2 row directly.
    // RowKey's preference for the name key does not apply here, and a missing row or key gives an
    // empty caption.
    if (Column(command, kCommandKindColumn) == kItemCaptionKind && item.GetKind() == 2) {
        const MasterRecord* detail = item.GetKindTwoDetail();
        const ItemTextRecord* row =
            detail == nullptr ? nullptr : ItemTexts::FindTextRecord(ItemTexts::kGroup2, detail->GetId());
        return row == nullptr || row->GetSecondKey().empty() ? std::string()
                                                             : messages.Get(row->GetSecondKey(), true);
    }
    return RowText(ItemTexts::GetKind1TextRecord(item.GetKindOneDetail()), messages);
}

// One log line per action caption: what the battle showed for each action reads in the run's log.
bool ShowCaptionText(MenuWindowHost& host, const std::string& text) {
    // Returning before the host is touched leaves the panel as it was, and the false result makes
    // ShowActionCaption skip the second line.
    if (text.empty())
        return false;
    host.ShowMessageText(text);
    host.SetPanelActive(true);
    Log::Instance().Write(LogLevel::General, fmt::format("Battle: the caption \"{}\" shows", text));
    return true;
}

}  // namespace

std::string BattlePresentationRules::CaptionKey(std::int32_t recordId, bool party) {
    return fmt::format("{}{}{}", kCaptionKeyPrefix, recordId, party ? kPartyCaptionSuffix : "");
}

bool BattlePresentationRules::ShowRecordCaption(const MasterRecord* record, const BattleUnit* unit) {
    MenuWindowHost* host = BattlePresentationRulesHost();
    if (record == nullptr || host == nullptr || !MessageTable::HasInstance())
        return false;
    const MessageTable& messages = *MessageTable::Instance();
    // The plain key wins even for a party unit. Record 42 tries battle.caption.42 first and, for a
    // party unit without that message, battle.caption.42.party. HasMessage guards each key, so a
    // missing caption ends in false.
    std::string key = CaptionKey(record->GetId(), false);
    if (!messages.HasMessage(key)) {
        if (unit == nullptr || BattleUtility::IsNotPartyUnit(unit))
            return false;
        key = CaptionKey(record->GetId(), true);
        if (!messages.HasMessage(key))
            return false;
    }
    host->ShowMessageText(messages.Get(key));
    host->SetPanelActive(true);
    return true;
}

void BattlePresentationRules::HideActionCaption() {
    if (MenuWindowHost* host = BattlePresentationRulesHost()) {
        // The second line has its own switch, and showing a new caption does not turn it off, so
        // it has to be cleared here together with the panel.
        host->SetPanelActive(false);
        host->SetSecondLineActive(false);
    }
}

bool BattlePresentationRules::ShowActionCaption(const BattleAction& action) {
    if (BattleRules::Current().SuppressesCaption(action))
        return false;
    MenuWindowHost* host = BattlePresentationRulesHost();
    if (host == nullptr || !MessageTable::HasInstance())
        return false;
    MessageTable& messages = *MessageTable::Instance();
    const BattleCaptionTables& tables = BattleCaptionTables::Current();
    const OwnedItem* item = action.GetFirstItem();
    const MasterRecord* command = action.GetFirstCommand();
    if (!tables.actionNameVariable.empty()) {
        // A command without an action-name message leaves the variable empty rather than warning on every
        // caption: most commands name none.
        const std::string key =
            fmt::format("{}{}", tables.actionNameKeyPrefix, Column(command, kActionNameColumn));
        // This has to happen before the caption text is fetched, because variables are filled in
        // as a message is read. Writing an empty string also removes the name left by an earlier
        // action.
        messages.SetVariable(tables.actionNameVariable,
                             messages.HasMessage(key) ? messages.Get(key, true) : "");
    }
    const std::int32_t commandKind = Column(command, kCommandKindColumn);
    // Chooses the speaker when both item and command exist. A kind-1 item yields to a command of
    // kind 20 but not to one of kind 4. A kind-2 or kind-3 item yields to any command except one
    // of kind 609.
    const bool commandFirst =
        item != nullptr && command != nullptr && commandKind != kItemCaptionKind &&
        (item->GetKind() == 2 || item->GetKind() == 3 || commandKind == kCommandCaptionKind);
    if (item != nullptr && !commandFirst)
        return ShowCaptionText(*host, ItemCaption(*item, command, messages));
    // Once the command is chosen there is no return to the item: a command kind outside
    // captionKinds shows nothing, even if the action also has an item.
    if (command == nullptr || tables.captionKinds.count(commandKind) == 0)
        return false;
    const ItemTextRecord* row = ItemTexts::GetKind4TextRecord(command);
    if (!ShowCaptionText(*host, RowText(row, messages)))
        return false;
    // Runs after the caption has shown, and passes on the same key that supplied it, to be looked
    // up among the speaker names.
    if (Column(command, kSecondLineFlagColumn) == 1 &&
        BattleRules::Current().AcceptsSecondLine(Column(command, kSecondLineRuleColumn)))
        ShowSecondLine(RowKey(row));
    return true;
}

void BattlePresentationRules::ShowSecondLine(const std::string& key) {
    MenuWindowHost* host = BattlePresentationRulesHost();
    if (host == nullptr || !MessageTable::HasInstance())
        return;
    const std::string text = MessageTable::Instance()->GetSpeakerName(key);
    if (text.empty())
        return;
    host->SetSecondLineText(text);
    host->SetSecondLineActive(true);
}

std::string BattlePresentationRules::GetNumberedMessage(std::int32_t number) {
    if (!MessageTable::HasInstance())
        return std::string();
    return MessageTable::Instance()->Get(
        fmt::format("{}{}", BattleCaptionTables::Current().actionNameKeyPrefix, number), true);
}

std::int32_t BattlePresentationRules::OppositeSide(std::int32_t side) {
    return side == 1 ? 2 : side == 2 ? 1 : 0;
}

eng::Color32 BattlePresentationRules::ParseColour(const std::string& text) {
    if (const std::optional<eng::Color32> parsed = eng::ColorUtility::TryParseHtmlString(text))
        return *parsed;
    return eng::Color32(UiColorTable::GetColor(UiColorTable::kNormalText));
}

// The result and id can differ. A party attack with no weapon leaves id at 0 but returns the
// default weapon effect, or 11 when that constant is 0. An id of 0 therefore tells the caller that
// an attack or item named no effect and the result is a fallback.
std::int32_t BattlePresentationRules::GetActionEffectId(const BattleAction& action, std::int32_t& id,
                                                        bool firstHand) {
    const std::int32_t own = action.GetEffectId();
    id = own;
    if (own != 0)
        return own;
    if (const MasterRecord* command = action.GetFirstCommand()) {
        const std::int32_t kind = Column(command, kCommandKindColumn);
        // This branch leaves id at 0 even when it returns a nonzero effect, and it can return 0
        // because no fallback applies.
        if (kind != kAttackKind && kind != kSecondAttackKind)
            return action.effectId != 0 ? action.effectId : Column(command, kCommandEffectColumn);
        id = AttackEffect(action, firstHand);
        return id != 0 ? id : DefaultWeaponEffect();
    }
    // An item is consulted here when the action has no command; with a command present its effect
    // is ignored.
    const OwnedItem* item = action.GetFirstItem();
    id = item == nullptr ? 0 : ItemEffect(*item);
    return id != 0 ? id : kFallbackEffectId;
}

// The class kind doubles as the slot number of the main hand. For class kind 2, a plain item in
// slot 2 gives true; an empty slot 2 with a plain item in slot 1 gives false; two empty slots give
// true.
bool BattlePresentationRules::UsesMainHand(const BattleAction& action) {
    const OwnedCharacter* character = PartyCharacter(action);
    if (character == nullptr)
        return true;
    const std::int32_t main = character->GetClassKind();
    if (HoldsPlainItem(*character, main))
        return true;
    if (IsLinkedEntry(*character, main))
        return false;
    return !HoldsPlainItem(*character, OtherHand(main));
}

// The kind is tested first, so a kind-1 action gives false even without a party actor, where
// UsesMainHand would give true.
bool BattlePresentationRules::UsesMainHandUnlessKind1(const BattleAction& action) {
    return action.kind != kMainHandOnlyActionKind && UsesMainHand(action);
}

// This is more than a query: it can empty the character's second-hand table, so asking again for
// the same action may give another answer.
bool BattlePresentationRules::SwapsHand(const BattleAction& action, std::int32_t hand) {
    OwnedCharacter* member = PartyCharacter(action);
    if (member == nullptr)
        return false;
    OwnedCharacter& character = *member;
    const std::int32_t other = OtherHand(hand);
    // For hand 1 the other hand is 2, and class kind 2 starts the result at true. A plain item in
    // slot 2 keeps it true. A linked entry there flips it to false, as does a plain item in slot 1
    // when slot 2 is not plain and the table has no entry for 2.
    bool result = character.GetClassKind() == other;
    if (!HoldsPlainItem(character, other)) {
        if (IsLinkedEntry(character, other))
            result = !result;
        else if (HoldsPlainItem(character, hand) && !character.SecondHands().contains(other))
            result = !result;
    }
    // Clearing comes last because the test above reads the table; emptied earlier, it would have
    // no entry for the other hand and the result could flip.
    if (action.subKind == kSecondHandSubKind || action.subKind == kClearingSubKind)
        character.SecondHands().clear();
    return result;
}

}  // namespace game
