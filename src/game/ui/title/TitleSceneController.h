#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/scenes/TransitionRoutines.h"

namespace game {

class TitleMenuLink;

// The root of the title scene, the first scene of the loading set (whose root is SceneSetHostD). When the set
// initialises it: its canvases take the UI camera, the message variables of the message-variable table are
// set, the title menu is made from its prefab, and, unless the run came straight to the title asking to skip
// the fade, the screen fades in from opaque white (black when asked) over 2 s. Its coroutine then reads the
// save list, loads the title asset, plays the title music (unless the fade was skipped), sets the title-
// reached flag of the configuration and tells the loading set that the title is up. The title menu calls
// back into it for the loading set's root flag and to leave the title by one of three routes.
//
// A title asset the registry lacks, or whose load fails, ends its wait with an error naming the group and
// the name; the title still comes up. Main thread only.
class TitleSceneController : public SceneRootBase {
public:
    // The title asset group; the title menu's prefab is the one key of the asset-name table's title menu
    // group (its fourth prefab group), which the key names.
    static constexpr const char* kTitleAssetGroup = TransitionRoutines::kTitleAssetGroup;
    static constexpr std::size_t kTitleMenuGroupPlace = 3;
    // The title asset the coroutine waits for: a sprite of the registry group "title".
    static constexpr const char* kTitleAssetName = TransitionRoutines::kTitleAssetName;
    static constexpr float kFadeInSeconds = 2.0f;
    static constexpr float kMusicFadeSeconds = TransitionRoutines::kMusicFadeSeconds;

    // Scene settings.
    eng::Ref<eng::GameObject> menuAnchor;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::Canvas> secondCanvas;
    eng::Ref<eng::Canvas> thirdCanvas;
    // Handed to the title menu at its set-up.
    std::shared_ptr<void> menuData;

    void OnSceneEnter() override { Initialize(); }
    void OnSceneLeave() override { Release(); }

    void Initialize();
    // Destroys the title menu (a title without one skips that), releases the common interface loads and tells
    // the shared context's start-up task to let go; then forgets the owner.
    void Release();

    // Every record of the message-variable table sets its variable (text 0) to the message of its key (text
    // 1), variables substituted; a key without a message gives the empty text. Nothing without master data or
    // message tables. Answers how many were set.
    static std::size_t LoadMessageVariables();
    // Makes the title menu from the prefab the name table names for the title group, under the menu anchor,
    // and hands it this controller and the menu data. A prefab that is not named or not loaded, or that has
    // no title menu, leaves the title without one.
    void CreateMenu();
    // The title menu's component; null when there is none.
    TitleMenuLink* GetTitleMenu() const;

    // The flag of the loading set's root (the owner). NullReferenceException without that owner.
    void SetRootFlag(bool value);
    bool GetRootFlag() const;

    // The three ways out of the title, each a coroutine on the controller: A to the main scene set, B to
    // scene set B, C to the viewer set, C first fading music channel 0 out over 0.5 s.
    void LeaveA();
    void LeaveB();
    void LeaveC();

    // Whether the run came straight to the title asking to skip its fade: the skip-fade flag of the shared
    // context while no scene switch brought parameters along.
    static bool SkipsFade();

private:
    void SetCanvasCamera(eng::Canvas* target) const;
    eng::Routine TitleRoutine();
    // Once the title is up without a menu, says that nothing leads on.
    void NoteWithoutMenu() const;

    eng::Ref<eng::Component> titleMenu_;
};

}  // namespace game
