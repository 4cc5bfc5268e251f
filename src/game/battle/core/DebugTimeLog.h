#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

class BattleUnitRoster;

// A developer's timing log: adds up the frame time and, once 3 s have passed, writes a marker line; every
// frame it writes the time so far. Changes nothing. Main thread only.
class DebugTimeLog : public eng::MonoBehaviour {
public:
    static constexpr float kMarkSeconds = 3.0f;
    static constexpr const char* kMarkLine = "Debug timing: 3 s passed";
    static constexpr const char* kPrefix = "Debug time log: ";

    void Update() override;

    std::string TypeName() const override { return "DebugTimeLog"; }

    // The battle's roster; its party list is read at the mark and not used.
    BattleUnitRoster* roster = nullptr;
    float elapsed = 0.0f;
};

}  // namespace game
