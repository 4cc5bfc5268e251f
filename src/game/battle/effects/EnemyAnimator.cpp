/*
 * Binds the animator to a foe's view and supplies the per-frame steps that move it, sink it and
 * swap its sprites. The steps reach the view through GetView, which looks a lost one up again or
 * throws, so a binding is needed first. The movement steps share timer: they add scaled frame time
 * to it and divide by duration for their progress.
 */
#include "game/battle/effects/EnemyAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/EffectPlayRequest.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

// The defeat hooks' effect request: the battle's effect play request set up at the foe's view.
class ViewEffectRequest final : public EnemyAnimator::EffectRequest {
public:
    ViewEffectRequest(std::int32_t effectId, EnemyUnitView& view) {
        request_.SetUp(effectId, view.gameObject(), {});
    }
    void Update() override { request_.Update(); }
    bool IsDone() const override { return request_.IsDone(); }

private:
    EffectPlayRequest request_;
};

}  // namespace

EnemyAnimator::EnemyAnimator()
    : startEffect([](std::int32_t effectId, EnemyUnitView& view) -> std::shared_ptr<EffectRequest> {
          return std::make_shared<ViewEffectRequest>(effectId, view);
      }) {}

void EnemyAnimator::Bind(BattleUnitView* view, eng::Object* source) {
    auto* enemyView = dynamic_cast<EnemyUnitView*>(view);
    // A null view is accepted and unbinds; a view of another class throws before any field has
    // changed.
    if (view != nullptr && enemyView == nullptr)
        throw eng::InvalidCastException("EnemyAnimator::Bind: the view on \"" + view->gameObject()->name() +
                                        "\" is not a foe's view");
    view_ = enemyView;
    viewSource = source;
    fadePropertyName = BattleEffectLookup::Find(0);
    ActorStateMachineBase::Setup(enemyView, enemyView != nullptr ? enemyView->transform() : nullptr);
}

void EnemyAnimator::Setup(ActorView* view, eng::Transform* holder) {
    auto* unitView = dynamic_cast<BattleUnitView*>(view);
    if (view != nullptr && unitView == nullptr)
        throw eng::InvalidCastException("EnemyAnimator::Setup: the view is not a battle unit's view");
    // With a null holder there is no source, so a view lost later cannot be found again and
    // GetView throws.
    Bind(unitView, holder != nullptr ? static_cast<eng::Object*>(holder->gameObject()) : nullptr);
}

std::int32_t EnemyAnimator::SetMonster(const MasterRecord* record) {
    // Kept as a bare pointer: the record must outlive its use here.
    monster = record;
    entranceKind = record != nullptr ? record->GetInt(3) : 0;
    return entranceKind;
}

EnemyUnitView* EnemyAnimator::GetView() {
    if (view_ == nullptr) {
        Log::Instance().Write(LogLevel::General,
                              "EnemyAnimator: the foe's view was lost; looking it up again");
        EnemyUnitView* found = nullptr;
        if (auto* object = dynamic_cast<eng::GameObject*>(viewSource.get()))
            found = object->GetComponent<EnemyUnitView>();
        else if (auto* component = dynamic_cast<eng::Component*>(viewSource.get()))
            found = component->GetComponent<EnemyUnitView>();
        view_ = found;
        // The base was set up with the lost view and its transform, so it is bound again along
        // with view_.
        ActorStateMachineBase::Setup(found, found != nullptr ? found->transform() : nullptr);
    }
    if (view_ == nullptr)
        throw eng::NullReferenceException("EnemyAnimator: the foe has no view");
    return view_.get();
}

bool EnemyAnimator::IsOwnUnit(const BattleUnit& unit) {
    const ActorView* view = FindActorView(unit.GetView().get());
    // The null test comes first, so a unit without a view answers false and GetView is not called.
    return view != nullptr && view == static_cast<const ActorView*>(GetView());
}

bool EnemyAnimator::IsOwnUnitByBody(const BattleUnit& unit) {
    const auto* view = dynamic_cast<const BattleUnitView*>(FindActorView(unit.GetView().get()));
    return view != nullptr && view->body == GetView()->body;
}

