#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/system/debug/EncounterPoolDefinition.h"

namespace game {

class FormationRecord;

namespace render {

// The unlocked members of one pool group (no member twice).
class EncounterGroup {
public:
    // Adds the member unless it is there already.
    void Add(const std::shared_ptr<EncounterPoolMember>& member);
    void Clear() { members.clear(); }
    std::vector<std::shared_ptr<EncounterPoolMember>> members;
};

}  // namespace render

// Remembers which encounters the player has met and serves them again, one group after another in
// ascending key order, inside special areas. Every member has an unlock flag position 0-399; a map object
// that starts a battle unlocks its member by object id; the unlock flags and the current key travel with the
// saved field location. One instance per engine, made on first use with 400 cleared flags. Main thread only.
class EncounterPool {
public:
    static constexpr std::size_t kFlagCount = 400;
    // The area kinds of special areas.
    static constexpr std::int32_t kSpecialAreaA = 31;
    static constexpr std::int32_t kSpecialAreaB = 32;
    // The music played in special areas.
    static constexpr std::int32_t kAreaMusicId = 18;

    struct MemberRef {
        std::int32_t groupKey = 0;
        std::shared_ptr<EncounterPoolMember> member;
    };

    static EncounterPool& Instance();

    // Starts from the saved flags (ignored unless there are exactly 400) and key: nothing picked, no area
    // yet, the member index rebuilt, the groups rebuilt from the flags, the engine's random generator
    // re-seeded from the milliseconds of the local clock, the definition count taken.
    void Initialize(const std::vector<std::int32_t>* flags, std::int32_t key);
    // All flags cleared; the member index, the groups, the key order and the pick dropped.
    void Clear();
    // Every member of every definition under its object id (a later member of the same id replaces an
    // earlier one) and under each of its alias ids that is not taken yet (aliases never replace).
    void BuildIndex();
    // With exactly 400 flags: a position is unlocked where the flag is 1 (any other value locks it); other
    // lengths keep the current flags, with a warning. Then the groups of the unlocked members are rebuilt.
    void LoadFlags(const std::vector<std::int32_t>* flags);
    // 400 values, 1 where unlocked.
    std::vector<std::int32_t> ExportFlags() const;
    // Unlocks the member of the object id and adds it to its group; nothing for an unknown id or a flag
    // position outside 0-399.
    void Unlock(std::int32_t objectId);
    // Unlocks every member that starts the formation.
    void UnlockFormation(std::int32_t formationId);
    // The first key at or above the wanted one; past the last key the smallest (the rotation wraps); the
    // wanted key itself while no group is unlocked.
    std::int32_t NextKey(std::int32_t wanted) const;
    // Moves to the next key and picks one member of its group at random: its formation, or none.
    const FormationRecord* PickNext();

    // Special areas: kind 31 or 32 on a map whose special flag is 1.
    bool IsSpecialArea() const;
    static bool IsSpecialAreaKind(std::int32_t kind) {
        return kind == kSpecialAreaA || kind == kSpecialAreaB;
    }
    bool HasNoArea() const { return areaKind_ == -1; }
    // Set by the encounter check each time the player's area is evaluated (0 outside any area), with the
    // special flag of the current map's information (none without a map).
    void SetArea(std::int32_t kind, std::optional<std::int32_t> mapSpecialFlag);

    // Starts the special areas' music table entry (music 18) unless it has been started; false when the
    // sound table has no such entry (the sound manager warns, naming it).
    static bool EnsureAreaMusic();
    // On a map of type 1: asks for a music refresh when the area's special state and the playing music
    // disagree.
    void RefreshAreaMusic(std::int32_t mapType, const std::function<void()>& refreshMusic) const;

    std::int32_t GetCurrentKey() const { return currentKey_; }
    void SetCurrentKey(std::int32_t key) { currentKey_ = key; }
    std::int32_t GetDefinitionCount() const { return definitionCount_; }
    bool IsUnlocked(std::int32_t flagIndex) const;
    const std::vector<std::int32_t>& GetOrderedKeys() const { return orderedKeys_; }
    // The group of the key; null when none is unlocked.
    const render::EncounterGroup* FindGroup(std::int32_t key) const;
    const FormationRecord* GetCurrent() const { return current_; }
    std::int32_t GetAreaKind() const { return areaKind_; }

    // Where the group definitions come from; the current run's by default.
    std::function<const std::vector<EncounterPoolDefinition>*()> definitionSource;

private:
    const std::vector<EncounterPoolDefinition>* Definitions() const;
    void RebuildKeys();
    void AddToGroup(std::int32_t key, const std::shared_ptr<EncounterPoolMember>& member);

    std::int32_t definitionCount_ = 0;
    std::int32_t currentKey_ = 0;
    std::unique_ptr<std::map<std::int32_t, MemberRef>> memberIndex_;
    std::array<bool, kFlagCount> unlocked_{};
    std::unique_ptr<std::map<std::int32_t, render::EncounterGroup>> groups_;
    std::vector<std::int32_t> orderedKeys_;
    std::int32_t areaKind_ = -1;
    std::optional<std::int32_t> areaMapSpecial_;
    const FormationRecord* current_ = nullptr;
};

}  // namespace game
