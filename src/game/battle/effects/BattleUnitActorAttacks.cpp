// BattleUnitActor's timed weapon attacks: the begin and update handlers of the six weapon blocks.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteBounds.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/BattleUnitActor.h"
#include "game/battle/effects/StrikeEffect.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

// The waits of the end steps and of the in-place strikes, in seconds.
constexpr float kReturnWait = 0.2f;
constexpr float kReturnLength = 0.5f;
constexpr float kInPlaceWait = 0.2f;
constexpr float kAttackEndCycle = 0.1f;
// Block 39's wait after the strike, and a special weapon's (its effect slots run meanwhile).
constexpr float kSwingWait = 0.5f;
constexpr float kSpecialSwingWait = 0.6f;
// A weapon whose record's column 3 holds this value swings in block 39 without the grip pose change.
constexpr int kSpecialWeaponColumn = 3;
constexpr std::int32_t kSpecialWeaponValue = 11;
// The flicker's pose switch, the spin's turn step and the slashes' spread and drop.
constexpr float kFlickerStep = 0.05f;
constexpr float kSpinStep = 0.05f;
// SpawnSlashEffects makes this many slashes and UpdateSlashEffects indexes the list up to it, so
// both must go by the same count.
constexpr int kSlashCount = 3;
constexpr float kSlashDelay = 0.1f;
constexpr float kSlashRate = 3.0f;
// A share of the size to either side: a target 40 wide scatters its slashes from -10 to 10 around
// the middle.
constexpr float kSlashSpread = 0.25f;
constexpr float kSlashDrop = 5.0f;
// A thrown weapon flies a hundred pixels a second, or a second each way for attack kind 5.
constexpr float kThrowSpeed = 100.0f;
constexpr std::int32_t kRangedAnimation = 49;
constexpr std::int32_t kLongThrowKind = 5;

// Only the action's first target counts. The result is also null when that target's view is not a
// BattleUnitView; the slashes and the throw then work from the hand alone.
const BattleUnitView* StrikeTargetView() {
    const BattleAction* action = BattleManager::Instance().FindCurrentAction();
    if (action == nullptr || action->targets.empty() || action->targets.front() == nullptr)
        return nullptr;
    return dynamic_cast<const BattleUnitView*>(FindActorView(action->targets.front()->GetView().get()));
}

eng::Bounds TargetSpriteBounds(const BattleUnitView& target) {
    return target.body != nullptr ? target.body->GetSpriteBounds() : eng::Bounds();
}

// The hand's sprite size in world units (0 without a sprite).
eng::Vector3 HandSpriteSize(const BattleWeaponSprite& hand) {
    if (hand.renderer == nullptr || hand.renderer->sprite() == nullptr)
        return {};
    const eng::Vector3 scale = hand.renderer->transform()->lossyScale();
    const eng::Vector3 size = eng::SpriteBounds(*hand.renderer->sprite()).size;
    // A mirrored parent gives a negative lossy scale; the absolute value keeps the size positive,
    // which the spread and the throw's gap rely on.
    return {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), 0.0f};
}

}  // namespace

// Only a PartyUnitView has hands, so a caller must accept null. The blocks then still run their
// animations and waits, with no weapon to show.
BattleWeaponSprite* BattleUnitActor::AttackHand(bool firstHand) {
    auto* party = dynamic_cast<PartyUnitView*>(&GetView());
    if (party == nullptr)
        return nullptr;
    return firstHand ? party->firstHand.get() : party->secondHand.get();
}

// The frame is chosen before the object is activated, so the hand is already in its new pose when
// it turns visible.
void BattleUnitActor::ShowHandPose(BattleWeaponSprite* hand, bool secondPose, const eng::Vector3& base) {
    if (hand == nullptr)
        return;
    if (secondPose)
        hand->ShowSecondFrame(base);
    else
        hand->ShowFirstFrame(base);
    hand->gameObject()->SetActive(true);
}

