#include "game/menu/title/NewGameStarter.h"

#include "game/menu/title/TitleMenu.h"

namespace game {

void NewGameStarter::Initialize(TitleMenu* title) {
    title_ = title;
    NewGameStartController::Initialize(this);
}

void NewGameStarter::SetMenuPartsShown(bool shown) {
    if (title_)
        title_->SetPartsVisible(shown);
}

eng::Routine NewGameStarter::CreateCloseRoutine(std::int32_t /*mode*/) {
    // The title's start routine, without its own fade: the screen is already black.
    if (TitleMenu* title = title_.get())
        return title->StartGame(false);
    return eng::Routine();
}

}  // namespace game
