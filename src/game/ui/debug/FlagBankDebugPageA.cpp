#include "game/ui/debug/FlagBankDebugPageA.h"

namespace game {

std::pair<ScriptVariableKind, std::int32_t> FlagBankDebugPageA::GetKindAndIndex(std::int32_t flag) {
    return {static_cast<ScriptVariableKind>(kFirstKind + flag / kFlagsPerKind), flag % kFlagsPerKind};
}

}  // namespace game
