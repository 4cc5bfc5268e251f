/*
 * Runs an actor's battle states: a table gives each state key the numbers of its enter, update and
 * exit handlers, and SetupStates turns them into callbacks on a state machine. Initialize builds
 * the machine and enters state 0; after that RequestState and ChangeState switch states and
 * UpdateStateMachine drives the current one. SetStepTarget sets the two positions that
 * MoveToTarget moves the actor between. Sprite flights are a separate list, filled by
 * LaunchFlights and advanced and emptied by TickFlights.
 */
#include "game/battle/core/ActorStateMachineBase.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/core/SpriteFlight.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {
namespace {

// The handlers bound to each state: enter, update, exit (0 = none). The weapon blocks (35 to 58) and the hop
// enters of 65 and 66 are bound by SetupStates; 14 and 15 leave through state 0's enter (handler 1).
struct StateHandlers {
    std::int16_t enter;
    std::int16_t update;
    std::int16_t exit;
};
// The row index is the state key, so a row added or removed in the middle shifts all later states.
// Handler numbers are a numbering of their own: state 85 enters with handler 133 and updates with
// 134.
constexpr std::array<StateHandlers, ActorStateMachineBase::kStateCount> kStates{{
    {1, 0, 0},        // 0
    {2, 0, 0},        // 1
    {3, 4, 5},        // 2
    {6, 7, 8},        // 3
    {9, 10, 0},       // 4
    {11, 12, 0},      // 5
    {13, 14, 15},     // 6
    {16, 17, 18},     // 7
    {19, 20, 0},      // 8
    {21, 22, 0},      // 9
    {25, 0, 0},       // 10
    {23, 24, 0},      // 11
    {26, 0, 0},       // 12
    {27, 0, 0},       // 13
    {28, 29, 1},      // 14
    {30, 29, 1},      // 15
    {31, 33, 0},      // 16
    {32, 0, 0},       // 17
    {34, 0, 0},       // 18
    {35, 36, 37},     // 19
    {41, 42, 43},     // 20
    {38, 39, 40},     // 21
    {44, 45, 46},     // 22
    {47, 0, 0},       // 23
    {48, 49, 0},      // 24
    {50, 51, 0},      // 25
    {52, 0, 0},       // 26
    {53, 54, 0},      // 27
    {57, 58, 59},     // 28
    {60, 61, 0},      // 29
    {62, 63, 0},      // 30
    {64, 65, 66},     // 31
    {67, 68, 69},     // 32
    {70, 71, 72},     // 33
    {73, 74, 75},     // 34
    {0, 0, 0},        // 35: weapon block
    {0, 0, 0},        // 36: weapon block
    {0, 0, 0},        // 37: weapon block
    {0, 0, 0},        // 38: weapon block
    {0, 0, 0},        // 39: weapon block
    {0, 0, 0},        // 40: weapon block
    {0, 0, 0},        // 41: weapon block
    {0, 0, 0},        // 42: weapon block
    {0, 0, 0},        // 43: weapon block
    {0, 0, 0},        // 44: weapon block
    {0, 0, 0},        // 45: weapon block
    {0, 0, 0},        // 46: weapon block
    {0, 0, 0},        // 47: weapon block
    {0, 0, 0},        // 48: weapon block
    {0, 0, 0},        // 49: weapon block
    {0, 0, 0},        // 50: weapon block
    {0, 0, 0},        // 51: weapon block
    {0, 0, 0},        // 52: weapon block
    {0, 0, 0},        // 53: weapon block
    {0, 0, 0},        // 54: weapon block
    {0, 0, 0},        // 55: weapon block
    {0, 0, 0},        // 56: weapon block
    {0, 0, 0},        // 57: weapon block
    {0, 0, 0},        // 58: weapon block
    {55, 56, 0},      // 59
    {79, 80, 0},      // 60
    {81, 82, 83},     // 61
    {84, 85, 86},     // 62
    {87, 88, 89},     // 63
    {90, 91, 0},      // 64
    {0, 92, 93},      // 65 (Hop)
    {0, 92, 93},      // 66 (Hop)
    {94, 95, 96},     // 67
    {97, 98, 0},      // 68
    {99, 100, 0},     // 69
    {101, 102, 0},    // 70
    {103, 104, 0},    // 71
    {105, 106, 107},  // 72
    {76, 77, 78},     // 73
    {108, 109, 110},  // 74
    {111, 0, 0},      // 75
    {112, 113, 0},    // 76
    {114, 115, 0},    // 77
    {116, 117, 0},    // 78
    {118, 0, 0},      // 79
    {119, 120, 121},  // 80
    {122, 123, 124},  // 81
    {125, 126, 127},  // 82
    {128, 129, 130},  // 83
    {131, 132, 0},    // 84
    {133, 134, 0},    // 85
    {135, 136, 0},    // 86
    {137, 138, 0},    // 87
    {139, 140, 0},    // 88
    {141, 142, 0},    // 89
    {143, 144, 0},    // 90
    {145, 146, 0},    // 91
    {147, 148, 0},    // 92
}};

// The registration order of the keys.
std::array<std::int32_t, ActorStateMachineBase::kStateCount> RegistrationOrder() {
    std::array<std::int32_t, ActorStateMachineBase::kStateCount> order{};
    std::size_t n = 0;
    for (std::int32_t key = 0; key <= 9; ++key)
        order[n++] = key;
    order[n++] = 11;
    order[n++] = 10;
    for (std::int32_t key = 12; key <= 19; ++key)
        order[n++] = key;
    order[n++] = 21;
    order[n++] = 20;
    // 10 + 2 + 8 + 2 keys are placed by now, so n is 22 like the first key here, and the loop
    // fills the array exactly, with each key once.
    for (std::int32_t key = 22; key < ActorStateMachineBase::kStateCount; ++key)
        order[n++] = key;
    return order;
}

const MasterRecord* CurrentCommand() {
    const BattleAction* action = BattleManager::Instance().FindCurrentAction();
    return action != nullptr ? action->GetFirstCommand() : nullptr;
}

}  // namespace

