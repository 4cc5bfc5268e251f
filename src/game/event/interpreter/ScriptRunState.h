#pragma once

#include <cstdint>
#include <vector>

#include "game/core/EnumValueHolder.h"

namespace game {

// A script context's state. The member names carry a one-letter prefix that the holder's text drops.
enum class ScriptRunStateValue : std::int32_t {
    kIdle = 0,
    kLoaded = 1,
    kRunnable = 2,
    kRunning = 3,
    kEnded = 4
};

// The pause switch every context reads after each command: while on, a context runs one command call per
// frame. Nothing in the interpreter turns it on.
enum class ScriptPauseValue : std::int32_t { kOff = 0, kOn = 1 };

class ScriptRunState : public EnumValueHolder<ScriptRunStateValue> {};
class ScriptPauseFlag : public EnumValueHolder<ScriptPauseValue> {};

template <>
struct EnumDeclaration<ScriptRunStateValue> {
    static std::vector<EnumMemberDeclaration> Members() {
        using V = ScriptRunStateValue;
        return {{V::kIdle, "kIdle"},
                {V::kLoaded, "kLoaded"},
                {V::kRunnable, "kRunnable"},
                {V::kRunning, "kRunning"},
                {V::kEnded, "kEnded"}};
    }
};

template <>
struct EnumDeclaration<ScriptPauseValue> {
    static std::vector<EnumMemberDeclaration> Members() {
        return {{ScriptPauseValue::kOff, "kOff"}, {ScriptPauseValue::kOn, "kOn"}};
    }
};

}  // namespace game
