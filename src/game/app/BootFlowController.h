#pragma once

#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/data/rules/LoadTimer.h"
#include "game/system/scenes/SceneSetControllerE.h"

namespace game {

class OpeningSequence;

// The component of the first scene set that turns the freshly created managers into a running game: while
// the opening plays it loads fonts, master data, messages and the name tables, clears the user data and
// builds the rule caches; once the opening, the data and the load are done and the scene registry is idle it
// takes one of two routes, exactly once.
class BootFlowController : public eng::MonoBehaviour {
public:
    // The loading scene set, whose first scene is the title.
    using TitleSceneSet = SceneSetControllerE;

    eng::Ref<eng::Camera> uiCamera;
    eng::Ref<eng::Transform> openingParent;
    eng::Ref<OpeningSequence> opening;
    bool loadDone = false;
    bool openingDone = false;
    bool routeStarted = false;
    bool gateShown = false;
    LoadTimer stopwatch;
    bool dataReady = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    eng::Routine MainRoutine();
    static eng::Routine CachesRoutine();
    // Builds the asset path table from the loaded master data; an error names a bad record.
    static void BuildAssetPathTable();
    static eng::Routine SceneSetRoutine();
    void CreateOpening();
    void OnOpeningFinished();
    eng::Routine FadeRoute();
    eng::Routine TitleRoute();
    void EnterTitle();
    // The end of the route-1 fade: the screen is covered; the shared context's own start takes over.
    void OnFadeRouteCovered();

    // How many routes were started (tests: it must never exceed one).
    int RouteCount() const { return routeCount_; }
    // Told the route taken: 1 the fade route, 2 the title route.
    static std::function<void(int)>& RouteObserver();

private:
    int routeCount_ = 0;
};

}  // namespace game