// Mirroring swaps the hands on screen, so it swaps the animations too: the first hand gets 9
// unmirrored and 6 mirrored, the second hand 6 unmirrored and 9 mirrored.
std::int32_t BattleUnitActor::RaiseAnimation(bool firstHand) {
    return firstHand != IsMirroredActor(GetView().GetBodyRenderer()) ? 9 : 6;
}

// Chosen by the same swap as RaiseAnimation, with 8 in place of 9 and 5 in place of 6, so a raise
// and its strike stay on one side.
std::int32_t BattleUnitActor::StrikeAnimation(bool firstHand) {
    return firstHand != IsMirroredActor(GetView().GetBodyRenderer()) ? 8 : 5;
}

// Follows the side shown and not the hand asked for: the first hand of a mirrored body takes
// secondHandPose.
eng::Vector3 BattleUnitActor::PoseValue(bool firstHand) {
    return firstHand != IsMirroredActor(GetView().GetBodyRenderer()) ? firstHandPose : secondHandPose;
}

// Reads attackKind without computing it, so the kind must be set before a begin handler runs. The
// old startPosition is saved first, because a stepping kind overwrites it just below; ReturnHome
// puts it back.
void BattleUnitActor::BeginStep() {
    stepOutStart = startPosition;
    if (IsSteppingKind()) {
        startPosition = GetView().GetActorLocalPosition();
        // Set for the stepping kinds only. The other kinds that walk back, 3 and 4, use the
        // homePosition they find.
        homePosition = startPosition;
        // Towards the foes: a member's to the left, a foe's to the right; formation kind 4 steps as its side
        // faces.
        bool sideFlag = true;
        if (BattleManager::Instance().GetFormationKind() == 4) {
            const BattleAction* action = BattleManager::Instance().FindCurrentAction();
            // False only when the acting unit's side kind is 0; without an action or an actor the
            // flag stays true, as outside formation kind 4.
            sideFlag = !(action != nullptr && action->actor != nullptr && action->actor->GetSideKind() == 0);
        }
        targetPosition = startPosition;
        // With the flag true a member (no record) at x 100 aims for 76 and a foe for 124; with it
        // false the two directions change over.
        targetPosition.x += (record == nullptr) == sideFlag ? -kAttackStep : kAttackStep;
    }
    timer = 0.0f;
    hopHeight = kAttackHopHeight;
    stepDuration = kAttackStepDuration;
}

// HopArc has to advance the timer, since nothing here does. The timer is not reset between calls
// with different shares, so one hop can span two sub-steps: with a step of 0.5, a share of 0.5 is
// reached at 0.25 and the full share at 0.5.
bool BattleUnitActor::HopUntil(float share) {
    HopArc(4.0f);
    return timer >= stepDuration * share;
}

// The timer is neither cleared before the wait nor after it. Whoever enters a waiting sub-step
// must have set it to zero, or the wait ends early.
bool BattleUnitActor::WaitFor(float length) {
    timer += eng::Time::deltaTime();
    return timer >= length;
}

void BattleUnitActor::ReturnWait(std::int32_t& subStep, std::int32_t returnStep, float wait) {
    if (!WaitFor(wait))
        return;
    // ReturnMove measures its progress from this zero, and from the start and target set below;
    // all three must be in place before the sub-step changes.
    timer = 0.0f;
    startPosition = GetView().GetActorLocalPosition();
    targetPosition = homePosition;
    PlayLoop(kMoveAnimationB);
    subStep = returnStep;
}

// Ends on the timer alone, which ReturnMove has to advance.
void BattleUnitActor::ReturnHome(std::int32_t& subStep) {
    ReturnMove(4.0f);
    if (timer < kReturnLength)
        return;
    busy = false;
    // Sub-step 0 is handled by no block's update, so a further update call does nothing until the
    // next begin.
    subStep = 0;
    targetPosition = GetView().GetActorLocalPosition();
    // Gives back the start that BeginStep saved; ReturnWait had replaced it with the start of the
    // walk home.
    startPosition = stepOutStart;
    EnterIdle();
    SetCycle(kAttackEndCycle);
}

