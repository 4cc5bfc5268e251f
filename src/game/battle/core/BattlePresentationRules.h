#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"

namespace game {

class BattleAction;
class BattleUnit;
class MasterRecord;

// What the battle shows for an action, as far as the result appliers and the action's effects need it: the
// caption of a record in the battle window host's caption line, and the effect an action plays.
//
// A record's caption is the message text of the key "battle.caption.<id>" (the message table is the
// caption text table, so captions come in every language); for a party member a missing caption falls back
// to "battle.caption.<id>.party".
class BattlePresentationRules {
public:
    static constexpr const char* kCaptionKeyPrefix = "battle.caption.";
    static constexpr const char* kPartyCaptionSuffix = ".party";
    // The game constant of the default weapon effect, and the effect used when that is 0.
    static constexpr const char* kDefaultWeaponEffectKey = "DefaultWeaponEffect";
    static constexpr std::int32_t kFallbackEffectId = 11;

    // The caption key of a record id, with the party suffix or without.
    static std::string CaptionKey(std::int32_t recordId, bool party);
    // Shows the record's caption (the party fallback for a party unit) and the caption panel; false, with
    // nothing shown, for no record, no caption text or no host.
    static bool ShowRecordCaption(const MasterRecord* record, const BattleUnit* unit);
    // Hides the caption panel and its second line; nothing without a host.
    static void HideActionCaption();
    // Shows the action's caption on the host's caption line and the caption panel; true when one shows.
    // The battle rules may suppress it. First the action-name message (the caption tables' key prefix
    // followed by the command's int 13) is put in the tables' message variable. Then an item's caption: the
    // name text of its use record (item text group 1, else its second text), or, for a command of kind 609
    // with an item of kind 2, the second text of its equipment record (group 2). A command of kind 20, or an
    // item of kind 2 or 3, with a command not of kind 609 shows the command's caption instead: the name
    // text (group 4, else its second text) of a command whose kind is among the caption tables' kinds, and
    // its second line (ShowSecondLine of the name's key) when the command's int 34 is 1 and the battle rules
    // accept its int 29. No text, no host, no item and no command: nothing shows.
    static bool ShowActionCaption(const BattleAction& action);
    // The key's second text (the message table's speaker-name dictionary, variables filled in; a missing one
    // warns) as the caption's second line; nothing for an empty text or without a host.
    static void ShowSecondLine(const std::string& key);
    // The message of the caption tables' key prefix followed by the number, variables filled in.
    static std::string GetNumberedMessage(std::int32_t number);
    // 1 gives 2, 2 gives 1, anything else 0.
    static std::int32_t OppositeSide(std::int32_t side);
    // The colour of an HTML colour text; a text that does not parse gives the interface's normal text
    // colour (UiColorTable entry 0).
    static eng::Color32 ParseColour(const std::string& text);

    // The effect an action plays, for the first hand or the second. `id` receives the effect as the
    // action's records name it (0 when none does); the answer falls back for attacks and items:
    // 1. the action's own effect (BattleAction::GetEffectId), when there is one;
    // 2. a command that is not an attack (int 4 neither 4 nor 608): the action's effect id, else the
    //    command's int 25, with no fallback;
    // 3. an attack: a foe's effect is int 35 of effect record 1 (table44; no monster effect list names
    //    another), a party member's is int 35 of the weapon the character holds in that hand; without one,
    //    the default weapon effect constant, else 11;
    // 4. no command: a used item of kind 1 gives its use record's int 19, of kind 2 or 3 its equipment (or
    //    kind-3) record's int 25; without an item or a value, 11.
    static std::int32_t GetActionEffectId(const BattleAction& action, std::int32_t& id, bool firstHand);

    // The weapon-hand rules of a party member's action, over the character's handedness (its class kind, 1
    // or 2) and the equipment of hands 1 and 2: an entry counts as a plain item when its item record's kind
    // is 1, and as linked when it has an extra record.
    // UsesMainHand: true without a party actor; else true when the main hand holds a plain item, false when
    // its entry is linked, false when the other hand holds a plain item, true otherwise.
    static bool UsesMainHand(const BattleAction& action);
    // False for an action of kind 1, else UsesMainHand.
    static bool UsesMainHandUnlessKind1(const BattleAction& action);
    // Whether a party member's action strikes with the hand other than the given one (1 or 2): false without
    // a party actor; else whether the handedness is the other hand, inverted when the other hand holds no
    // plain item and either its entry is linked or the given hand holds a plain item while the character's
    // second-hand table has no entry for the other hand. An action of sub-kind 12 or 2 then clears that
    // table.
    static bool SwapsHand(const BattleAction& action, std::int32_t hand);
};

}  // namespace game
