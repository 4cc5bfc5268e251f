/*
 * Runs a three-reel game as a numbered state machine. Open enters state 1 and Update ticks the
 * current state; decide or a tap runs stopAction_, which calls StopReel to store the symbol and
 * move to the next state. The stored symbols steer how the later reels stop and go into the final
 * Combine. Initialize has to come before Open, since ChangeState and Update do nothing without
 * states_.
 */
#include "game/menu/lists/SlotReelScreen.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/hooks/ReelRules.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/lists/SlotReel.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"

namespace game::lists {

namespace {

constexpr std::int32_t kSlotIdle = 0;
constexpr std::int32_t kSlotAllStopped = 4;
constexpr std::int32_t kSlotDone = 5;

const ReelRules& SlotRules() {
    return ServiceHub::Instance().GetSideHook<ReelRules>();
}

}  // namespace

void SlotReelScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

bool SlotReelScreen::Pressed(const InputAction& action) {
    return InputManager::HasInstance() &&
           InputManager::Instance()->IsInput(action, InputManager::kAllDevices);
}

SlotReel& SlotReelScreen::ReelOf(std::int32_t reel) const {
    // Any number other than 1 or 2 selects reel 3.
    const eng::Ref<SlotReel>& ref = reel == 1 ? reel1 : reel == 2 ? reel2 : reel3;
    if (!ref)
        throw eng::NullReferenceException("SlotReelScreen: reel " + std::to_string(reel) + " is missing");
    return *ref;
}

void SlotReelScreen::Initialize() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kSlotIdle, [this] {
        stopAction_ = nullptr;
        gameObject()->SetActive(false);
    });
    // The third function clears the reel's tap as its state is left, so tapping a stopped reel
    // does nothing.
    for (std::int32_t reel = 1; reel <= 3; ++reel)
        states_->AddState(
            reel, [this, reel] { EnterTurning(reel); }, [this, reel] { UpdateTurning(reel); },
            [this, reel] { SetTapAction(reel, nullptr); });
    states_->AddState(kSlotAllStopped, nullptr, [this] { UpdateStopped(); });
    states_->AddState(kSlotDone, [this] { stopAction_ = nullptr; });
    // The states are rebuilt on each Initialize but the listeners are added once; a second one
    // would run the tap action twice.
    if (!tapsBound_) {
        // Each reel's tap runs whatever action the screen gives that reel now (none but the current one's).
        for (std::size_t i = 0; i < reelTaps.size(); ++i)
            if (eng::Button* tap = reelTaps[i].get())
                tap->onClick.AddListener([this, i] {
                    if (tapActions_[i])
                        tapActions_[i]();
                });
        tapsBound_ = true;
    }
    const ReelRules& rules = SlotRules();
    if (reel1)
        reel1->SetSymbols(rules.GetReel1Symbols());
    if (reel2)
        reel2->SetSymbols(rules.GetReel2Symbols());
    if (reel3)
        reel3->SetSymbols(rules.GetReel3Symbols());
    ChangeState(kSlotIdle);
}

void SlotReelScreen::Open(std::function<void(const Outcome&)> result, std::function<void()> cancel) {
    gameObject()->SetActive(true);
    onResult_ = std::move(result);
    onCancel_ = std::move(cancel);
    ChangeState(1);
}

void SlotReelScreen::ChangeState(std::int32_t state) {
    if (states_ != nullptr)
        states_->ChangeState(state);
}

void SlotReelScreen::Update() {
    if (states_ != nullptr)
        states_->Update();
}

void SlotReelScreen::JumpTo(std::int32_t phase) {
    // Phase 3 gives state 4, while -1 or 4 gives state 5; the idle state cannot be reached from
    // here.
    ChangeState(phase >= 0 && phase <= 3 ? phase + 1 : kSlotDone);
}

bool SlotReelScreen::CanCancel() const {
    const std::int32_t state = CurrentState();
    // States 0 and 1 pass, 2 to 5 do not.
    return state < 2 || state > kSlotDone;
}

void SlotReelScreen::StoreSymbol(std::int32_t value) {
    switch (CurrentState()) {
        case 1:
            symbol1_ = value;
            break;
        case 2:
            symbol2_ = value;
            break;
        case 3:
            symbol3_ = value;
            break;
        default:
            break;
    }
}

void SlotReelScreen::CheckCancel() {
    if (!Pressed(InputAction::Cancel) || !CanCancel())
        return;
    if (onCancel_)
        onCancel_();
    // Plays even when no cancel callback was given.
    PlaySe(kCancelSound);
}

void SlotReelScreen::SetTapAction(std::int32_t reel, std::function<void()> action) {
    // Reels count from 1, the array from 0.
    tapActions_[static_cast<std::size_t>(reel - 1)] = std::move(action);
}

void SlotReelScreen::EnterTurning(std::int32_t reel) {
    // Only state 1 lays the rows out afresh; entering state 2 or 3 through JumpTo keeps them where
    // they stand.
    if (reel == 1)
        for (const eng::Ref<SlotReel>* each : {&reel1, &reel2, &reel3})
            if (*each)
                (*each)->Reset();
    // The tap goes through stopAction_, the same function that decide runs, so both inputs stop a
    // reel in the same way.
    SetTapAction(reel, [this] {
        if (stopAction_)
            stopAction_();
    });
    stopAction_ = [this, reel] { StopReel(reel); };
}

void SlotReelScreen::UpdateTurning(std::int32_t reel) {
    std::int32_t index = 1;
    for (const eng::Ref<SlotReel>* each : {&reel1, &reel2, &reel3}) {
        if (*each) {
            // In state 2, reel 1 settles while reels 2 and 3 keep spinning.
            if (index < reel)
                (*each)->Settle();
            else
                (*each)->Spin();
        }
        ++index;
    }
    CheckCancel();
    if (Pressed(InputAction::Decide) && stopAction_)
        stopAction_();
}

void SlotReelScreen::StopReel(std::int32_t reel) {
    const ReelRules& rules = SlotRules();
    if (reel == 1) {
        // Reel 1 has nothing to line up with, so it asks for no match.
        StoreSymbol(ReelOf(1).Stop(false, 0, true));
    } else if (reel == 2) {
        const bool match = rules.ForceReel2(symbol1_);
        StoreSymbol(ReelOf(2).Stop(match, symbol1_, true));
    } else {
        // Reel 3 is compared with reel 2's symbol, not reel 1's. The last argument is false here
        // only: when no match is forced, the reel may not simply accept that symbol.
        const bool match = rules.ForceReel3(symbol1_, symbol2_);
        StoreSymbol(ReelOf(3).Stop(match, symbol2_, false));
    }
    // Must follow StoreSymbol, which picks its field by the current state; changed first, reel 1's
    // symbol could land in symbol2_.
    ChangeState(reel + 1);
    PlaySe(kStopSound);
}

void SlotReelScreen::UpdateStopped() {
    for (const eng::Ref<SlotReel>* each : {&reel1, &reel2, &reel3})
        if (*each)
            (*each)->Settle();
    // Decide is not held back until the reels have come to rest; the outcome depends on the stored
    // symbols alone.
    if (!Pressed(InputAction::Decide))
        return;
    // An owner without a result callback gets nothing; the play still ends (a null outcome is "no prize").
    if (onResult_)
        onResult_(Outcome{SlotRules().Combine(symbol1_, symbol2_, symbol3_)});
    // Comes after the callback, so a state change made inside the callback is followed by this
    // one.
    ChangeState(kSlotDone);
}

}  // namespace game::lists
