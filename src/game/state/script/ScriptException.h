#pragma once

#include <string>

#include "engine/core/Errors.h"

namespace game {

// A script error. With StopScript set the event manager stops the event; without it the error is only
// reported.
class ScriptException : public eng::Exception {
public:
    explicit ScriptException(const std::string& text, bool stop = true)
        : eng::Exception(text), Text(text), StopScript(stop) {}
    const char* Kind() const noexcept override { return "ScriptException"; }

    std::string Text;
    bool StopScript;
};

// A script error that is reported and lets the event go on.
class ScriptWarningException : public ScriptException {
public:
    explicit ScriptWarningException(const std::string& text) : ScriptException(text, false) {}
    const char* Kind() const noexcept override { return "ScriptWarningException"; }
};

}  // namespace game
