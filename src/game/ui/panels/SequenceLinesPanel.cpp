/*
 * Forwards a sequence panel's calls to the timed notice lines it points to, and holds no progress
 * of its own. Each call fetches the lines again and tests them, so a panel whose lines are absent
 * stays harmlessly idle. RegisterCopiers is separate from playback and has to run before a prefab
 * of this panel is instantiated.
 */
#include "game/ui/panels/SequenceLinesPanel.h"

#include <cstdint>

#include "engine/core/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/panels/TimedNoticeLines.h"
#include "game/ui/panels/TimedNoticeLinesView.h"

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

bool SequenceLinesPanel::IsBusy() const {
    const TimedNoticeLines* shown = lines.get();
    return shown != nullptr && shown->IsRunning();
}

// Not the opposite of IsBusy: without lines both are false, so a caller waiting for done alone
// would wait for ever.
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

void SequenceLinesPanel::RegisterCopiers() {
    // The initialiser of a local static runs once, so later calls register nothing again.
    static const bool registered = [] {
        // The lines' states are made when the panel is initialised: only the parts are copied.
        eng::ComponentCopiers::RegisterParts<TimedNoticeLinesView>({}, &TimedNoticeLinesView::labels,
                                                                   &TimedNoticeLinesView::canvasGroups);
        // Each level of the chain from panel to lines to view needs its own entry for its link to
        // be copied.
        eng::ComponentCopiers::RegisterParts<TimedNoticeLines>({}, &TimedNoticeLines::view);
        eng::ComponentCopiers::RegisterParts<SequenceLinesPanel>({}, &SequenceLinesPanel::lines);
        return true;
    }();
    (void)registered;
}

}  // namespace game
