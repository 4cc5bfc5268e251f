#pragma once

#include <cstdint>
#include <string>

namespace game {

// The one-line text banner the banner host shows over every scene: set up once made, shown, hidden, and its
// text with a display mode. Main thread only.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    virtual void Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetText(const std::string& text, std::int32_t displayMode) = 0;
};

}  // namespace game
