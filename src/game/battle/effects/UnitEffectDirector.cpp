/*
 * Loads an extra effect for a unit's view and plays it once ready, keeping the view hidden while
 * it waits. AppearRoutine and CommandEffectRoutine choose an effect, start its load in effects_
 * and yield LoadAndShow, which polls until the load is done, has failed or has run out of time,
 * and then shows the view again. Playing goes through the callback set in the constructor, which
 * sends the effect to the battle's launcher. Of adds a director where there is none, while
 * StartCommandEffect only uses one that is already there.
 */
#include "game/battle/effects/UnitEffectDirector.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

// This command is handled in CommandEffectRoutine and not in CommandEffectId, because its effect
// depends on the slot of the foe.
constexpr std::int32_t kDirectorSlotCommand = 302;
constexpr std::int32_t kDirectorSlotEffect = 1193;
constexpr std::int32_t kDirectorEffectSlot = 5;

// The director's plays: a loaded effect goes to the battle's effect launcher at the director's view. An
// effect whose object did not load, or a battle without a launcher, shows nothing.
void PlayAtTheView(BattleUnitView* view, const BattleResourceSet::Effect& effect) {
    BattleEffectLauncher* launcher = BattleManager::Instance().GetEffectLauncher();
    eng::GameObject* object = effect.Object();
    if (launcher == nullptr || view == nullptr || object == nullptr)
        return;
    const BattleEffectLauncher::EffectData data{effect.record, eng::Ref<eng::GameObject>(object)};
    // The setup has to come first: Play is not told what to play or where.
    launcher->SetupAt(view, &data);
    launcher->Play();
}

}  // namespace

UnitEffectDirector::UnitEffectDirector() {
    // The view is asked for at each play and not captured here, since it is not set until after
    // construction.
    effects_.player = [this](const BattleAction*, const BattleResourceSet::Effect& effect, bool) {
        PlayAtTheView(GetView(), effect);
    };
}

UnitEffectDirector::~UnitEffectDirector() = default;

eng::Coroutine UnitEffectDirector::Run(eng::Routine routine) {
    return eng::Engine::Current().coroutines().Start(nullptr, std::move(routine).Share());
}

// Only a newly added director gets its view here; one that is already on the object keeps what it
// has, and GetView fills in a missing view later.
UnitEffectDirector& UnitEffectDirector::Of(BattleUnitView& view) {
    eng::GameObject* object = view.gameObject();
    UnitEffectDirector* director = object->GetComponent<UnitEffectDirector>();
    if (director == nullptr) {
        director = object->AddComponent<UnitEffectDirector>();
        director->view = eng::Ref<BattleUnitView>(&view);
    }
    return *director;
}

UnitEffectDirector* UnitEffectDirector::StartCommandEffect(const BattleUnit* unit,
                                                           const MasterRecord* command) {
    // A unit may hold its view as the game object itself or as a component on it, so both casts
    // are tried.
    auto* object = unit == nullptr ? nullptr : dynamic_cast<eng::GameObject*>(unit->GetView().get());
    if (object == nullptr)
        if (auto* component =
                unit == nullptr ? nullptr : dynamic_cast<eng::Component*>(unit->GetView().get()))
            object = component->gameObject();
    UnitEffectDirector* director = object == nullptr ? nullptr : object->GetComponent<UnitEffectDirector>();
    // Without a command the director is still returned, but nothing starts; without a director the
    // result is null.
    if (director == nullptr || command == nullptr)
        return director;
    // Set before the start, because the routine reads the command's id from it. It is kept even
    // when an inactive object stops the routine from starting.
    director->commandRecord = command;
    if (object->activeInHierarchy())
        director->Run(director->CommandEffectRoutine());
    return director;
}

// The result 0 means that no effect is mapped, and the routine then ends without touching the
// view. 341 and 342 share one effect.
std::int32_t UnitEffectDirector::CommandEffectId(std::int32_t commandId) {
    switch (commandId) {
        case 301:
            return 1037;
        case 338:
            return kAppearEffectId;
        case 341:
        case 342:
            return 1036;
        default:
            return 0;
    }
}

BattleUnitView* UnitEffectDirector::GetView() {
    // A view found here is kept for later calls. If the object has none, the result is null, and
    // the next call searches and logs again.
    if (!view) {
        eng::GameObject* object = gameObject();
        view = eng::Ref<BattleUnitView>(object == nullptr ? nullptr : object->GetComponent<BattleUnitView>());
        Log::Instance().Write(LogLevel::General, "UnitEffectDirector: no view set; took the view of '" +
                                                     (object == nullptr ? std::string() : object->name()) +
                                                     "'" + (view ? "" : " (it has none)"));
    }
    return view.get();
}

std::string UnitEffectDirector::CommandName() const {
    return commandRecord == nullptr ? std::string("no command")
                                    : "command " + std::to_string(commandRecord->GetId());
}

// Body and shadow get the same level and either may be missing, but the view itself must exist.
void UnitEffectDirector::SetFadeLevel(float level) {
    BattleUnitView* unitView = GetView();
    for (BattleSpriteRenderer* renderer : {unitView->body.get(), unitView->shadow.get()})
        if (renderer != nullptr)
            renderer->SetFloat(BattleSpriteRenderer::kFadeLevelProperty, level);
}

// This switches the whole object, and with it a director that Of put there, so the loading routine
// must be able to go on while the object is inactive or the view would never come back.
void UnitEffectDirector::ShowView(bool shown) {
    if (eng::GameObject* object = GetView()->gameObject())
        object->SetActive(shown);
}