const ActorView* FindActorView(const eng::Object* view) {
    if (const auto* direct = dynamic_cast<const ActorView*>(view))
        return direct;
    const auto* object = dynamic_cast<const eng::GameObject*>(view);
    if (object == nullptr)
        return nullptr;
    // The first matching component wins when the game object carries more than one.
    for (const eng::Component* component : object->components())
        if (const auto* found = dynamic_cast<const ActorView*>(component))
            return found;
    return nullptr;
}

ActorStateMachineBase::ActorStateMachineBase() : effectTable(std::make_unique<BattleResourceSet>()) {}

ActorStateMachineBase::~ActorStateMachineBase() = default;

// All pieces fly the same path, each started kFlightSpacing after the one before: three pieces get
// delays of 0, 1 and 2 spacings. The delay starts at 0 on each call, so the pieces of a second
// call do not queue behind the first.
void ActorStateMachineBase::LaunchFlights(const std::vector<FlightPiece>& pieces, const eng::Vector3& start,
                                          const eng::Vector3& end) {
    float delay = 0.0f;
    for (const FlightPiece& piece : pieces) {
        auto flight = std::make_unique<SpriteFlight>(piece.moved, piece.startSprite, piece.arrivalSprite,
                                                     piece.onArrival);
        flight->Start(start, end, delay);
        flight->Play();
        flights_.push_back(std::move(flight));
        delay += kFlightSpacing;
    }
}

void ActorStateMachineBase::TickFlights() {
    // A callback may launch further pieces: tick the flights there are now, by index.
    const std::size_t count = flights_.size();
    // An index stays valid when a callback's LaunchFlights makes the vector grow and reallocate,
    // which an iterator would not. The new pieces get their first tick on the next call.
    for (std::size_t i = 0; i < count; ++i)
        flights_[i]->Tick(flightSpeedFactor);
    std::erase_if(flights_, [](const std::unique_ptr<SpriteFlight>& flight) {
        if (flight->IsPlaying())
            return false;
        flight->Release(false);
        return true;
    });
}

StateMachine<std::int32_t>& ActorStateMachineBase::Machine(const char* operation) const {
    if (stateMachine_ == nullptr)
        throw eng::NullReferenceException(std::string("ActorStateMachineBase::") + operation +
                                          ": the actor has no state machine (Initialize first)");
    return *stateMachine_;
}

