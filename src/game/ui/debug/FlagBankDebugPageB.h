#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/ui/debug/FlagBankDebugPage.h"

namespace game {

// The flag page of the second flag bank: flag n is flag n mod 256 of kind 4 + n / 256 (FlagB0 to FlagB3).
// Main thread only.
class FlagBankDebugPageB : public FlagBankDebugPage {
public:
    static constexpr const char* kTitle = "Flags B";
    static constexpr std::int32_t kFirstKind = 4;
    static constexpr std::int32_t kFlagsPerKind = 256;

    std::string GetTitle() override { return kTitle; }
    std::pair<ScriptVariableKind, std::int32_t> GetKindAndIndex(std::int32_t flag) override;

    std::string TypeName() const override { return "FlagBankDebugPageB"; }
};

}  // namespace game
