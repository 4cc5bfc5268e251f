#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class MasterRecord;
class SceneRootBase;
class SceneSetController;
class SceneSetHost;
class TaskRunner;
class ITask;

// The frame-spread routines with which screens and scene controllers move between scenes: fade the screen
// cover out or in and wait for it, switch the loaded scene set, and wait for asset lists, asset loads and
// preloads. Each routine is started by its owner (usually on the owner's own coroutines) and runs to its
// end; a wait is one frame, then the condition is tested again. A load that fails (a name the registry lacks,
// a scene or preload that cannot arrive) ends the waiting routine with an error naming the group and the
// name, so no routine waits for ever. Main thread only.
class TransitionRoutines {
public:
    TransitionRoutines() = delete;

    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kLoadFadeSeconds = 0.5f;
    static constexpr float kMusicFadeSeconds = 0.5f;
    // The destination the loading set reads when the UI is booted into it.
    static constexpr std::int32_t kBootUiDestinationId = 7;
    static constexpr std::int32_t kUiLayer = 5;
    static constexpr std::int32_t kScreenCameraEntry = 4;
    // The title asset the title waits for: a sprite of the registry group "title".
    static constexpr const char* kTitleAssetGroup = "title";
    static constexpr const char* kTitleAssetName = "title_logo";

    // Fades the cover to opaque black over 0.4 s (the long form 0.5 s) and waits until it is there.
    static eng::Routine FadeOutAndWait();
    static eng::Routine FadeOutAndWaitLong();
    // Fades the cover out over 0.4 s and waits until it is transparent; ends at once when it already is.
    static eng::Routine FadeInAndWait();

    // The three scene-set switches: release the main set's listed assets, load the set, wait for the
    // registry, complete the load and leave the cover black for the new set to fade in. A to the gallery set,
    // B to set B, C to the viewer set (the music of channel 0 first fades out over 0.5 s). The main set is
    // entered by the title's game start alone, once a game is loaded or set up.
    static eng::Routine SwitchSceneSetA();
    static eng::Routine SwitchSceneSetB();
    static eng::Routine SwitchSceneSetC();

    // Fade to black over 0.5 s, the common interface loads, the shared context's start-up task when there is
    // one, then the switch to the loading set with the destination (7, the UI boot, unless given), completed
    // once the registry is idle; one more frame.
    static eng::Routine FadeOutAndBootUi(std::int32_t destinationId = kBootUiDestinationId);

    // Waits until the grouped preload list has loaded (an entry that cannot arrive ends it with its error).
    static eng::Routine WaitForPreloadListA();
    // Waits until the viewer screens' asset table is ready (IsReady polled once a frame); an asset it waits
    // for that cannot arrive ends the wait with one error naming it.
    static eng::Routine WaitForNameListB();

    // What AnnounceAndRequestScene needs of its owner beside the scene root: the message it shows (in the
    // message window above this area), the objects it moves to the UI layer and where it reports.
    struct Announcement {
        std::function<void(std::int32_t windowType)> show;
        std::function<void()> close;
        std::vector<eng::Ref<eng::GameObject>> uiLayerObjects;
        std::function<void(const std::string&)> report;
    };
    // The message in window type 0, next frame in window type 1, next frame closed; then the owner's scene
    // is marked ready in the set's host, the event manager's message-ready flag is set and the objects go to
    // the UI layer; then it waits until the host has started (or is gone).
    static eng::Routine AnnounceAndRequestScene(SceneRootBase& owner, Announcement announcement);
    // Marks the owner's scene ready, waits until the host has started, then puts the display object on the
    // UI layer and waits one frame.
    static eng::Routine RequestSceneToUiLayer(SceneRootBase& owner, eng::GameObject* display);

    // What LoadRecordModel reads and writes of its owner.
    class RecordModelOwner {
    public:
        virtual ~RecordModelOwner() = default;
        // The id of the record to show, and the record of it (null when none).
        virtual std::int32_t ModelRecordId() const = 0;
        virtual const MasterRecord* FindModelRecord(std::int32_t id) const = 0;
        // The registry group of the model assets.
        virtual std::string ModelGroup() const = 0;
        virtual eng::Transform* ModelParent() const = 0;
        // Hands the new instance to the owner's render-texture presenter.
        virtual void ShowModel(eng::GameObject* instance) = 0;

