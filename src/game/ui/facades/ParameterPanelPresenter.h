#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The door to the parameter panel overlay for event commands: shows a message key's text (its plain text,
// markup dropped) with a value, three integers and a colour, and forwards the panel's control requests and
// queries. A show while the panel is busy changes nothing. One lazily created instance; main thread only.
class ParameterPanelPresenter {
public:
    static ParameterPanelPresenter& Instance();

    // The overlay gets (id, text, value, b, a, c) and the colour (red r, green q, blue p, alpha s).
    void Show(std::int32_t id, const std::string& key, float value, std::int32_t a, std::int32_t b,
              std::int32_t c, std::int32_t p, std::int32_t q, std::int32_t r, std::int32_t s);
    // The same with a text of its own; the shown key stays.
    void ShowText(std::int32_t id, const std::string& text, float value, std::int32_t a, std::int32_t b,
                  std::int32_t c, std::int32_t p, std::int32_t q, std::int32_t r, std::int32_t s);
    void Hide();
    bool IsBusy() const;
    bool IsDone() const;
    void Finish();
    void Pause();
    void Resume();

    // The plain-text runs of a message text joined; pauses, page breaks, colours and key waits dropped.
    static std::string JoinText(std::string_view text);

    const std::string& GetShownKey() const { return shownKey_; }
    void SetShownKey(std::string key) { shownKey_ = std::move(key); }

private:
    void ShowJoined(std::int32_t id, std::string_view text, float value, std::int32_t a, std::int32_t b,
                    std::int32_t c, std::int32_t p, std::int32_t q, std::int32_t r, std::int32_t s);

    std::string shownKey_;
};

}  // namespace game