namespace {

// The director can be destroyed while its routine waits. The loops call this at the top of each
// pass, before they touch a member, and the throw ends the routine.
void RequireDirector(const eng::Ref<UnitEffectDirector>& self) {
    if (!self)
        throw eng::MissingReferenceException("UnitEffectDirector: the director of a running routine is gone");
}

}  // namespace

// prepare runs before the effect plays and before the view is shown; done runs after both. Both
// are called after a failure too, so a unit whose effect cannot load still appears.
eng::Routine UnitEffectDirector::LoadAndShow(std::function<void()> prepare, std::function<void()> done) {
    const eng::Ref<UnitEffectDirector> self(this);
    const float started = eng::Time::time();
    lastLoadFailed_ = false;
    for (;;) {
        RequireDirector(self);
        bool loaded = false;
        std::string failure;
        // An exception from the load becomes a failure text, so it is logged and the view is still
        // shown.
        try {
            loaded = effects_.AllLoaded();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        const BattleResourceSet::Effect* effect = effects_.GetExtraEffect();
        // A load can report itself finished while a named effect has no object; that counts as a
        // failure as well.
        if (loaded && effect != nullptr && effect->named && effect->Object() == nullptr)
            failure = "its object did not load";
        // Only an unfinished load can time out: one found complete at a late poll is still played.
        if (failure.empty() && !loaded && eng::Time::time() - started >= kLoadTimeLimitSeconds)
            failure = "its load did not finish in " +
                      std::to_string(static_cast<int>(kLoadTimeLimitSeconds)) + " s";
        if (loaded || !failure.empty()) {
            if (!failure.empty()) {
                lastLoadFailed_ = true;
                Log::Instance().Write(LogLevel::General,
                                      "UnitEffectDirector: the effect " +
                                          std::to_string(effect == nullptr ? 0 : effect->id) + " of " +
                                          CommandName() + " is not shown: " + failure);
                // Cleared after the log entry, which still reads the id through effect.
                effects_.ClearExtraEffect();
            }
            if (prepare)
                prepare();
            if (!lastLoadFailed_)
                effects_.PlayExtraEffect();
            ShowView(true);
            if (done)
                done();
            co_return;
        }
        // Reached only while the load is pending, so an effect that is ready at the first pass
        // never hides the view. It is repeated at each poll, which hides the view again if
        // something else has shown it.
        ShowView(false);
        co_yield eng::WaitForSeconds{kLoadPollSeconds};
    }
}

eng::Routine UnitEffectDirector::AppearRoutine() {
    effects_.StartLoad(GetView(), kAppearEffectId);
    // Both lambdas use this directly; LoadAndShow calls them in a pass that has already checked
    // the director.
    co_yield LoadAndShow(
        [this] {
            // Level 1 is where FadeInRoutine ends, so the unit comes out fully faded in.
            SetFadeLevel(1.0f);
            if (BattleSpriteRenderer* body = GetView()->body.get())
                body->set_enabled(true);
        },
        [this] {
            if (UnitMotionController* motion = GetView()->motion)
                motion->SetMotion(0);
        });
}

eng::Routine UnitEffectDirector::CommandEffectRoutine() {
    const std::int32_t commandId = commandRecord == nullptr ? 0 : commandRecord->GetId();
    BattleUnitView* unitView = GetView();
    if (commandId == kDirectorSlotCommand) {
        // The foe this director's view belongs to decides: in slot 5 it shows its effect.
        const std::vector<BattleUnit*> enemies = BattleManager::Instance().GetEnemyUnits();
        const auto own = std::find_if(enemies.begin(), enemies.end(), [unitView](const BattleUnit* unit) {
            // Covers both forms in which a unit may hold its view; the null test has to precede
            // the gameObject() call.
            return unit != nullptr && unitView != nullptr &&
                   (unit->GetView().get() == unitView || unit->GetView().get() == unitView->gameObject());
        });
        if (own != enemies.end() && (*own)->GetSlotIndex() == kDirectorEffectSlot) {
            effects_.StartLoad(unitView, kDirectorSlotEffect);
            if (BattleSpriteRenderer* shadow = unitView->shadow.get())
                shadow->SetColor(BattleSpriteRenderer::kBodyColorProperty,
                                 eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
        } else {
            // Drops an effect left from an earlier command, so that LoadAndShow does not play it
            // for this one.
            effects_.ClearExtraEffect();
        }
    } else if (const std::int32_t effectId = CommandEffectId(commandId); effectId != 0) {
        effects_.StartLoad(unitView, effectId);
    } else {
        co_return;
    }
    co_yield LoadAndShow(nullptr, nullptr);
}

// fadeProgress is not reset here, so its value at the start sets the length: from 0 the fade takes
// about a second, from 0.5 about half of one.
eng::Routine UnitEffectDirector::FadeInRoutine() {
    const eng::Ref<UnitEffectDirector> self(this);
    for (;;) {
        RequireDirector(self);
        const float frame = eng::Time::deltaTime();
        fadeProgress += frame;
        // The last step usually overshoots: 0.98 plus a frame of 0.05 makes 1.03, which is written
        // as 1 and ends the routine.
        SetFadeLevel(std::min(1.0f, fadeProgress));
        if (fadeProgress > 1.0f)
            co_return;
        co_yield eng::WaitForSeconds{frame};
    }
}

}  // namespace game
