#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// Holds the one-line notice window of the field and the modes (the field notice's banner): the message of a
// key without its markup, shown in display mode 4, and whether the window shows. The window object comes
// with the notice window's prefab; without one the text and the shown flag are still kept. One instance per
// engine; main thread only.
class BannerOverlayHost {
public:
    static constexpr std::int32_t kDisplayMode = 4;

    static BannerOverlayHost& Instance();

    // The key's message (variables substituted), its markup stripped; display mode 4.
    void SetText(const std::string& messageKey);
    void Show();
    void Hide();

    const std::string& GetText() const { return text_; }
    std::int32_t GetDisplayMode() const { return displayMode_; }
    bool IsShown() const { return shown_; }
    int GetHideCount() const { return hides_; }

    eng::Ref<eng::GameObject> window;

private:
    std::string text_;
    std::int32_t displayMode_ = 0;
    bool shown_ = false;
    int hides_ = 0;
};

}  // namespace game
