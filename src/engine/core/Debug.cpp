#include "engine/core/Debug.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"

namespace eng {

bool ConsoleLogger::IsLogTypeAllowed(LogType type) const {
    if (!logEnabled)
        return false;
    if (type == LogType::Exception)
        return true;
    if (filterLogType == LogType::Exception)
        return false;
    return static_cast<int>(type) <= static_cast<int>(filterLogType);
}

ConsoleLogger& Debug::consoleLogger() {
    return Engine::Current().application().consoleLogger;
}

void Debug::Write(LogType type, std::string_view text) {
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr)
        return;
    if (!engine->application().consoleLogger.IsLogTypeAllowed(type))
        return;
    engine->console().Add(type, std::string(text));
}

void Debug::Log(std::string_view text) {
    Write(LogType::Log, text);
}
void Debug::LogWarning(std::string_view text) {
    Write(LogType::Warning, text);
}
void Debug::LogError(std::string_view text) {
    Write(LogType::Error, text);
}

void Debug::LogException(const std::exception& e) {
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr || !engine->application().consoleLogger.IsLogTypeAllowed(LogType::Exception))
        return;
    engine->ReportException(e);
}

}  // namespace eng
