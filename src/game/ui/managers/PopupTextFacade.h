#pragma once

#include <cstdint>
#include <string>

namespace game {

// How script commands show a text over the scene: the message text of a key on the caption overlay
// (TextPanelOverlay), ignored while a caption shows. The overlay and the message tables must exist.
class PopupTextFacade {
public:
    static PopupTextFacade& Instance();

    // The key's text with its variables, on the overlay: y is its font size and x its packed colour, so the
    // overlay is given y before x. Nothing while the caption shows (the stored key stays).
    void Show(const std::string& key, std::int32_t x, std::int32_t y, float fadeInSeconds,
              float fadeOutSeconds, float holdSeconds, bool wideLayout, float positionX, float positionY);
    void Close();
    bool IsShowing() const;
    static bool IsFinished();
    const std::string& Key() const { return key_; }

private:
    std::string key_;
};

}  // namespace game