// Ends the attack where the unit stands, with no move and no change to idle. With a wait of 0 it
// is over on its first frame.
void BattleUnitActor::Settle(std::int32_t& subStep, float wait) {
    if (!WaitFor(wait))
        return;
    busy = false;
    subStep = 0;
    SetCycle(kAttackEndCycle);
}

// The three steps are numbered in a row from returnWait: for 4 they are 4 (wait), 5 (walk home)
// and 6 (settle). A block must keep its own sub-steps off these numbers, which is why its in-place
// start comes after them, as 7 in block 51 and 8 in block 35.
bool BattleUnitActor::UpdateEndSteps(std::int32_t& subStep, std::int32_t returnWait) {
    if (subStep == returnWait)
        ReturnWait(subStep, returnWait + 1, kReturnWait);
    else if (subStep == returnWait + 1)
        ReturnHome(subStep);
    else if (subStep == returnWait + 2)
        Settle(subStep, 0.0f);
    else
        return false;
    return true;
}

// Expects the timer at zero, because either step chosen here starts by waiting on it. Kind 1 hops
// forward but does not walk back; kinds 0, 3 and 4 do.
void BattleUnitActor::ChooseAfterStrike(std::int32_t& subStep, std::int32_t returnWait) {
    if (attackKind == 1 || attackKind == 2 || attackKind == 5) {
        // Start and target are made the same point, so the unit has no distance left to cover
        // between them.
        startPosition = GetView().GetActorLocalPosition();
        targetPosition = startPosition;
        subStep = returnWait + 2;
        return;
    }
    subStep = returnWait;
}

bool BattleUnitActor::FinishSlashes() {
    // A hand that is not there spawned no slashes: nothing holds the strike.
    if (!slashEffects.empty() && !UpdateSlashEffects())
        return false;
    // The end step chosen next waits on this timer, which has kept its value while the slashes
    // ran.
    timer = 0.0f;
    ClearSlashEffects();
    if (activeHand != nullptr)
        activeHand->transform()->set_localPosition(handHome);
    return true;
}

// --- slashes, grips and turns ------------------------------------------------------------------------

void BattleUnitActor::SpawnSlashEffects(BattleWeaponSprite& hand, const std::string& first,
                                        const std::string& second) {
    // Remembered so that FinishSlashes can reset the hand's place once the slashes are over.
    activeHand = &hand;
    ClearSlashEffects();
    const eng::Vector3 from = hand.transform()->position();
    eng::Vector3 to = from;
    eng::Vector3 size = HandSpriteSize(hand);
    if (const BattleUnitView* target = StrikeTargetView()) {
        const eng::Bounds bounds = TargetSpriteBounds(*target);
        to = target->transform()->position();
        // The scatter follows the target's size; without a target it keeps the hand's own size,
        // and the middle falls on the hand itself.
        size = bounds.size;
    }
    const eng::Vector3 middle = eng::Vector3::Lerp(from, to, 0.5f);
    for (int index = 0; index < kSlashCount; ++index) {
        // Each slash draws its own offset, so the three do not lie on one spot.
        const float dx = eng::Random::Range(-size.x * kSlashSpread, size.x * kSlashSpread);
        const float dy = eng::Random::Range(-size.y * kSlashSpread, size.y * kSlashSpread);
        std::function<void()> done;
        // The first slash's end is the strike's hit frame: the hit a task stored for it runs.
        if (index == 0)
            done = [this] {
                // The signal is given before the stored hit runs. Only the first slash carries
                // this callback, so one strike hits once however many slashes it shows. The
                // effects belong to this actor, which keeps the captured pointer valid while they
                // exist.
                OnHandlerSignal();
                RunStateTarget();
            };
        auto slash =
            std::make_unique<StrikeEffect>(hand.GetSprite(first), hand.GetSprite(second), std::move(done));
        const eng::Vector3 at(middle.x + dx, middle.y + dy - kSlashDrop, middle.z);
        slash->Start(at, at, static_cast<float>(index) * kSlashDelay);
        slashEffects.push_back(std::move(slash));
    }
    for (const auto& slash : slashEffects)
        slash->Reset();
}

