#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/ProgressListProvider.h"

namespace game {

// The hook of hub slot SystemHookD: the nine id lists the party data's queries ask for. Lists are new
// lists on every call.
class ProgressListHook final : public HookOf<ProgressListProvider> {
public:
    std::vector<std::int32_t> ListA() const {
        return Provider() != nullptr ? Provider()->ListA() : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> ListB() const {
        return Provider() != nullptr ? Provider()->ListB() : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> ListC() const {
        return Provider() != nullptr ? Provider()->ListC() : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> ListD() const {
        return Provider() != nullptr ? Provider()->ListD() : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> ListE() const {
        return Provider() != nullptr ? Provider()->ListE() : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> ListF(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->ListF(id) : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> ListG() const {
        return Provider() != nullptr ? Provider()->ListG() : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> ListH() const {
        return Provider() != nullptr ? Provider()->ListH() : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> ListI() const {
        return Provider() != nullptr ? Provider()->ListI() : std::vector<std::int32_t>{};
    }
};

}  // namespace game
