#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {
class BattleUnit;
class RecyclingListView;
class MasterRecord;
class OwnedCharacter;
class OwnedItem;
}  // namespace game

namespace game::lists {

// Input, sound and prefab helpers shared by the key-driven battle menu's windows. Actions are named by their
// id (0 decide, 1 cancel, 4-7 up, down, left, right, 10 and 11 the two further buttons); every query asks
// all devices unless a mode is given. Without an input or sound manager nothing is pressed or played.
bool IsPressed(std::int32_t actionId, int mode = 3);
bool IsHeld(std::int32_t actionId);
// The game object of a unit's view (the view itself or its component's object); null without one.
eng::GameObject* UnitViewObject(const BattleUnit* unit);
// Any input action pressed this frame.
bool AnyInputPressed();
// Any of the four directions (actions 4 to 7) pressed this frame.
bool AnyDirectionPressed();
void PlayMenuSe(std::int32_t id);
// The frame's scaled delta time.
float FrameDelta();
// A scroll mark shown (its animation of the key played) or hidden; nothing without one.
void ShowScrollMark(eng::Animator* mark, bool shown, std::int32_t key);
// The two scroll marks of a list by its scroll position: none while the list fits its viewport (or there is
// no list); at the end the up mark only, at the top (0.9999 and above) the down mark only, between both. Up
// plays key 0, down 1.
void ShowScrollMarks(const RecyclingListView* list, eng::Animator* up, eng::Animator* down);
// Keeps a row of the list in view: side 1 scrolls it to the top edge, 2 to the bottom edge, 0 to whichever
// edge it lies beyond. Nothing without a list or row.
void ScrollRowIntoView(RecyclingListView* list, eng::GameObject* row, std::int32_t side);

// The battle menus' reads of the master data and the rules, one set per engine: a plain rule set, not a seam.
// Reset fills every entry with the game's own answer (the master tables, the configuration, the hub's hooks);
// tests replace single entries, and unset entries are never called. Where nothing gives the rule a provider,
// the entry keeps the answer of a rule holder without one, as written at each: no command set or set owner,
// no linked label, no immediate order, no slot caption or class note, no shortcut slots, the extra action
// allowed, the hint rule off and no extra description text.
struct BattleMenuRules {
    using RecordList = std::vector<const MasterRecord*>;
    using CharacterList = std::vector<OwnedCharacter*>;
    using ItemList = std::vector<const OwnedItem*>;

    // Whole tables in stored order, and one record by id (null when none).
    std::function<RecordList()> commands;
    std::function<RecordList()> abilities;
    std::function<const MasterRecord*(std::int32_t)> command;
    std::function<const MasterRecord*(std::int32_t)> ability;
    std::function<const MasterRecord*(std::int32_t)> condition;
    // The command sets of the special list (int 1 set id, int 2 command id) and the set owners (int 64 the
    // set id), which the sample does not hold: empty and null unless a caller gives them.
    std::function<RecordList()> commandSets;
    std::function<const MasterRecord*(std::int32_t)> setOwner;
    // The id of the set owner of a character's special list: its save value 148.
    std::function<std::int32_t(const OwnedCharacter&)> specialSetKey;
    // The battle rule (0 or 1) and the configuration's cursor-memory option, read each time.
    std::function<std::int32_t()> battleRule;
    std::function<bool()> cursorMemoryOn;
    // Whether the character keeps the command on its pages; with no record-filter provider installed,
    // every command is kept.
    std::function<bool(const OwnedCharacter&, const MasterRecord*)> keepsCommand;
    // Whether the character can use the command now: its conditions allow the command and its ability.
    std::function<bool(const OwnedCharacter&, const MasterRecord*, const CharacterList&, const ItemList&)>
        commandUsable;
    // Whether the character lists the entry that opens its special command list (an entry whose record has
    // int 1 = 501 among its learn entries).
    std::function<bool(const OwnedCharacter&)> listsSpecialEntry;

    // A unit's ready flag (the status rows grey the second text while it is clear): the unit's own.
    std::function<bool(const BattleUnit&)> unitReady;
    // The label of the object a character links to, markup removed: none is linked, so it is empty.
    std::function<std::string(const OwnedCharacter&)> linkedLabel;
    // The battle's context flag that lets the party panel show the first member only.
    std::function<bool()> firstMemberOnly;
    // Whether status rows show the character's MP (the member filter's answer; yes without a provider).
    std::function<bool(const OwnedCharacter&)> showsMp;

    // The message key of a unit's display name: its record's name (text 0).
    std::function<std::string(const BattleUnit&)> unitNameKey;
    // Whether the enemy group panel leaves the unit out: the condition rules' disabled test on its
    // parameters, or either of the game rules' two further tests (MatchesAnyOther, MatchesEither).
    std::function<bool(const BattleUnit&)> hiddenFromGroups;
    // Whether the unit is out of the fight (removed, or its parameters gone or out).
    std::function<bool(const BattleUnit*)> unitOut;

    // Whether a command whose linked ability is of kind 4 gives its order at once, with an open target (the
    // override hook's test; no provider answers it yet: no).
    std::function<bool(const OwnedCharacter*)> ordersAtOnce;

    // The message key of an equipment slot kind's caption (the game rules' caption of a type: none is given
    // yet, so empty), and whether the configuration lets a slot row show its class note (no).
    std::function<std::string(std::int32_t)> slotCaptionKey;
    std::function<bool()> slotNoteAllowed;

    // The per-battle grid values of the target selector: the step between the foes' grid columns and a
    // second value, the hub's BattleGridRule answers for the current battle's record (3 and 0 without one).
    std::function<std::pair<std::int32_t, std::int32_t>()> gridValues;

    // The slot ids of the battle item window's shortcut list, in slot order (0: a slot not shown). The
    // variant's list-valued rule gives them; without one the list is empty and no shortcut row shows.
    std::function<std::vector<std::int32_t>()> shortcutSlotIds;

    // Whether the battle item window offers its extra action to the character (the availability hook's
    // answer for kind 3 and the character's save value 20; yes while no provider answers).
    std::function<bool(const OwnedCharacter&)> extraActionAllowed;

    // The ability list's extra row: the character's kind id (OwnedCharacter::GetKindId), the record of
    // an extra entry id (the ability table's), and the variant's hint flag (no variant rule gives it: off).
    std::function<std::int32_t(const OwnedCharacter&)> kindId;
    std::function<const MasterRecord*(std::int32_t)> extraEntry;
    std::function<bool()> hintRule;

    // The extra text the item window's paged description adds for a command and an item's master id (the
    // command-text hook's; no provider answers it yet: none).
    std::function<std::optional<std::string>(std::int32_t commandId, std::int32_t masterId)>
        itemDescriptionExtra;

    // The per-engine set (every entry filled with its default on first use).
    static BattleMenuRules& Current();
    // The defaults again.
    void Reset();
};

}  // namespace game::lists
