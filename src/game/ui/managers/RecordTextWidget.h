#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/IRecordTextWidget.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The record text window's widget: the record's text on one label, the related entries' names (their content
// records' name texts) one per line on another, all under one body. States: 0 closed (body hidden), 1 shown
// (the decide or the cancel input closes it: state 2, and the window is told), 2 closed by the player (the
// body stays until the script closes the window). A state change requested by SetContent or the input takes
// effect on the next Tick. Main thread only.
class RecordTextWidget : public eng::MonoBehaviour, public IRecordTextWidget {
public:
    static constexpr std::int32_t kClosed = 0;
    static constexpr std::int32_t kShown = 1;
    static constexpr std::int32_t kDismissed = 2;

    // Prefab settings.
    eng::Ref<eng::GameObject> body;
    eng::Ref<eng::Text> textLabel;
    eng::Ref<eng::Text> entriesLabel;

    // Hides the body and empties the labels; done in its first frame.
    eng::Routine StartRoutine() override;
    void SetContent(const std::string& text, const std::vector<GameRules::RelatedEntry>& entries) override;
    void Tick() override;
    void Close() override;

    std::int32_t state() const { return state_; }

    std::string TypeName() const override { return "RecordTextWidget"; }

private:
    std::int32_t state_ = kClosed;
    std::int32_t requested_ = kClosed;
};

}  // namespace game
