/*
 * Forwards each call to the notice lines it refers to, fetching the reference anew every time.
 * Without lines the commands do nothing and both state questions answer false.
 */
#include "game/ui/managers/SequenceLinesPanel.h"

#include <cstdint>

#include "game/ui/panels/TimedNoticeLines.h"

namespace game {

void SequenceLinesPanel::Initialize() {
    if (TimedNoticeLines* shown = lines.get())
        shown->Init();
}

void SequenceLinesPanel::Stop() {
    if (TimedNoticeLines* shown = lines.get())
        shown->Stop();
}

void SequenceLinesPanel::StartSequence() {
    if (TimedNoticeLines* shown = lines.get())
        shown->Show();
}

// Not busy does not mean done: without lines IsBusy and IsDone are both false, so a caller waiting
// for IsDone alone would wait on.
bool SequenceLinesPanel::IsBusy() const {
    const TimedNoticeLines* shown = lines.get();
    return shown != nullptr && shown->IsRunning();
}

bool SequenceLinesPanel::IsDone() const {
    const TimedNoticeLines* shown = lines.get();
    return shown != nullptr && shown->IsFinished();
}

void SequenceLinesPanel::Tick() {
    if (TimedNoticeLines* shown = lines.get())
        shown->Tick();
}

void SequenceLinesPanel::SetParameters(const std::vector<std::string>& texts, std::int32_t packedColor,
                                       float fadeInSeconds, float fadeOutSeconds, float holdSeconds) {
    // The cast keeps the colour's bits: a packed value of -1 arrives as 0xFFFFFFFF.
    if (TimedNoticeLines* shown = lines.get())
        shown->SetData(texts, static_cast<std::uint32_t>(packedColor), fadeInSeconds, fadeOutSeconds,
                       holdSeconds);
}

}  // namespace game