void ActorStateMachineBase::RunStateTarget() {
    // Taken out of the slot first: the step clears or refills it, and must outlive that while it runs.
    const std::shared_ptr<void> step = std::exchange(targetObject, nullptr);
    // The slot is type-erased and the cast is not checked, so whoever fills it must store a
    // std::function that takes and returns nothing.
    if (step != nullptr)
        (*std::static_pointer_cast<std::function<void()>>(step))();
}

void ActorStateMachineBase::Initialize() {
    pendingValue = 0;
    if (stateMachine_ == nullptr)
        SetupStates();
}

void ActorStateMachineBase::SetupStates() {
    // The machine is stored in the member before any state is added, because AddWeaponBlock
    // registers through it.
    stateMachine_ = std::make_unique<StateMachine<std::int32_t>>();
    for (std::int32_t key : RegistrationOrder()) {
        // Keys 35 to 58 form six blocks of four, and the first key of a block registers all four.
        // Key 39 gives remainder 0 and adds 39 to 42; keys 40, 41 and 42 give 1, 2 and 3 and are
        // passed over.
        if (key >= 35 && key <= 58) {
            if ((key - 35) % 4 == 0)
                AddWeaponBlock(key);
            continue;
        }
        const StateHandlers& handlers = kStates[static_cast<std::size_t>(key)];
        // Handler 0 becomes a null callback. The other callbacks capture this, so the object must
        // stay at its address as long as the machine exists.
        auto bind = [this](std::int32_t handler) -> StateMachine<std::int32_t>::Callback {
            if (handler == 0)
                return nullptr;
            return [this, handler] { RunHandler(handler); };
        };
        StateMachine<std::int32_t>::Callback enter = bind(handlers.enter);
        if (key == 65 || key == 66) {
            const std::int32_t count = key == 65 ? 2 : 1;
            enter = [this, count] { Hop(count); };
        }
        stateMachine_->AddState(key, std::move(enter), bind(handlers.update), bind(handlers.exit));
    }
    stateMachine_->ChangeState(0);
}

void ActorStateMachineBase::AddWeaponBlock(std::int32_t firstKey) {
    using Hand = void (ActorStateMachineBase::*)(bool);
    struct Block {
        std::int32_t key;
        Hand instant;
        Hand begin;
        Hand update;
    };
    static constexpr Block kBlocks[] = {
        {35, &ActorStateMachineBase::AttackInstant35, &ActorStateMachineBase::AttackBegin35,
         &ActorStateMachineBase::AttackUpdate35},
        {39, &ActorStateMachineBase::AttackInstant39, &ActorStateMachineBase::AttackBegin39,
         &ActorStateMachineBase::AttackUpdate39},
        {43, &ActorStateMachineBase::AttackInstant43, &ActorStateMachineBase::AttackBegin43,
         &ActorStateMachineBase::AttackUpdate43},
        {47, &ActorStateMachineBase::AttackInstant47, &ActorStateMachineBase::AttackBegin47,
         &ActorStateMachineBase::AttackUpdate47},
        {51, &ActorStateMachineBase::AttackInstant51, &ActorStateMachineBase::AttackBegin51,
         &ActorStateMachineBase::AttackUpdate51},
        {55, &ActorStateMachineBase::AttackInstant55, &ActorStateMachineBase::AttackBegin55,
         &ActorStateMachineBase::AttackUpdate55},
    };
    // firstKey must be one of the six keys in kBlocks, because the search result is used directly;
    // SetupStates passes just 35, 39, 43, 47, 51 and 55.
    const Block& block = *std::find_if(std::begin(kBlocks), std::end(kBlocks),
                                       [firstKey](const Block& b) { return b.key == firstKey; });
    auto call = [this](Hand hand, bool firstHand) -> StateMachine<std::int32_t>::Callback {
        return [this, hand, firstHand] { (this->*hand)(firstHand); };
    };
    // For block 39 this makes 39 and 40 enter-only states, and 41 and 42 states with an enter and
    // an update; in each pair the lower key is the first hand. None gets an exit.
    stateMachine_->AddState(firstKey, call(block.instant, true));
    stateMachine_->AddState(firstKey + 1, call(block.instant, false));
    stateMachine_->AddState(firstKey + 2, call(block.begin, true), call(block.update, true));
    stateMachine_->AddState(firstKey + 3, call(block.begin, false), call(block.update, false));
}

// Asking for the state that is already current does nothing, so its enter step is not run again.
void ActorStateMachineBase::ChangeState(std::int32_t key) {
    StateMachine<std::int32_t>& machine = Machine("ChangeState");
    if (machine.HasCurrentState() && machine.CurrentKey() == key)
        return;
    machine.ChangeState(key);
}

