#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/StateMachine.h"

namespace game {

// A short one-line notice on the field built from one or two names (message keys: a map's and an area's),
// shown for two seconds in the banner window (BannerOverlayHost) and closed. States: 0 idle, 1 showing, 2
// closing (hides the window and goes back to idle). The field scene owns one and updates it every frame;
// Show while showing starts the two seconds again with the new text. Main thread only.
class FieldNotice {
public:
    static constexpr float kShowSeconds = 2.0f;
    // The message variables the notice's texts name.
    static constexpr const char* kFirstVariable = "notice_first";
    static constexpr const char* kSecondVariable = "notice_second";

    FieldNotice();

    // The text: both names, or the one that is not empty (the second when both are empty).
    void Show(std::string firstName, std::string secondName);
    void Close();
    // Stops the state machine and drops it: the notice does nothing more.
    void Stop();
    void Dispose() { Stop(); }
    bool IsShowing() const;
    void Update();

    const std::string& GetMapName() const { return firstName_; }
    const std::string& GetAreaName() const { return secondName_; }
    const std::string& GetMessageKey() const { return messageKey_; }
    float GetElapsed() const { return elapsed_; }
    int GetShowCount() const { return shows_; }

private:
    void EnterShowing();
    void UpdateShowing();
    void EnterClosing();

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::string firstName_;
    std::string secondName_;
    float elapsed_ = 0.0f;
    std::string messageKey_;
    int shows_ = 0;
};

}  // namespace game
