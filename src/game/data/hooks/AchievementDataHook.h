/*
 * Forwards the achievement checks' list questions to the installed provider and answers with an
 * empty list when there is none. Questions without an argument share the null check in Ask. Lists
 * come back by value and nothing is cached here, so each call asks the provider again.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/hooks/AchievementDataProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The achievement checks' id lists; every list empty without a provider.
class AchievementDataHook final : public SideHookOf<AchievementDataProvider> {
public:
    std::string Name() const override { return "AchievementDataHook"; }
    std::vector<bool> ExcludedMarks() const { return Ask(&AchievementDataProvider::ExcludedMarks); }
    std::vector<std::int32_t> IdsKind12() const { return Ask(&AchievementDataProvider::IdsKind12); }
    std::vector<std::int32_t> IdsKind15() const { return Ask(&AchievementDataProvider::IdsKind15); }
    std::vector<std::int32_t> IdsKind16() const { return Ask(&AchievementDataProvider::IdsKind16); }
    std::vector<std::int32_t> FlagIndicesKind21() const {
        return Ask(&AchievementDataProvider::FlagIndicesKind21);
    }
    std::vector<std::int32_t> ItemIdsKind22() const { return Ask(&AchievementDataProvider::ItemIdsKind22); }
    // Repeats the null check because Ask only takes member functions without parameters.
    std::vector<std::int32_t> IdsForCharacter(std::int32_t characterId) const {
        return Provider() != nullptr ? Provider()->IdsForCharacter(characterId) : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> IdsKind27() const { return Ask(&AchievementDataProvider::IdsKind27); }
    std::vector<std::int32_t> IdsKind28() const { return Ask(&AchievementDataProvider::IdsKind28); }

private:
    // A pointer to a virtual member still dispatches on the object, so the call reaches the
    // provider's override, not the base's empty default.
    template <class T>
    T Ask(T (AchievementDataProvider::*list)() const) const {
        return Provider() != nullptr ? (Provider()->*list)() : T{};
    }
};

}  // namespace game