void ActorStateMachineBase::UpdateStateMachine() {
    Machine("UpdateStateMachine").Update();
}

std::int32_t ActorStateMachineBase::GetCurrentState() const {
    return Machine("GetCurrentState").CurrentKey();
}

std::int32_t ActorStateMachineBase::GetPreviousState() const {
    return Machine("GetPreviousState").PreviousKey();
}

// Builds the machine on demand, which already enters state 0. On a new actor a first request for 0
// therefore returns uncounted, while a request for 5 enters 0, then 5, and counts one change.
void ActorStateMachineBase::RequestState(std::int32_t key) {
    if (stateMachine_ == nullptr)
        Initialize();
    if (stateMachine_->CurrentKey() == key)
        return;
    ChangeState(key);
    ++changeCount_;
}

// Acts on number 133 alone, the enter handler of state 85; other numbers do nothing here.
void ActorStateMachineBase::RunHandler(std::int32_t handler) {
    if (handler == 133)
        StartState85Routine();
}

void ActorStateMachineBase::SetStepTarget(ActorView& view) {
    const float half = BattleUtility::GetScreenPointOfCamera3();
    // With half 4 and a body width of 2, x is 6 + 1 = 7. It becomes the target's local x itself,
    // not an offset from the start.
    float x = 1.5f * half + 0.5f * view.GetBodyWidth();
    startPosition = view.GetActorLocalPosition();
    float y = startPosition.y;
    if (const MasterRecord* command = CurrentCommand()) {
        const std::int32_t id = command->GetInt(0);
        if (std::find(std::begin(kRisingStepCommands), std::end(kRisingStepCommands), id) !=
            std::end(kRisingStepCommands))
            y += x;
    }
    // Negated only after y took its share, so in that example an enemy view goes to -7 and still
    // rises by 7 for a rising command.
    if (view.IsEnemyView())
        x = -x;
    targetPosition = eng::Vector3(x, y, startPosition.z);
    ResetTimer();
}

void ActorStateMachineBase::MoveToTarget(ActorView& view, float speed) {
    timer += eng::Time::deltaTime() * speed;
    // A duration of 0 or less gives t = 1 and so arrives on the first call. With duration 0.5,
    // speed 2 and frames of 0.1 s, the timer grows by 0.2 and t runs 0.4, 0.8, 1.2.
    const float t = duration > 0.0f ? timer / duration : 1.0f;
    view.SetActorLocalPosition(eng::Vector3::Lerp(startPosition, targetPosition, t));
    // Sets the exact target, so no overshoot stays. Further calls repeat this and request the idle
    // motion again.
    if (t >= 1.0f) {
        view.SetActorLocalPosition(targetPosition);
        view.RequestIdleMotion();
    }
}

void ActorStateMachineBase::MoveToTargetAfterDelay(ActorView& view, float speed) {
    // The wait uses plain frame time, so speed does not shorten it, and the frame that completes
    // it does not move yet. From 0 with frames of 0.4 s the timer reads 0.4, 0.8, 1.2 and the
    // fourth call moves.
    if (delayTimer < 1.0f) {
        delayTimer += eng::Time::deltaTime();
        return;
    }
    MoveToTarget(view, speed);
}

// Either hold flag makes the answer false, whatever the point is.
bool ActorStateMachineBase::IsAwayFrom(const eng::Vector3& point) const {
    if (holdA || holdB)
        return false;
    return point != referencePosition;
}

bool ActorStateMachineBase::IsMirroredActor(const eng::Renderer* renderer) {
    BattleManager& manager = BattleManager::Instance();
    const BattleAction* action = manager.FindCurrentAction();
    if (action == nullptr || action->actor == nullptr || !action->actor->IsPartyUnit())
        return false;
    const ActorView* view = FindActorView(action->actor->GetView().get());
    // Only the body renderer of the acting party unit qualifies; another renderer of the same
    // actor gives false.
    if (view == nullptr || view->GetBodyRenderer() != renderer)
        return false;
    // Formation kind 2 is enough by itself, even when the action is not mirrored.
    return BattleResourceSet::IsMirrored(*action) || manager.GetFormationKind() == 2;
}

}  // namespace game
