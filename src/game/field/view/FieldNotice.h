#pragma once

#include <string>

#include "engine/core/Time.h"

namespace game {

// The map-name banner shown when a map is entered, so far as the field scene controller drives it: shown
// with a map name and an area name for a fixed time (or until closed), disposed. Its window comes with the
// field notice.
class FieldNotice {
public:
    // How long a banner shows, in seconds of scaled time.
    static constexpr float kShowSeconds = 2.5f;

    void Show(std::string mapName, std::string areaName) {
        mapName_ = std::move(mapName);
        areaName_ = std::move(areaName);
        showing_ = true;
        shownAt_ = eng::Time::timeAsDouble();
        ++shows_;
    }
    void Close() { showing_ = false; }
    void Dispose() { showing_ = false; }
    bool IsShowing() const { return showing_ && eng::Time::timeAsDouble() - shownAt_ < kShowSeconds; }
    const std::string& GetMapName() const { return mapName_; }
    const std::string& GetAreaName() const { return areaName_; }
    int GetShowCount() const { return shows_; }

private:
    std::string mapName_;
    std::string areaName_;
    bool showing_ = false;
    double shownAt_ = 0.0;
    int shows_ = 0;
};

}  // namespace game
