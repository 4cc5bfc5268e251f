#pragma once

#include <functional>

namespace game {

// What a gallery mode controller asks of the screen it holds (the list or the viewer): set-up once after
// the prefab is made, opening on each entry into the controller's state, one frame of work while the state
// shows, hiding on leaving it. The picks lead elsewhere: the list's `chosen` opens the viewer, `back` leaves
// the list (or closes the viewer). The controller fills the picks before Init; a screen calls each at most
// once per opening. Main thread only.
class GalleryModeScreen {
public:
    virtual ~GalleryModeScreen() = default;

    virtual void Init() = 0;
    virtual void Open() = 0;
    virtual void Frame() = 0;
    virtual void Hide() = 0;

    std::function<void()> chosen;
    std::function<void()> back;
};

}  // namespace game