bool BattleUnitActor::UpdateSlashEffects() {
    bool all = true;
    for (int index = 0; index < kSlashCount; ++index) {
        // The list must hold all three slashes, as at() throws on a shorter one. FinishSlashes
        // therefore calls this only when the list is not empty.
        StrikeEffect& slash = *slashEffects.at(static_cast<std::size_t>(index));
        // Updated outside the && below, so the later slashes keep advancing while an earlier one
        // is still unfinished.
        slash.Update(kSlashRate);
        all = all && slash.IsFinished();
    }
    return all;
}

void BattleUnitActor::ClearSlashEffects() {
    // Each effect is released before the list destroys it. The flag is true for the first slash
    // alone, the one that carries the hit callback.
    for (std::size_t index = 0; index < slashEffects.size(); ++index)
        slashEffects[index]->Release(index == 0);
    slashEffects.clear();
}

// A repeated pose is ignored, so a caller that wants the sprite set again must first change
// swingPose, as SwingSetUp does. The pose is recorded even without a hand.
void BattleUnitActor::SetSwingPose(std::int32_t pose) {
    if (pose == swingPose)
        return;
    if (swingHand != nullptr) {
        swingHand->ShowNamedSprite(pose == 1 ? BattleWeaponSprite::kGripSpriteC
                                             : BattleWeaponSprite::kGripSpriteA);
        swingHand->transform()->set_localRotation(eng::Quaternion::identity());
    }
    swingPose = pose;
}

// Index 1 shows the second frame and any other the first. Without the pose value the base is zero.
void BattleUnitActor::SetFlickerPose(std::int32_t index, bool withPoseValue) {
    const eng::Vector3 base = withPoseValue ? firstHandPose : eng::Vector3();
    ShowHandPose(flickerHand.get(), index == 1, base);
}

void BattleUnitActor::Spin(std::int32_t step) {
    // Stored before the hand is checked, so the count of turns goes on even when there is no hand
    // to turn.
    spinIndex = step;
    BattleWeaponSprite* hand = activeHand.get();
    if (hand == nullptr)
        return;
    const std::int32_t weapon = hand->GetWeaponId();
    if (weapon == kGripSpinWeapons[0] || weapon == kGripSpinWeapons[1]) {
        // Four looks stand in for the turn: grip C, grip A, then C and A again flipped on both
        // axes, which equals half a turn.
        hand->ShowNamedSprite(step % 2 == 0 ? BattleWeaponSprite::kGripSpriteC
                                            : BattleWeaponSprite::kGripSpriteA);
        if (hand->renderer != nullptr) {
            hand->renderer->flipX = step >= 2;
            hand->renderer->flipY = step >= 2;
        }
        return;
    }
    // Set as an absolute angle and not added to the last one: step 3 is -270 degrees and step 0 is
    // upright again.
    hand->transform()->set_localRotation(
        eng::Quaternion::Euler(0.0f, 0.0f, -90.0f * static_cast<float>(step)));
}

// --- block 51 to 54: a strike with three slashes -----------------------------------------------------------

void BattleUnitActor::AttackBegin51(bool firstHand) {
    busy = true;
    BeginStep();
    // Sub-step 1 starts the hop; 7 is the short wait of a kind that strikes without stepping.
    subStep51 = IsSteppingKind() ? 1 : 7;
    PlayOnce(RaiseAnimation(firstHand));
    ShowHandPose(AttackHand(firstHand), false, {});
}

