/*
 * Keeps callbacks in a map by number and runs them on request, reporting an unknown number by a
 * warning and false.
 */
#include "game/field/view/CameraScript.h"

#include <utility>

#include <fmt/format.h>

#include "game/core/log/Log.h"

namespace game {

// An empty function is not stored, since calling one in Run would throw std::bad_function_call.
void CameraScript::Set(std::int32_t number, Script script) {
    if (script)
        scripts_[number] = std::move(script);
    else
        scripts_.erase(number);
}

bool CameraScript::Run(std::int32_t number) const {
    const auto found = scripts_.find(number);
    if (found == scripts_.end()) {
        Log::Instance().WriteWarning(
            LogLevel::General, fmt::format("Field: no camera script {} is known; the camera stays", number));
        return false;
    }
    // A copy: the script may replace itself.
    const Script script = found->second;
    script();
    return true;
}

}  // namespace game
