#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/hooks/MemberFilterProvider.h"

namespace game {

class OwnedCharacter;

// Build variant 6's member rules of the menus and the battle windows. Kinds 2 and 3 bar their own lists of
// characters from acting; commands 12, 15, 17, 22 and 23 keep the member pages from switching members;
// characters 1 to 14 are listed and may be changed, fourteen at most; characters 1 and 7 always show their
// MP, character 16 never, every other one once the party holds a kind-6 catalogue entry. The special member
// (1) is labelled with a fixed text, every other one with its record's name.
class Variant6MemberRules final : public MemberFilterProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kSpecialId = 1;
    static constexpr std::int32_t kHiddenValue = 16;
    static constexpr std::int32_t kMarkedCount = 14;
    static constexpr std::int32_t kDisabledId = 30;
    // The special member's label.
    static constexpr const char* kSpecialNameKey = "chara.ada";

    std::int32_t VariantId() const override { return kVariantId; }

    // The key's list; a new empty list for a key without one.
    std::vector<std::int32_t> GetAllowedList(std::int32_t key) const;
    // True for a key without a list, else whether the id is not on it.
    bool IsAllowed(std::int32_t key, std::int32_t id) const;
    bool IsNotInM1(std::int32_t id) const;
    bool IsInM2(std::int32_t id) const;
    std::int32_t CountM2() const;
    // By the character's id: 1 and 7 yes, 16 no, every other id while the user data's kind-6 list holds an
    // entry. No character answers as the hook does without a provider (yes).
    bool IsEligible(const OwnedCharacter* character) const;
    static bool IsFourteen(std::int32_t n) { return n == kMarkedCount; }
    static bool IsNotThirty(std::int32_t n) { return n != kDisabledId; }
    // The special member's fixed text, else the message text of the character record's name key; none for
    // an id no character record has.
    std::optional<std::string> GetNameText(std::int32_t id) const;
    bool IsInM4(std::int32_t id) const;

    std::vector<std::int32_t> GetMembers(std::int32_t kind) const override { return GetAllowedList(kind); }
    bool AllowsAction(std::int32_t kind, std::int32_t characterId) const override {
        return IsAllowed(kind, characterId);
    }
    bool AllowsMode(std::int32_t mode) const override { return IsNotInM1(mode); }
    bool ListsMember(std::int32_t characterId) const override { return IsInM2(characterId); }
    std::int32_t MaxMembers() const override { return CountM2(); }
    bool ShowsMember(const OwnedCharacter* character) const override { return IsEligible(character); }
    bool IsMemberMarked(std::int32_t characterId) const override { return IsFourteen(characterId); }
    bool IsMemberEnabled(std::int32_t characterId) const override { return IsNotThirty(characterId); }
    std::optional<std::string> MemberLabel(std::int32_t characterId) const override {
        return GetNameText(characterId);
    }
    bool CanChangeMember(std::int32_t characterId) const override { return IsInM4(characterId); }
};

}  // namespace game
