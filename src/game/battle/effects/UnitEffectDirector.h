#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "game/battle/core/BattleResourceSet.h"

namespace game {

class BattleUnit;
class BattleUnitView;
class MasterRecord;

// A unit's effect director: it sits on the unit's view object and plays the effects that bring the unit on
// stage or go with its command, each as a routine of this component on the main loop (started and not
// waited for). The effects load through its own resource set and play at the view on the battle's effect
// launcher.
//
// The load-and-show wait hides the view while the effect loads and shows it once the effect plays. A load
// that fails (its poll throws, or it ends without the object the registry names) or that has not finished
// after kLoadTimeLimitSeconds of the battle clock shows the view without the effect, with one log line
// naming the command: the view never stays hidden for the rest of the battle.
class UnitEffectDirector : public eng::MonoBehaviour {
public:
    // The effect a unit appears with, and the effects of the commands that have one.
    static constexpr std::int32_t kAppearEffectId = 1164;
    static constexpr float kLoadPollSeconds = 0.001f;
    static constexpr float kLoadTimeLimitSeconds = 10.0f;

    UnitEffectDirector();
    ~UnitEffectDirector() override;

    // The appearance: effect 1164 loaded (the view hidden meanwhile); then both renderers fully faded in,
    // the body drawn, the effect played, the view shown and the unit's motion 0.
    eng::Routine AppearRoutine();
    // The command's effect (by the command record's id): 301 effect 1037; 302 effect 1193 for a foe in
    // formation slot 5 whose view this director's is, its shadow turned to transparent white (no such foe:
    // no effect); 338 effect 1164; 341 and 342 effect 1036; any other command ends at once. Then the
    // load-and-show wait (with nothing loading the view shows at once).
    eng::Routine CommandEffectRoutine();
    // Adds the frame time to the fade progress and fades both renderers to it (at most 1), once a frame,
    // until the progress has passed 1.
    eng::Routine FadeInRoutine();
    // Runs one of the director's routines on the main loop. It is not a routine of the view's object: hiding
    // the view deactivates that object, which stops the routines of its components. A routine whose director
    // is gone ends at its next step with a MissingReferenceException.
    eng::Coroutine Run(eng::Routine routine);
    // The director on the view's object, added (bound to the view) when it has none.
    static UnitEffectDirector& Of(BattleUnitView& view);
    // The director of the unit's view, null when the view has none; with a command record, that command's
    // effect routine started on it (the unit's action begins).
    static UnitEffectDirector* StartCommandEffect(const BattleUnit* unit, const MasterRecord* command);
    // The effect of a command record id: 0 for none (302 has one only through its foe).
    static std::int32_t CommandEffectId(std::int32_t commandId);

    // The unit's view, looked up on this object the first time it is asked for (with a log line when it is
    // not set); null when the object has none.
    BattleUnitView* GetView();
    BattleResourceSet& GetEffects() { return effects_; }
    // Whether the last load-and-show wait gave up (the load failed or ran out of time).
    bool LastLoadFailed() const { return lastLoadFailed_; }

    // The command the director plays effects for (int 0 the command id); none for no command.
    const MasterRecord* commandRecord = nullptr;
    float fadeProgress = 0.0f;
    eng::Ref<BattleUnitView> view;

    std::string TypeName() const override { return "UnitEffectDirector"; }

private:
    // Waits for the set's loads; then prepare, the extra effect's play (not after a failure), the view
    // shown and then done.
    eng::Routine LoadAndShow(std::function<void()> prepare, std::function<void()> done);
    void SetFadeLevel(float level);
    void ShowView(bool shown);
    std::string CommandName() const;

    BattleResourceSet effects_;
    bool lastLoadFailed_ = false;
};

}  // namespace game
