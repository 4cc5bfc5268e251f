#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The battle's lists that a run brings with it (RunContext::battle): game data the battle rules read but
// never change. Every list starts empty; an empty list answers "none" to whoever asks it. Later battle code
// adds its lists here.
struct BattleContextData {
    // One step of a command replacement chain: a command the character no longer has may be used as the
    // next one of its chain (a next id of 0 ends the chain).
    struct ChainEntry {
        std::int32_t keyId = 0;
        std::int32_t nextId = 0;
    };
    // A form value and the weapon it goes with.
    struct FormEntry {
        std::int32_t formValue = 0;
        std::int32_t weaponId = 0;
    };
    // An entry of the run's current entry list.
    struct CurrentEntry {
        std::int32_t id = 0;
    };
    // A borrowed look: the id and its two look values.
    struct BorrowLookEntry {
        std::int32_t id = 0;
        std::int32_t firstLook = 0;
        std::int32_t secondLook = 0;
    };
    // Two ability ids that go together.
    struct AbilityIdPair {
        std::int32_t first = 0;
        std::int32_t second = 0;
    };

    // A look and the weapon look it shows: the looks a look-changing condition gives a party member, and
    // (build variant 6) the foes shown with a party member's look, keyed by monster id.
    struct WeaponLookEntry {
        std::int32_t key = 0;
        std::int32_t weaponId = 0;
    };

    // A monster's x shift on screens wider than 19:9.
    struct WideScreenOffset {
        std::int32_t monsterId = 0;
        float xOffset = 0.0f;
    };
    // The slot positions (slots 1 to 9) a formation takes when the party is surrounded.
    struct SurroundedLayout {
        std::int32_t formationId = 0;
        std::array<std::array<std::int32_t, 2>, 9> positions{};
    };
    // Build variant 6: an enemy placed as a sprite unit of (group id, id).
    struct EnemyOverride {
        std::int32_t monsterId = 0;
        std::int32_t groupId = 0;
        std::int32_t id = 0;
    };

    // Where a monster's battle effects are moved to when it is the only foe an effect plays on.
    struct MonsterEffectOffset {
        std::int32_t monsterId = 0;
        float x = 0.0f;
        float y = 0.0f;
    };
    // How long an effect's sounds wait, in seconds: for the first hit and for the others.
    struct SoundTiming {
        std::int32_t effectId = 0;
        float firstHit = 0.0f;
        float otherHits = 0.0f;
    };

    // How the attached effects of a kind sit on their owner: the anchor of its sprite, and whether the set
    // keeps its world place and scale.
    struct AttachEntry {
        std::int32_t id = 0;
        std::int32_t anchorKind = 0;
        bool fixedPosition = false;
    };
    std::vector<AttachEntry> attachEntries;
    // Whether the one-shot effects on a party member (the current action's first target) draw their
    // layers one camera nearer (6 as 5, 9 as 8, 3 as 2) and anchor 6 as 5.
    bool remapsPartyEffectLayers = false;

    // A text asset of the battle's data records, by its registry group and name.
    struct DataAsset {
        std::string group;
        std::string name;
    };
    // The battle data records the battle reads at each start, in order (the last one read is the battle's).
    std::vector<DataAsset> dataAssets;

