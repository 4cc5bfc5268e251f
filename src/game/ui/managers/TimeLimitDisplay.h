#pragma once

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/managers/ICountdownView.h"

namespace game {

class TimeLimit;

// A countdown read-out: minutes and seconds, each with a leading zero when below 10, joined by a colon. Its
// frame step shows the timer manager's main countdown while there is one; the debug overlay shows it
// itself. A missing text is skipped; a countdown coming on screen is logged once. Main thread only.
class TimeLimitDisplay : public eng::MonoBehaviour, public ICountdownView {
public:
    static constexpr char kSeparator = ':';

    void Show(int minutes, int seconds);
    static std::string Format(int minutes, int seconds);

    void Initialize() override {}
    void Tick() override;

    std::string TypeName() const override { return "TimeLimitDisplay"; }

    eng::Ref<eng::Text> text;

private:
    // The countdown it shows now (logged once when it comes); null while there is none.
    std::shared_ptr<const TimeLimit> shown_;
};

}  // namespace game
