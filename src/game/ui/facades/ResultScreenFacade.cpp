/*
 * Opens the result popup and turns its answer into script variables. Start clears the last answer
 * first, so an old one can't pass for the new; the popup's callback then reaches OnResult through
 * the singleton.
 */
#include "game/ui/facades/ResultScreenFacade.h"

#include "game/core/PlainSingleton.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/managers/ResultPopupManager.h"

namespace game {

ResultScreenFacade& ResultScreenFacade::Instance() {
    return PlainSingleton<ResultScreenFacade>();
}

void ResultScreenFacade::Start(bool flag) {
    resultState_ = kNoResult;
    ResultPopupManager::Instance()->Open(
        [](std::int32_t type, std::int32_t value) { Instance().OnResult(type, value); }, flag ? 1 : 4, flag);
}

void ResultScreenFacade::OnResult(std::int32_t type, std::int32_t value) {
    resultState_ = type;
    ScriptVariables& variables = ScriptVariables::Instance();
    variables.Set(ScriptVariableKind::VScalar, 0, value);
    // Type 2 stores 2 and closes the popup; type 4 stores -1 and leaves it open.
    variables.Set(ScriptVariableKind::VChoice, 0, type == kNoResult ? -1 : type);
    if (type == 0 || type == 2 || type == 3)
        CloseView();
}

void ResultScreenFacade::CloseView() {
    ResultPopupManager::Instance()->Close();
}

}  // namespace game
