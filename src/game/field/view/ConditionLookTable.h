#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace game {

class ConditionRecord;
class FieldActor;
class OwnedCharacter;

// The looks conditions give to characters on the field: per condition kind (a condition record's int 1),
// the keyed actor whose look shows a character under it. Built from the run's (kind, actor id) pairs and the
// map's keyed actors: a pair whose actor is missing adds nothing, a later pair of a kind replaces an earlier
// one (keeping its place). Entries are asked in the order their kinds first came.
class ConditionLookTable {
public:
    using LookPairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

    struct Entry {
        std::int32_t kind = 0;
        std::int32_t entityId = 0;
        eng::Ref<FieldActor> entity;
    };

    // Any kind above 0 is a look kind.
    static bool IsLookKind(std::int32_t kind) { return kind > 0; }

    void Build(const std::map<std::int32_t, eng::Ref<FieldActor>>& entities, const LookPairs& pairs);
    // The first entry whose kind one of the conditions has; null when none has.
    const Entry* FindForConditions(const std::vector<const ConditionRecord*>& conditions) const;
    // The first entry whose kind is among the kinds; null when none is.
    const Entry* FindForKinds(const std::vector<std::int32_t>& kinds) const;
    // The first entry of the record's kind; null without one.
    const Entry* FindByRecord(const ConditionRecord* record) const;
    // The look for the character's current conditions; null without one.
    FieldActor* GetLook(const OwnedCharacter& character) const;
    // False when no entry has one of the kinds; else true, with the look (null when its actor is gone).
    bool TryGetLook(const std::vector<std::int32_t>& kinds, FieldActor*& look) const;
    // The actor id of the look of the character's conditions; -1 without one.
    std::int32_t GetEntityId(const OwnedCharacter& character) const;
    static FieldActor* LookOf(const Entry* entry) { return entry != nullptr ? entry->entity.get() : nullptr; }
    void Clear() { entries_.clear(); }
    const std::vector<Entry>& GetEntries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace game
