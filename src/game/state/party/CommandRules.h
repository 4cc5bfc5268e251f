#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class MasterRecord;
class OwnedCharacter;
class OwnedItem;

// Whether a party character may use a command record now: the battle's automatic behaviours ask before
// they pick a command, the menus before they offer one. A check combines the character's conditions and
// equipped items, the command link tables, the user data's blocked ids and the hub's command hooks (each of
// which answers its default without a provider). Main thread only.
class CommandRules {
public:
    using CharacterList = std::vector<const OwnedCharacter*>;
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;

    // Command columns read here.
    static constexpr int kUseKindColumn = 4;
    static constexpr int kEntryRuleColumn = 5;
    static constexpr int kEffectColumn = 8;
    static constexpr int kLinkOwnerColumn = 10;
    static constexpr int kCommandKindColumn = 11;
    static constexpr int kPartnerColumnA = 12;
    static constexpr int kPartnerColumnB = 13;
    // The command that stays usable from owned entries when the variant restricts the matches.
    static constexpr std::int32_t kSpecialCommandId = 7;

    CommandRules() = delete;

    // Whether the character may use the command on the targets, with the candidate items for commands used
    // from owned entries. False for a missing character or command.
    static bool CanUseCommand(const OwnedCharacter* character, const MasterRecord* command,
                              const CharacterList& targets, const ItemList& candidates);
    // The commands, in order, that pass the kind check (the command use hook's, else PassesKindRule), as
    // the hub's list hook then filters them by the character's progress id.
    static std::vector<const MasterRecord*> FilterUsableCommands(
        const OwnedCharacter* character, const std::vector<const MasterRecord*>& commands);
    // By the command kind (int 11): 3 needs a partner condition held, 5 refuses it (and refuses effect kind
    // 605 under condition 621 or 684), any other kind passes.
    static bool PassesKindRule(const OwnedCharacter* character, const MasterRecord* command);
    // A held condition's record id is int 12 or int 13 of the command.
    static bool HoldsPartnerCondition(const OwnedCharacter* character, const MasterRecord* command);
    // The equipped items grant (through the equipment command table) the commands int 12 and int 13 name;
    // 0 names none.
    static bool HasEquipmentPair(const OwnedCharacter* character, const MasterRecord* command);
    // The characters whose numbers int 12 and int 13 name are both among the characters and neither is
    // disabled.
    static bool ArePartnersAble(const MasterRecord* command, const CharacterList& characters);
    // Some slot of the variant's slot pane list is free: no entry, an entry that is not an equipment
    // command item (kind 2), or one the candidates could fill.
    static bool HasAvailableSlotEntry(const OwnedCharacter& character, const ItemList& candidates);

private:
    static bool PassesKindCheck(const OwnedCharacter* character, const MasterRecord* command);
    static bool PassesByEffect(const OwnedCharacter& character, const MasterRecord& command);
    static bool PassesTail(const OwnedCharacter& character, const MasterRecord& command,
                           const CharacterList& targets, const ItemList& candidates);
};

}  // namespace game
