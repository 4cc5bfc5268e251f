/*
 * Runs the three-reel game as a state machine: a click on the active reel stops it, stores its
 * symbol and enters the next state, whose update settles the stopped reels and spins the rest. The
 * rules supply the symbol lists, decide whether reels 2 and 3 are forced to match, and combine the
 * three symbols once Confirm is called. UpdateFrame has to be called every frame for the reels to
 * move.
 */
#include "game/battle/windows/ReelWindow.h"

#include "engine/core/GameObject.h"
#include "game/battle/windows/ReelList.h"
#include "game/data/hooks/ReelRules.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

const ReelRules& Rules() {
    return ServiceHub::Instance().GetSideHook<ReelRules>();
}

}  // namespace

void ReelWindow::Init() {
    BuildStates();
    const ReelRules& rules = Rules();
    if (reel1)
        reel1->SetSymbols(rules.GetReel1Symbols());
    if (reel2)
        reel2->SetSymbols(rules.GetReel2Symbols());
    if (reel3)
        reel3->SetSymbols(rules.GetReel3Symbols());
    // The cursor is made once, so a repeated Init keeps the existing one.
    if (root && !cursor_)
        cursor_ = MenuCursor::Create(root.get(), false);
    ChangeState(kHidden);
}

void ReelWindow::BuildStates() {
    if (statesBuilt_)
        return;
    statesBuilt_ = true;
    states_.AddState(kHidden, [this] { gameObject()->SetActive(false); });
    states_.AddState(
        1,
        [this] {
            if (cursor_)
                cursor_->gameObject()->SetActive(true);
            // Reset also clears each reel's glide time, which lets a reel settle again after a
            // restart.
            for (ReelList* reel : {reel1.get(), reel2.get(), reel3.get()})
                if (reel != nullptr)
                    reel->Reset();
            if (reel1)
                reel1->clickCallback = [this] { StopReel1(); };
            Activate(1);
        },
        [this] {
            for (ReelList* reel : {reel1.get(), reel2.get(), reel3.get()})
                if (reel != nullptr)
                    reel->Spin();
        });
    states_.AddState(
        2,
        [this] {
            if (reel2)
                reel2->clickCallback = [this] { StopReel2(); };
            // Reel 1 loses its input here, so its button cannot stop it a second time.
            Activate(2);
        },
        [this] {
            if (reel1)
                reel1->Settle();
            for (ReelList* reel : {reel2.get(), reel3.get()})
                if (reel != nullptr)
                    reel->Spin();
        });
    states_.AddState(
        3,
        [this] {
            if (reel3)
                reel3->clickCallback = [this] { StopReel3(); };
            Activate(3);
        },
        [this] {
            for (ReelList* reel : {reel1.get(), reel2.get()})
                if (reel != nullptr)
                    reel->Settle();
            if (reel3)
                reel3->Spin();
        });
    states_.AddState(
        kAllStopped,
        [this] {
            // No reel takes input now; the update below keeps gliding all three to rest.
            Activate(0);
            if (cursor_)
                cursor_->gameObject()->SetActive(false);
        },
        [this] {
            for (ReelList* reel : {reel1.get(), reel2.get(), reel3.get()})
                if (reel != nullptr)
                    reel->Settle();
        });
    states_.AddState(kDone);
}

// Builds the states on demand, so a change made before Init still finds them.
void ReelWindow::ChangeState(std::int32_t state) {
    if (!statesBuilt_)
        BuildStates();
    states_.ChangeState(state);
}

void ReelWindow::Activate(std::int32_t reel) {
    ReelList* reels[] = {reel1.get(), reel2.get(), reel3.get()};
    eng::GameObject* anchors[] = {reel1Anchor.get(), reel2Anchor.get(), reel3Anchor.get()};
    for (std::int32_t i = 0; i < 3; ++i) {
        if (reels[i] == nullptr)
            continue;
        reels[i]->SetInteractable(i + 1 == reel);
        reels[i]->SetHighlighted(i + 1 == reel);
    }
    // With 0 the cursor stays where it was, and the test keeps the index from becoming -1.
    if (cursor_ && reel >= 1 && anchors[reel - 1] != nullptr)
        cursor_->Follow(anchors[reel - 1]);
}

void ReelWindow::Open(std::function<void()> onFirstStop, std::function<void(const RecordList&)> onResult) {
    // Entering the hidden state switched the object off, so it is switched on before the first
    // reel starts.
    gameObject()->SetActive(true);
    startCallback_ = std::move(onFirstStop);
    resultCallback_ = std::move(onResult);
    ChangeState(1);
}

// Keeps the callbacks given to Open and does not switch the object on, so a hidden window needs
// Open.
void ReelWindow::Restart() {
    ChangeState(1);
}

void ReelWindow::UpdateFrame() {
    states_.Update();
}

void ReelWindow::Hide() {
    ChangeState(kHidden);
}

bool ReelWindow::IsIdle() const {
    const std::int32_t state = states_.CurrentKey();
    // States 0 and 1 count as idle; 5 does not, so a decided window is busy until it is hidden or
    // restarted.
    return state < 2 || state > kDone;
}

// The current state picks the field, so the stop methods store the symbol before they change
// state; outside 1 to 3 the value is dropped.
void ReelWindow::StoreSymbol(std::int32_t value) {
    switch (states_.CurrentKey()) {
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

void ReelWindow::StopReel1() {
    if (std::function<void()> start = startCallback_)
        start();
    // Without force and with matches allowed, the 0 passed as the symbol has no effect.
    StoreSymbol(reel1 ? reel1->Stop(false, 0, true) : 0);
    ChangeState(2);
    Play(CommonSe::Confirm);
}

void ReelWindow::StopReel2() {
    const bool force = Rules().ForceReel2(symbol1_);
    // A forced stop looks for reel 1's symbol among the next items; otherwise the nearest one is
    // taken.
    StoreSymbol(reel2 ? reel2->Stop(force, symbol1_, true) : 0);
    ChangeState(3);
    Play(CommonSe::Confirm);
}

void ReelWindow::StopReel3() {
    const bool force = Rules().ForceReel3(symbol1_, symbol2_);
    // Aims at reel 2's symbol when forced; when not, a stop landing on that symbol moves on by one
    // item.
    StoreSymbol(reel3 ? reel3->Stop(force, symbol2_, false) : 0);
    ChangeState(kAllStopped);
    Play(CommonSe::Confirm);
}

void ReelWindow::Confirm() {
    // State 4 begins with the third stop, so a decision is accepted while the reels are still
    // gliding.
    if (!states_.HasCurrentState() || states_.CurrentKey() != kAllStopped)
        return;
    const RecordList result{Rules().Combine(symbol1_, symbol2_, symbol3_)};
    std::function<void(const RecordList&)> callback = resultCallback_;
    ChangeState(kDone);
    Play(CommonSe::Confirm);
    // Called last, so a callback that hides or restarts the window does not have its state
    // overwritten by the change to done.
    if (callback)
        callback(result);
}

void ReelWindow::Play(std::int32_t id) const {
    if (playSe) {
        playSe(id);
        return;
    }
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
