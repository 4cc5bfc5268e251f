#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/ui/debug/FlagBankDebugPage.h"

namespace game {

// The flag page of the first flag bank: flag n is flag n mod 256 of kind n / 256 (FlagA0 to FlagA3). Main
// thread only.
class FlagBankDebugPageA : public FlagBankDebugPage {
public:
    static constexpr const char* kTitle = "Flags A";
    static constexpr std::int32_t kFirstKind = 0;
    static constexpr std::int32_t kFlagsPerKind = 256;

    std::string GetTitle() override { return kTitle; }
    std::pair<ScriptVariableKind, std::int32_t> GetKindAndIndex(std::int32_t flag) override;

    std::string TypeName() const override { return "FlagBankDebugPageA"; }
};

}  // namespace game