void BattleUnitActor::Strike51(bool firstHand) {
    StopEffectSlots();
    timer = 0.0f;
    BattleWeaponSprite* hand = AttackHand(firstHand);
    // Without a hand no slashes are spawned, and sub-step 3 passes on its first frame because the
    // list is empty.
    if (hand != nullptr) {
        ShowHandPose(hand, true, {});
        hand->transform()->set_localRotation(eng::Quaternion::identity());
        SpawnSlashEffects(*hand, BattleWeaponSprite::kGripSpriteA, BattleWeaponSprite::kSlashSprite);
    }
    PlayOnce(StrikeAnimation(firstHand));
    subStep51 = 3;
}

// A stepping kind runs 1, 2, 3 and the others 7, 3. From there ChooseAfterStrike leads to 4 and 5
// (wait, walk home) or to 6 (settle).
void BattleUnitActor::AttackUpdate51(bool firstHand) {
    switch (subStep51) {
        case 1:
            if (HopUntil(0.5f))
                subStep51 = 2;
            return;
        case 2:
            if (HopUntil(1.0f))
                Strike51(firstHand);
            return;
        case 3:
            if (FinishSlashes())
                ChooseAfterStrike(subStep51, 4);
            return;
        case 7:
            if (WaitFor(kInPlaceWait))
                Strike51(firstHand);
            return;
        default:
            UpdateEndSteps(subStep51, 4);
            return;
    }
}

// --- block 55 to 58: a ranged animation, then a strike with three slashes ----------------------------------

void BattleUnitActor::AttackBegin55(bool firstHand) {
    busy = true;
    BeginStep();
    if (IsSteppingKind()) {
        subStep55 = 1;
        PlayOnce(RaiseAnimation(firstHand));
        return;
    }
    // Without a hop the ranged animation starts at once, in the same sub-step a stepping kind
    // reaches after landing. BeginStep has already zeroed the timer for its wait.
    subStep55 = 3;
    PlayOnce(kRangedAnimation);
    SetCycle(rangedDuration);
}

void BattleUnitActor::AttackUpdate55(bool firstHand) {
    switch (subStep55) {
        case 1:
            if (HopUntil(0.5f))
                subStep55 = 2;
            return;
        case 2:
            if (!HopUntil(1.0f))
                return;
            // The hop leaves the timer at 0.5 or more, and the wait in sub-step 3 is 0.5 by
            // default; without this reset the strike would come at once and cut the ranged
            // animation off.
            timer = 0.0f;
            PlayOnce(kRangedAnimation);
            SetCycle(rangedDuration);
            subStep55 = 3;
            return;
        case 3: {
            // The wait equals the cycle given to the animators, so the strike follows one full
            // pass of the ranged animation.
            if (!WaitFor(rangedDuration))
                return;
            StopEffectSlots();
            BattleWeaponSprite* hand = AttackHand(firstHand);
            ShowHandPose(hand, false, {});
            if (hand != nullptr)
                SpawnSlashEffects(*hand, BattleWeaponSprite::kGripSpriteC, BattleWeaponSprite::kGripSpriteA);
            PlayOnce(StrikeAnimation(firstHand));
            subStep55 = 4;
            return;
        }
        case 4:
            if (FinishSlashes())
                ChooseAfterStrike(subStep55, 5);
            return;
        default:
            UpdateEndSteps(subStep55, 5);
            return;
    }
}

// --- block 39 to 42: one swing in two grip poses, with a trail ---------------------------------------------

void BattleUnitActor::AttackBegin39(bool firstHand) {
    busy = true;
    BeginStep();
    subStep39 = IsSteppingKind() ? 1 : 6;
    BattleWeaponSprite* hand = AttackHand(firstHand);
    // Decided once here and read by every later sub-step, so the whole attack keeps to one course.
    // Without a hand it is false.
    specialWeapon = hand != nullptr && MasterRecord::IntOrZero(hand->GetWeaponRecord(),
                                                               kSpecialWeaponColumn) == kSpecialWeaponValue;
    PlayOnce(RaiseAnimation(firstHand));
    if (!specialWeapon)
        ShowHandPose(hand, false, PoseValue(firstHand));
}

