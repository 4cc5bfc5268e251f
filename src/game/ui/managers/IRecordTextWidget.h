#pragma once

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/state/owned/GameRules.h"

namespace game {

// The view of the record text window: a record's text with its related entries. Its start routine runs once
// after it is made; SetContent shows the text and the entries; Tick advances its state machine and changes
// to the requested state; Close hides all its parts and returns its machine to state 0. When the player
// closes it, it tells the window (RecordTextWindow::MarkDone). Main thread only.
class IRecordTextWidget {
public:
    virtual ~IRecordTextWidget() = default;

    virtual eng::Routine StartRoutine() = 0;
    virtual void SetContent(const std::string& text, const std::vector<GameRules::RelatedEntry>& entries) = 0;
    virtual void Tick() = 0;
    virtual void Close() = 0;
};

}  // namespace game
