#include "game/ui/debug/FlagBankDebugPageB.h"

namespace game {

std::pair<ScriptVariableKind, std::int32_t> FlagBankDebugPageB::GetKindAndIndex(std::int32_t flag) {
    return {static_cast<ScriptVariableKind>(kFirstKind + flag / kFlagsPerKind), flag % kFlagsPerKind};
}

}  // namespace game