// The trail is given the time left in the sub-step that follows: half the hop (0.25) for a
// stepping kind, 0.2 in place.
void BattleUnitActor::Strike39(bool firstHand, float trail) {
    if (!specialWeapon) {
        // Both hands go first, then ShowHandPose brings back only the striking one.
        HideHands();
        BattleWeaponSprite* hand = AttackHand(firstHand);
        ShowHandPose(hand, true, PoseValue(firstHand));
        if (hand != nullptr)
            hand->StartSwing(trail);
    }
    PlayOnce(StrikeAnimation(firstHand));
}

void BattleUnitActor::AttackUpdate39(bool firstHand) {
    // Used by the walk home's wait only. The settle in sub-step 5 has its own: 0.6 for a special
    // weapon, none otherwise.
    const float wait = specialWeapon ? kSpecialSwingWait : kSwingWait;
    switch (subStep39) {
        case 1:
            if (!HopUntil(0.5f))
                return;
            Strike39(firstHand, stepDuration * 0.5f);
            subStep39 = 2;
            return;
        case 2:
            if (!HopUntil(1.0f))
                return;
            if (specialWeapon)
                ShowHandPose(AttackHand(firstHand), false, PoseValue(firstHand));
            timer = 0.0f;
            // Only kinds 0 and 1 hop, so only they get here: kind 1 settles, kind 0 waits and
            // walks home.
            subStep39 = attackKind == 1 ? 5 : 3;
            return;
        case 3:
            // A special weapon's look stays in place while it waits, and while it settles.
            if (specialWeapon)
                RunEffectSlots();
            ReturnWait(subStep39, 4, wait);
            return;
        case 4:
            ReturnHome(subStep39);
            return;
        case 5:
            if (specialWeapon)
                RunEffectSlots();
            Settle(subStep39, specialWeapon ? kSpecialSwingWait : 0.0f);
            return;
        case 6:
            if (!WaitFor(kInPlaceWait))
                return;
            timer = 0.0f;
            Strike39(firstHand, kInPlaceWait);
            subStep39 = 7;
            return;
        case 7:
            if (!WaitFor(kInPlaceWait))
                return;
            if (specialWeapon)
                ShowHandPose(AttackHand(firstHand), false, PoseValue(firstHand));
            timer = 0.0f;
            // Kinds 0 and 1 never start in place, so what remains for the other branch is 3 and 4,
            // which wait and walk home.
            if (attackKind == 2 || attackKind == 5) {
                startPosition = GetView().GetActorLocalPosition();
                targetPosition = startPosition;
                subStep39 = 5;
            } else {
                subStep39 = 3;
            }
            return;
        default:
            return;
    }
}

// --- block 43 to 46: the weapon flickers between its grip poses --------------------------------------------

void BattleUnitActor::AttackBegin43(bool firstHand) {
    busy = true;
    BeginStep();
    if (IsSteppingKind()) {
        subStep43 = 1;
    } else {
        subStep43 = 2;
        // Starts the timer where a finished hop would have left it, so the flicker lasts equally
        // long on both paths: with the defaults from 0.5 to flickerDuration 1.0, half a second.
        timer = stepDuration;
        flickerTimer = 0.0f;
    }
    PlayOnce(StrikeAnimation(firstHand));
    flickerHand = AttackHand(firstHand);
    ShowHandPose(flickerHand.get(), false, {});
    flickerIndex = 0;
}

void BattleUnitActor::AttackUpdate43(bool firstHand) {
    switch (subStep43) {
        case 1:
            if (!HopUntil(1.0f))
                return;
            timer = stepDuration;
            flickerTimer = 0.0f;
            subStep43 = 2;
            return;
        case 2:
            timer += eng::Time::deltaTime();
            flickerTimer += eng::Time::deltaTime();
            // Switches once more than 0.05 seconds have gathered: with frames of 0.02 on every
            // third, at 0.06. The surplus is dropped by the reset, so a switch comes at most once
            // a frame.
            if (flickerTimer > kFlickerStep) {
                flickerIndex = 1 - flickerIndex;
                // The block's hand argument serves as the pose flag: the first hand flickers
                // around firstHandPose, the second around zero.
                SetFlickerPose(flickerIndex, firstHand);
                flickerTimer = 0.0f;
            }
            if (timer < flickerDuration)
                return;
            timer = 0.0f;
            HideHands();
            ChooseAfterStrike(subStep43, 3);
            return;
        default:
            UpdateEndSteps(subStep43, 3);
            return;
    }
}

