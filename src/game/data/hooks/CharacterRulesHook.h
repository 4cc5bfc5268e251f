#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/hooks/CharacterRulesProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot CommonHookC. Lists are new lists on every call.
class CharacterRulesHook final : public HookOf<CharacterRulesProvider> {
public:
    // Menus show the first icon when true.
    bool TestId(std::int32_t id) const { return Provider() != nullptr && Provider()->TestId(id); }
    // Icon ids, looked up in the icon table.
    std::vector<std::int32_t> IconIds(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->IconIds(id) : std::vector<std::int32_t>{};
    }
    // A record's position in this list (-1 when absent) is its sort key.
    std::vector<std::int32_t> OrderIds() const {
        return Provider() != nullptr ? Provider()->OrderIds() : std::vector<std::int32_t>{};
    }
    void OnEquip(OwnedCharacter* character, std::int32_t id) const {
        if (Provider() != nullptr)
            Provider()->OnEquip(character, id);
    }
    void OnUnequip(OwnedCharacter* character, std::int32_t id) const {
        if (Provider() != nullptr)
            Provider()->OnUnequip(character, id);
    }
    void OnRestored(OwnedCharacter* character) const {
        if (Provider() != nullptr)
            Provider()->OnRestored(character);
    }
    std::int32_t CountA() const { return Provider() != nullptr ? Provider()->CountA() : 0; }
    std::int32_t ValueA(std::int32_t value) const {
        return Provider() != nullptr ? Provider()->ValueA(value) : 0;
    }
    std::int32_t CountB() const { return Provider() != nullptr ? Provider()->CountB() : 0; }
    std::vector<std::int32_t> IdsForPair(std::int32_t a, std::int32_t b) const {
        return Provider() != nullptr ? Provider()->IdsForPair(a, b) : std::vector<std::int32_t>{};
    }
    // Equipment candidates that a slot accepts.
    std::vector<std::int32_t> AllowedIds(const OwnedCharacter* character) const {
        return Provider() != nullptr ? Provider()->AllowedIds(character) : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> CandidateIds(const OwnedCharacter* character) const {
        return Provider() != nullptr ? Provider()->CandidateIds(character) : std::vector<std::int32_t>{};
    }
    bool TestKind(const MasterRecord* record, std::int32_t kind) const {
        return Provider() != nullptr && Provider()->TestKind(record, kind);
    }
    std::int32_t ValueB(std::int32_t a, std::int32_t b) const {
        return Provider() != nullptr ? Provider()->ValueB(a, b) : 0;
    }
    std::int32_t ValueC(std::int32_t a, std::int32_t b) const {
        return Provider() != nullptr ? Provider()->ValueC(a, b) : 0;
    }
    // What the game rules answer when nothing else resolves a value.
    std::int32_t FallbackValue() const { return Provider() != nullptr ? Provider()->FallbackValue() : 1; }
    // Without a provider: whether the character holds a progress entry of the job id (false for no
    // character).
    bool HasEntryFor(const OwnedCharacter* character, std::int32_t jobId) const;
    void OnCreated(OwnedCharacter* character) const {
        if (Provider() != nullptr)
            Provider()->OnCreated(character);
    }
    std::int32_t SlotValue(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->SlotValue(id) : 0;
    }
    std::int32_t ValueD(std::int32_t value) const {
        return Provider() != nullptr ? Provider()->ValueD(value) : 0;
    }
    std::vector<std::int32_t> SlotList(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->SlotList(id) : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> BlockedIds(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->BlockedIds(id) : std::vector<std::int32_t>{};
    }
    // Without a provider: false. A provider that keeps the base rule answers whether the job is mastered.
    bool Allows(const OwnedCharacter* character, std::int32_t jobId) const {
        return Provider() != nullptr && Provider()->Allows(character, jobId);
    }
    bool TestC(std::int32_t value) const { return Provider() != nullptr && Provider()->TestC(value); }
    bool TestD(std::int32_t value) const { return Provider() != nullptr && Provider()->TestD(value); }
    std::vector<std::int32_t> GetKeys() const {
        return Provider() != nullptr ? Provider()->GetKeys() : std::vector<std::int32_t>{};
    }
    std::int32_t GetKind(std::int32_t key) const {
        return Provider() != nullptr ? Provider()->GetKind(key) : 0;
    }
    std::int32_t Apply(std::int32_t key, std::int32_t base) const {
        return Provider() != nullptr ? Provider()->Apply(key, base) : 0;
    }
    std::int32_t GetTargetId(std::int32_t key) const {
        return Provider() != nullptr ? Provider()->GetTargetId(key) : 0;
    }
    // The progress at which a learned entry is complete.
    std::int32_t GetFullValue() const { return Provider() != nullptr ? Provider()->GetFullValue() : 0; }
    std::int32_t GetAmount(std::int32_t key) const {
        return Provider() != nullptr ? Provider()->GetAmount(key) : 0;
    }
    std::string GetText(std::int32_t key) const {
        return Provider() != nullptr ? Provider()->GetText(key) : std::string{};
    }
    bool AreAllMastered(const OwnedCharacter* character, std::int32_t value) const {
        return Provider() != nullptr && Provider()->AreAllMastered(character, value);
    }
};

}  // namespace game