        eng::Ref<eng::GameObject> modelInstance;
        std::int32_t shownRecordId = 0;
    };
    // Loads the asset named by string column 0 of the owner's record from the owner's group, then replaces
    // the owner's previous instance with a new one under its parent (local position zero, scale one),
    // remembers the record id and hands the instance on.
    static eng::Routine LoadRecordModel(RecordModelOwner& owner);

    // Groups the records by int column 1 and asks for the asset of the first record of each value in the
    // given order (string column 0 the name, string column 1 the group); once every one has loaded, stores
    // them in PreloadListA and hands `loaded` (when given) the first record of each value. No records count
    // as loaded at once.
    static eng::Routine PreloadGroupedAssets(
        std::vector<const MasterRecord*> records,
        std::function<void(std::map<std::int32_t, const MasterRecord*>)> loaded = nullptr);

    // Runs the save list's load to its end, then loads the title asset, plays the title music unless the
    // title skips its fade, sets the configuration's title-reached flag and gives the owner's scene name to
    // the loading set's host. A title asset that does not load is reported; the title still comes up.
    static eng::Routine LoadTitleAssets(SceneRootBase& owner, eng::Routine saveListLoad);
    // Whether the run came straight to the title asking to skip its fade: the skip-fade flag of the shared
    // context while no scene switch brought parameters along.
    static bool SkipsTitleFade();

    // Changes the current scene set to the state; one frame.
    static eng::Routine SetSceneSetState(std::int32_t state);

    // What ShowAndFadeIn drives of its owner.
    class FadeInOwner {
    public:
        virtual ~FadeInOwner() = default;
        virtual eng::GameObject* ContentObject() const = 0;
        virtual void StartMapView() = 0;
        virtual void FinishMapViewStart() = 0;
        virtual void ChangeOwnerState(std::int32_t state) = 0;
    };
    // Shows the owner's content and starts its map view; next frame finishes that start, shows the screen
    // camera and fades in; once transparent, the owner goes to state 3.
    static eng::Routine ShowAndFadeIn(FadeInOwner& owner);

    // The viewer set's bring-up: waits for the current set's preload (a scene that cannot load ends it),
    // runs it, a frame, builds the set's roots, waits until every scene of the host is ready, then state 1
    // and the host is started.
    static eng::Routine PreloadThenAdvance(SceneSetHost& owner);
    // The same bring-up for a set of another kind, reached through its steps.
    struct BringUpSteps {
        std::function<SceneSetController*()> currentSet;  // the set, checked each time it is reached
        std::function<void()> buildRootTables;
        std::function<bool(std::uint32_t readyMask)> isMaskComplete;
        std::function<void(int state)> changeState;
    };
    static eng::Routine PreloadThenAdvance(SceneSetHost& owner, BringUpSteps steps);

    // Enqueues the task on the runner, waits for the current set's preload, then runs it.
    static eng::Routine EnqueueAndPreload(TaskRunner& runner, std::shared_ptr<ITask> task);

    // Reloads the interface's scene set so that every text is shown again (a settings page after a change):
    // asks the loader for the asset (group, name) and waits for it, loads the scene set `makeSet` makes and
    // waits until the registry is idle, then completes the load and turns the fader opaque white at once
    // (`whiteFirst`: white before completing). An asset the registry lacks or whose load ended without it, no
    // scene set made, or a scene of it that cannot arrive ends the routine with an error naming `owner` and
    // what failed. `done` (when set) is told true or false as the routine ends.
    static eng::Routine ReloadUiSceneSet(std::string owner, std::string group, std::string name,
                                         std::function<std::shared_ptr<SceneSetController>()> makeSet,
                                         bool whiteFirst, std::function<void(bool)> done);

private:
    static eng::Routine SwitchSceneSet(std::int32_t target);
    static eng::Routine FadeOutAndWaitFor(float seconds);
};

}  // namespace game