// --- block 47 to 50: a short swing from grip C to grip A ---------------------------------------------------

void BattleUnitActor::SwingSetUp(bool firstHand) {
    swingHand = AttackHand(firstHand);
    ShowHandPose(swingHand.get(), false, {});
    // Cleared first, because SetSwingPose(1) would do nothing if the last swing had ended in pose
    // 1.
    swingPose = 0;
    SetSwingPose(1);
    // The swing is timed from zero, whether a hop came before it or not.
    timer = 0.0f;
}

void BattleUnitActor::AttackBegin47(bool firstHand) {
    busy = true;
    BeginStep();
    if (IsSteppingKind()) {
        subStep47 = 1;
    } else {
        // In place the hand shows at once; a stepping kind shows it only after landing, from
        // sub-step 1.
        SwingSetUp(firstHand);
        subStep47 = 2;
    }
    PlayOnce(StrikeAnimation(firstHand));
}

void BattleUnitActor::AttackUpdate47(bool firstHand) {
    switch (subStep47) {
        case 1:
            if (!HopUntil(1.0f))
                return;
            SwingSetUp(firstHand);
            subStep47 = 2;
            return;
        case 2:
            timer += eng::Time::deltaTime();
            // Grip C holds for the first tenth of the swing: with the default 0.3 the change to
            // grip A comes at 0.03 and the end at 0.3. The test for pose 1 makes the change happen
            // once.
            if (swingPose == 1 && timer >= swingDuration * 0.1f)
                SetSwingPose(2);
            if (timer < swingDuration)
                return;
            timer = 0.0f;
            HideHands();
            ChooseAfterStrike(subStep47, 3);
            return;
        default:
            UpdateEndSteps(subStep47, 3);
            return;
    }
}

// --- block 35 to 38: the weapon thrown at the target and back, turning -------------------------------------

void BattleUnitActor::AttackBegin35(bool firstHand) {
    busy = true;
    BeginStep();
    subStep35 = IsSteppingKind() ? 1 : 8;
    PlayOnce(RaiseAnimation(firstHand));
    ShowHandPose(AttackHand(firstHand), false, {});
}

// The distance is taken between the local positions in throwStart and throwEnd, so both must be
// set before the call: 150 apart gives 1.5 seconds. Equal points give 0, which Fly has to cope
// with.
float BattleUnitActor::ThrowDuration() const {
    if (attackKind == kLongThrowKind)
        return 1.0f;
    return eng::Vector3::Distance(throwStart, throwEnd) / kThrowSpeed;
}

