#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/menu/title/NewGameStartController.h"
#include "game/menu/title/NewGameStartOwner.h"
#include "game/menu/title/NewGameStartSequence.h"

namespace game {

class TitleMenu;

// Starts a new game from the title: the new-game start (progress wiped, the new game set up with a fresh
// encounter pool, music (2 s) and screen (to black, 0.5 s) faded out, the start map asked for from the field
// location) with the title as its panel: the title's parts hidden while it runs and, once the screen is
// black, the title's start routine (once per activation). A new game whose set-up fails (a constant that is
// missing or names no record) is reported with its error, asks for no map and brings the title back. Main
// thread only.
class NewGameStarter : public NewGameStartController, private NewGameStartOwner {
public:
    static constexpr float kMusicFadeSeconds = NewGameStartSequence::kMusicFadeSeconds;
    static constexpr float kCoverSeconds = NewGameStartSequence::kCoverSeconds;

    // Remembers the title and hides the starter.
    void Initialize(TitleMenu* title);

    std::string TypeName() const override { return "NewGameStarter"; }

private:
    void SetMenuPartsShown(bool shown) override;
    eng::Routine CreateCloseRoutine(std::int32_t mode) override;

    eng::Ref<TitleMenu> title_;
};

}  // namespace game
