#pragma once

namespace game {

// The door to the fade view host: Open covers the screen over the host's duration and, once it is covered,
// the host opens its view and reveals the screen again; Close closes the view, covers the screen at once and
// reveals it over the host's duration. IsOpen: the host's view exists and is open.
class FadeViewFacade {
public:
    static FadeViewFacade& Instance();

    void Open();
    void Close();
    bool IsOpen() const;
};

}  // namespace game