float EnemyAnimator::ApplyFacing(float x) {
    BattleManager& manager = BattleManager::Instance();
    const std::int32_t kind = manager.GetFormationKind();
    if (kind == 4) {
        // The own foe's side decides here, so x = 16 becomes -16 on side 0; with no own unit in
        // the list x stays as it is. Kind 5 goes by the acting unit's side instead.
        for (BattleUnit* unit : manager.GetEnemyUnits())
            if (unit != nullptr && IsOwnUnit(*unit))
                return unit->GetSideKind() == 0 ? -x : x;
    } else if (kind == 5) {
        const BattleAction* action = manager.FindCurrentAction();
        if (action != nullptr && action->actor != nullptr && action->actor->GetSideKind() == 1)
            return -x;
    }
    return x;
}

void EnemyAnimator::StepToTarget(float speed) {
    MoveToTarget(*GetView(), speed);
}

void EnemyAnimator::StepToTargetChecked(float speed) {
    EnemyUnitView* view = GetView();
    timer += eng::Time::deltaTime() * speed;
    float t = timer / duration;
    // 0 / 0 gives NaN when duration is 0 and no time has passed; as 0 it keeps the view at
    // startPosition.
    if (std::isnan(t))
        t = 0.0f;
    view->SetActorLocalPosition(eng::Vector3::Lerp(startPosition, targetPosition, t));
    if (view->GetActorLocalPosition() == targetPosition)
        view->RequestIdleMotion();
}

void EnemyAnimator::StepLeg(float speed, const eng::Vector3& from, const eng::Vector3& to, bool idle) {
    EnemyUnitView* view = GetView();
    timer += eng::Time::deltaTime() * speed;
    const float t = timer / duration;
    // Equal points skip only the move; the time still counts, which makes the pause.
    if (from != to)
        view->SetActorLocalPosition(eng::Vector3::Lerp(from, to, t));
    if (t < 1.0f)
        return;
    ++legIndex;
    // Time beyond the leg's end is dropped, so the next leg starts at its own beginning. With
    // duration 0.5, speed 2 and frames of 0.125 s, t is 0.5, then 1, and the second call ends the
    // leg.
    timer = 0.0f;
    if (idle)
        view->RequestIdleMotion();
}

void EnemyAnimator::SinkBy(float ratio) {
    EnemyUnitView* view = GetView();
    const float height = view->body->GetSpriteBounds().size.y;
    // Measured from keptPosition, which must be set beforehand, so repeated calls do not add up.
    // Height 75 at ratio 0.5 gives 18.75, cut to 18.
    const float depth = std::trunc(height * 0.5f * ratio);
    view->SetActorLocalPosition(eng::Vector3(keptPosition.x, keptPosition.y - depth, 0.0f));
}

void EnemyAnimator::PrepareSpriteSwap(eng::Sprite* body, eng::Sprite* shadow, eng::Vector2 bodySize,
                                      eng::Vector2 shadowSize) {
    EnemyUnitView* view = GetView();
    // Whatever is showing now is what RestoreSprites brings back, so call this before
    // ApplySpriteSwap, not while the swap is shown.
    keptBodySprite = view->body->GetSprite();
    keptShadowSprite = view->shadow->GetSprite();
    swapBodySprite = body;
    swapShadowSprite = shadow;
    swapBodySize = bodySize;
    swapShadowSize = shadowSize;
}

void EnemyAnimator::ShowSprites(eng::Sprite* body, eng::Sprite* shadow) {
    EnemyUnitView* view = GetView();
    view->SetSprite(body);
    // Read after SetSprite, so the quad is built to the new sprite's size.
    const eng::Vector3 size = view->body->GetSpriteBounds().size;
    view->body->BuildQuad(static_cast<std::int32_t>(size.x), static_cast<std::int32_t>(size.y));
    view->shadow->SetSprite(shadow);
}

void EnemyAnimator::ApplySpriteSwap() {
    ShowSprites(swapBodySprite.get(), swapShadowSprite.get());
}

void EnemyAnimator::RestoreSprites() {
    ShowSprites(keptBodySprite.get(), keptShadowSprite.get());
}

float EnemyAnimator::GetSinkDivisor() const {
    // Without a monster the id reads as 0, which is not in the list, so the divisor is 10.
    const std::int32_t id = monster != nullptr ? monster->GetInt(0) : 0;
    return std::find(std::begin(kSlowSinkMonsters), std::end(kSlowSinkMonsters), id) !=
                   std::end(kSlowSinkMonsters)
               ? 35.0f
               : 10.0f;
}

bool EnemyAnimator::PlaysDefeatSound() const {
    return monster == nullptr || monster->GetInt(0) != kSilentDefeatMonster;
}

}  // namespace game
