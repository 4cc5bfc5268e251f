/*
 * Keeps the state of one transition: Start stores the picture and completion but leaves the clock
 * stopped, Play starts it from zero and Tick advances it. Tick does not call OnSwitch, so the
 * caller has to watch IsAtSwitchPoint.
 */
#include "game/field/chartset/BattleTransitionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Texture.h"

namespace game {

BattleTransitionManager& BattleTransitionManager::Instance() {
    static BattleTransitionManager instance;
    ENG_REGISTER_STATIC_RESET([] { instance = BattleTransitionManager(); });
    return instance;
}

void BattleTransitionManager::PrepareHost() {
    if (host_)
        eng::Object::Destroy(host_.get());
    host_ = eng::GameObject::Create("BattleTransition");
    playing_ = false;
    elapsed_ = 0.0f;
}

void BattleTransitionManager::Start(eng::Texture* picture, std::int32_t kind, std::int32_t /*variant*/,
                                    bool flag, Completion completion) {
    if (!host_)
        PrepareHost();
    picture_ = picture;
    kind_ = kind;
    flag_ = flag;
    completion_ = std::move(completion);
    playing_ = false;
    elapsed_ = 0.0f;
}

void BattleTransitionManager::Play() {
    playing_ = true;
    elapsed_ = 0.0f;
}

// With ticks of 0.25 seconds after Play, the switch point is reached on the second and the end on
// the fourth.
void BattleTransitionManager::Tick(float seconds) {
    if (playing_)
        elapsed_ += seconds;
}

void BattleTransitionManager::OnSwitch() {
    if (completion_)
        completion_(host_.get());
}

}  // namespace game
