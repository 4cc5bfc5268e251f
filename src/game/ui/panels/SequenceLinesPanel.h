#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/ISequencePanel.h"

namespace game {

class TimedNoticeLines;

// The sequence panel's Start under its own name: a component's Start is the engine's start of it, so a
// component that is a sequence panel takes the panel's start as StartSequence.
class SequencePanelPort : public ISequencePanel {
public:
    void Start() final { StartSequence(); }
    virtual void StartSequence() = 0;
};

// The text sequence overlay's panel over timed notice lines: the overlay's calls are the lines' (Initialize =
// Init, Stop, the panel's start = Show, Tick, SetParameters = SetData with the packed colour as it stands;
// busy while running, done once finished). The lines fade in one after another and are kept for the hold
// time; they end without a fade-out. Without its lines every call does nothing and the panel is neither busy
// nor done. The engine's own Start does nothing. Main thread only.
class SequenceLinesPanel : public eng::MonoBehaviour, public SequencePanelPort {
public:
    // Scene setting: the lines it drives (on the prefab).
    eng::Ref<TimedNoticeLines> lines;

    void Initialize() override;
    void Stop() override;
    void StartSequence() override;
    bool IsBusy() const override;
    bool IsDone() const override;
    void Tick() override;
    void SetParameters(const std::vector<std::string>& texts, std::int32_t packedColor, float fadeInSeconds,
                       float fadeOutSeconds, float holdSeconds) override;

    // The copiers of the panel, its lines and their view (labels and canvas groups), so that eng::Instantiate
    // copies a sequence panel prefab with its own parts. Once per process.
    static void RegisterCopiers();

    std::string TypeName() const override { return "SequenceLinesPanel"; }
};

}  // namespace game
