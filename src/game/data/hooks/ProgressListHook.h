#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/ProgressListProvider.h"

namespace game {

// The hook of hub slot SystemHookD: the nine lists the achievement checks ask for (what each holds is told
// at ProgressListProvider). Lists are new lists on every call, empty without a provider.
class ProgressListHook final : public HookOf<ProgressListProvider> {
public:
    std::vector<bool> ListA() const { return Ask(&ProgressListProvider::ListA); }
    std::vector<std::int32_t> ListB() const { return Ask(&ProgressListProvider::ListB); }
    std::vector<std::int32_t> ListC() const { return Ask(&ProgressListProvider::ListC); }
    std::vector<std::int32_t> ListD() const { return Ask(&ProgressListProvider::ListD); }
    std::vector<std::int32_t> ListE() const { return Ask(&ProgressListProvider::ListE); }
    std::vector<std::int32_t> ListF(std::int32_t characterId) const {
        return Provider() != nullptr ? Provider()->ListF(characterId) : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> ListG() const { return Ask(&ProgressListProvider::ListG); }
    std::vector<std::int32_t> ListH() const { return Ask(&ProgressListProvider::ListH); }
    std::vector<std::int32_t> ListI() const { return Ask(&ProgressListProvider::ListI); }

private:
    template <class T>
    T Ask(T (ProgressListProvider::*list)() const) const {
        return Provider() != nullptr ? (Provider()->*list)() : T{};
    }
};

}  // namespace game