    std::vector<WideScreenOffset> wideScreenOffsets;
    std::vector<MonsterEffectOffset> monsterEffectOffsets;
    std::vector<SoundTiming> soundTimings;
    std::vector<SurroundedLayout> surroundedLayouts;
    // The formations the variant's opening rules treat as listed.
    std::vector<std::int32_t> openingFormationIds;
    std::vector<EnemyOverride> enemyOverrides;
    std::vector<ChainEntry> replacementChain;
    std::vector<WeaponLookEntry> weaponLooks;
    std::vector<WeaponLookEntry> enemyWeaponLooks;
    std::vector<FormEntry> formTable;
    // The subject ids of units that condition 659 keeps disabled (BattleUnitStatus::IsDisabled).
    std::vector<std::int32_t> holdExemptIds;
    // The record ids of units the variant's facing rules never turn (GameUnitFacingRules).
    std::vector<std::int32_t> facingExemptIds;
    // The monsters that condition 625 holds in motions 12 and 11.
    std::vector<std::int32_t> listedMonsterIds;
    // The colour-overlay conditions in precedence order (the first one a unit holds shows its recolour), and
    // the recolour (RecolourRules) each overlay condition shows; a condition without one shows none.
    struct OverlayKey {
        std::int32_t conditionId = 0;
        std::string key;
    };
    std::vector<std::int32_t> overlayOrder;
    std::vector<OverlayKey> overlayKeys;
    // The countdown conditions' lists: the conditions that freeze every countdown while the unit holds one,
    // the further ones that freeze condition 664's, and the guard items (the first one is the guard a
    // countdown at zero looks for in the unit's items).
    std::vector<std::int32_t> countdownFrozenIds;
    std::vector<std::int32_t> countdownRuleFrozenIds;
    std::vector<std::int32_t> countdownGuardItemIds;
    // The conditions that break condition 515's link when either linked unit holds one (up to 16), and the
    // conditions that take condition 662 off a unit that holds one of them (three).
    std::vector<std::int32_t> linkBreakingIds;
    std::vector<std::int32_t> lapseCancellingIds;
    // The foes' sprite-name tags in their fixed order, each with the game constant by which a foe's sprite
    // whose name holds it stands lower; the sprite a unit view's follower shows; and the part offsets of the
    // sprite units' clips (per frame, for the first and the second part).
    struct NameOffsetTag {
        std::string tag;
        std::string constantKey;
    };
    std::vector<NameOffsetTag> nameOffsetTags;
    DataAsset followerSprite;
    struct PartOffset {
        float x = 0.0f;
        float y = 0.0f;
    };
    struct ClipOffsets {
        std::string clip;
        std::vector<PartOffset> first;
        std::vector<PartOffset> second;
    };
    std::vector<ClipOffsets> clipOffsets;
    std::vector<CurrentEntry> currentEntries;
    std::vector<BorrowLookEntry> borrowLooks;
    std::vector<AbilityIdPair> abilityIdPairs;
    // The name keys of the commands whose effect sequence stays open for the effect timing's time.
    std::vector<std::string> timedEffectNames;
    // The command ids an action may use without a target that passes its target rule.
    std::vector<std::int32_t> freeCommandIds;
    // The command ids for which a condition behaviour accepting the command does not make the target evade.
    std::vector<std::int32_t> evasionExemptCommandIds;
    // The reaction lists: ids of used items' kind-1 entries whose use makes the targets' behaviours record
    // the item's condition instead of reacting (build variant 6 only for the reacting); build variant 6's
    // second list, of kind-1 and kind-4 entry ids whose action makes behaviours react whatever the command's
    // kind; and the commands that let a command of kind 3 with int 7 of 5 make behaviours react.
    std::vector<std::int32_t> reactionItemEntryIds;
    std::vector<std::int32_t> reactionCommandEntryIds;
    std::vector<std::int32_t> reactionCommandIds;
    // The reactions one unit may play between two finished actions, the commands that never provoke a hit
    // reaction, and the commands whose knock-out condition 659 turns into a knock-out hold.
    std::int32_t reactionLimit = 0;
    std::vector<std::int32_t> hitReactionExcludedCommands;
    std::vector<std::int32_t> knockoutCommands;
    // The victory's point groups: a group's key is a formation id; each member caps how many defeated foes of
    // its monster count towards the points of that formation's battles.
    struct PointGroupMember {
        std::int32_t monsterId = 0;
        std::int32_t cap = 0;
    };
    struct PointGroup {
        std::int32_t key = 0;
        std::vector<PointGroupMember> members;
    };
    std::vector<PointGroup> pointGroups;
    // The conditions wearing an item grants, which taking it off outside battle takes away again (the
    // first entry of an item id is the one read).
    struct ItemConditionEntry {
        std::int32_t itemId = 0;
        std::vector<std::int32_t> conditionIds;
    };
    std::vector<ItemConditionEntry> itemConditions;
    // Foe abilities a party member learns as another ability: the key id is learned as the value id.
    struct IdRemapEntry {
        std::int32_t key = 0;
        std::int32_t value = 0;
    };
    std::vector<IdRemapEntry> abilityIdRemap;
};

}  // namespace game