void BattleUnitActor::StartThrow(bool firstHand) {
    StopEffectSlots();
    activeHand = AttackHand(firstHand);
    timer = 0.0f;
    // Set before the check for a hand, so a throw without one still passes through both flights,
    // timed by the fields as they stand, and moves nothing.
    subStep35 = 3;
    if (activeHand == nullptr)
        return;
    eng::Transform& hand = *activeHand->transform();
    handHome = hand.localPosition();
    // Start and end are the same until a target is found. Without one, kind 5 turns in place for a
    // second each way and the other kinds arrive as soon as time passes.
    throwStart = handHome;
    throwEnd = throwStart;
    throwHeight = 0.0f;
    if (const BattleUnitView* target = StrikeTargetView()) {
        const eng::Bounds bounds = TargetSpriteBounds(*target);
        const eng::Vector3 world = target->body != nullptr
                                       ? target->body->transform()->position() + bounds.center
                                       : target->transform()->position();
        // The flight moves the hand by its local position, so the target's world place is brought
        // into the space of the hand's parent.
        throwEnd = hand.parent() != nullptr ? hand.parent()->InverseTransformPoint(world) : world;
        const eng::Vector3 own = HandSpriteSize(*activeHand);
        const float widths = bounds.size.x + own.x;
        // Half the two widths stops the weapon edge to edge with the target; kind 5 stays a whole
        // sum away. For a target 40 wide and a weapon 20 wide the gap is 30, or 60 for kind 5.
        const float gap = attackKind == kLongThrowKind ? widths : widths * 0.5f;
        // Keeps the weapon on the thrower's side: thrown from 0 at a target at -100 with a gap of
        // 30, it ends at -70.
        throwEnd.x += throwStart.x > throwEnd.x ? gap : -gap;
        throwEnd.y -= kSlashDrop;
        // Negative, so the way out bends downwards: heights of 48 and 16 give -32 at the middle of
        // the flight.
        throwHeight = -0.5f * (bounds.size.y + own.y);
    }
    throwDuration = ThrowDuration();
    spinTimer = 0.0f;
    Spin(0);
}

bool BattleUnitActor::Fly() {
    timer += eng::Time::deltaTime();
    float t = timer / throwDuration;
    // A zero duration on a frame with no time passed is 0 / 0; it counts as the start. With time
    // passed the quotient is infinite and the flight ends at once.
    if (std::isnan(t))
        t = 0.0f;
    throwPosition = eng::Vector3::Lerp(throwStart, throwEnd, std::fmin(t, 1.0f));
    // The factor 4(t - t²) is 0 at both ends and 1 at t = 0.5, so the arc reaches the full
    // throwHeight halfway.
    throwPosition.y += 4.0f * (t - t * t) * throwHeight;
    // The arriving frame does not move the hand, as t may be past 1 there and the arc formula
    // would overshoot. The caller deals with the end point.
    if (activeHand != nullptr && t < 1.0f)
        activeHand->transform()->set_localPosition(throwPosition);
    spinTimer += eng::Time::deltaTime();
    if (spinTimer >= kSpinStep) {
        spinTimer = 0.0f;
        // One quarter every 0.05 seconds, so a full turn takes about 0.2.
        Spin((spinIndex + 1) % 4);
    }
    return t >= 1.0f;
}

void BattleUnitActor::AttackUpdate35(bool firstHand) {
    switch (subStep35) {
        case 1:
            if (!HopUntil(0.5f))
                return;
            PlayOnce(StrikeAnimation(firstHand));
            subStep35 = 2;
            return;
        case 2:
            if (HopUntil(1.0f))
                StartThrow(firstHand);
            return;
        case 3:
            if (!Fly())
                return;
            // The way back, from where the flight ended.
            throwStart = throwEnd;
            throwEnd = handHome;
            // The sign is turned, so the way back bends to the other side of the line and the two
            // flights form a loop.
            throwHeight = -throwHeight;
            timer = 0.0f;
            // Computed again only after both ends have been exchanged, since it reads them.
            throwDuration = ThrowDuration();
            subStep35 = 4;
            return;
        case 4:
            if (!Fly())
                return;
            // Fly leaves the hand at its last place before arrival, so it is put exactly home
            // here; otherwise each throw would shift it a little.
            if (activeHand != nullptr)
                activeHand->transform()->set_localPosition(handHome);
            // Upright again before it is hidden, so the next pose does not start from a turned or
            // flipped sprite.
            Spin(0);
            HideHands();
            timer = 0.0f;
            ChooseAfterStrike(subStep35, 5);
            return;
        case 8:
            if (WaitFor(kInPlaceWait))
                StartThrow(firstHand);
            return;
        // Sub-steps 5, 6 and 7 are the wait, the walk home and the settle; 0, after the attack has
        // ended, does nothing.
        default:
            UpdateEndSteps(subStep35, 5);
            return;
    }
}

}  // namespace game
