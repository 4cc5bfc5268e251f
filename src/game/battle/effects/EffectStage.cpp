/*
 * Plays effect objects under a stage and follows them until their roots are done. Play stores the
 * action's data and starts a coroutine, which places the effect, sets up its roots and then polls
 * once a frame. Restart and the delayed start run the same coroutine on the data stored by the
 * last Play. The static helpers search the children of a given component for effect roots, to ask
 * whether they are done or to pass sprites and targets on to their tracks.
 */
#include "game/battle/effects/EffectStage.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

// The search begins at the children, so a root on the component's own object is not listed.
std::vector<EffectRoot*> RootsUnder(const eng::Component& component) {
    std::vector<EffectRoot*> roots;
    const eng::Transform* transform = component.transform();
    for (int i = 0; i < transform->childCount(); ++i)
        for (EffectRoot* root :
             transform->GetChild(i)->gameObject()->GetComponentsInChildren<EffectRoot>(true))
            roots.push_back(root);
    return roots;
}

// Whether every effect root in the object's subtree (inactive ones too) is done: the walk ends at the first
// that is not, and builds no list. Battles ask it of their stage every frame.
bool RootsDoneIn(const eng::GameObject& object) {
    for (eng::Component* component : object.components())
        if (const EffectRoot* root = eng::detail::ComponentAs<EffectRoot>(component);
            root != nullptr && !root->IsDone())
            return false;
    for (const eng::Transform* child : object.transform()->children())
        if (!RootsDoneIn(*child->gameObject()))
            return false;
    return true;
}

// Tells a prefab of the store from an object made in place. Without a running engine the answer is
// false, and the object itself is then played.
bool IsStoreAsset(const eng::GameObject* object) {
    eng::Engine* engine = eng::Engine::CurrentOrNull();
    return engine != nullptr && engine->assets().AddressOf(object).has_value();
}

}  // namespace

void EffectStage::Play(BattleSpriteRenderer* actor, const std::vector<BattleSpriteRenderer*>* targets,
                       std::vector<BattleSpriteRenderer*> spriteTargets, eng::GameObject* parent,
                       std::uint8_t optionByte, EffectRoot::SoundCallback sound, eng::Vector3 startPosition) {
    actor_ = actor;
    // Only a null pointer falls back to the actor; an empty list stays empty. The list is kept in
    // the stage because the routine, and any later Restart, reads it apart from the caller's own
    // vector.
    targets_ = targets != nullptr ? *targets : std::vector<BattleSpriteRenderer*>{actor};
    spriteTargets_ = std::move(spriteTargets);
    parent_ = parent;
    option = optionByte;
    sound_ = std::move(sound);
    // Set before the routine starts, because the routine clears it again, at once when there is no
    // parent object.
    playing = 1;
    counter = 0;
    started = true;
    StartPlayRoutine(startPosition);
}

void EffectStage::PlayWithMode(BattleSpriteRenderer* actor, const std::vector<BattleSpriteRenderer*>* targets,
                               std::vector<BattleSpriteRenderer*> spriteTargets, eng::GameObject* parent,
                               std::uint8_t modeByte, std::uint8_t optionByte,
                               EffectRoot::SoundCallback sound) {
    mode = modeByte;
    Play(actor, targets, std::move(spriteTargets), parent, optionByte, std::move(sound));
}

void EffectStage::Restart(eng::Vector3 startPosition) {
    StartPlayRoutine(startPosition);
}

void EffectStage::TickDelayedStart() {
    // The time adds up over calls: with a wait of 0.3 s and frames of 0.125 s, the third call
    // reaches 0.375 s and starts the routine. The sum then returns to zero, so further calls begin
    // a new wait.
    waited += eng::Time::deltaTime();
    if (waited < wait)
        return;
    waited = 0.0f;
    StartPlayRoutine(eng::Vector3::zero());
}

void EffectStage::StartPlayRoutine(eng::Vector3 startPosition) {
    ++routineStarts_;
    routine_ = StartCoroutine(PlayRoutine(startPosition));
}

// The stored parent is the effect to play, not the object it is put under. A prefab has to be
// copied first, since moving and setting up the store's own object would change the asset for
// later plays.
eng::Routine EffectStage::PlayRoutine(eng::Vector3 startPosition) {
    eng::GameObject* effect = parent_.get();
    if (effect == nullptr) {
        playing = 0;
        co_return;
    }
    // The effect plays under the stage, at the start position: a copy of an effect prefab of the asset
    // store, or an effect object made in place itself.
    if (IsStoreAsset(effect))
        effect = eng::Instantiate(effect, transform());
    else if (effect->transform()->parent() != transform())
        effect->transform()->SetParent(transform(), false);
    // Set after the parenting, so that the position is relative to the stage.
    effect->transform()->set_localPosition(startPosition);
    for (EffectRoot* root : effect->GetComponentsInChildren<EffectRoot>(true))
        root->Setup(actor_, targets_, spriteTargets_, option, sound_, context);
    // Only the new effect's roots are set up above, but the wait covers every root below the
    // stage, so an earlier effect still running keeps the playing flag set.
    while (!AllRootsDone(*this))
        co_yield nullptr;
    playing = 0;
}

void EffectStage::SetPendingDestroy(eng::GameObject* object) {
    pendingDestroy_ = object;
    // While the stage plays, or without a parent, the object is only remembered. It is destroyed
    // in this call only if the roots below the parent are done as well.
    if (playing != 0 || parent_ == nullptr)
        return;
    if (!AllRootsDone(*parent_->transform()))
        return;
    if (pendingDestroy_ != nullptr)
        eng::Object::Destroy(pendingDestroy_.get());
}

void EffectStage::ResetCompanions() {
    actorCompanion = nullptr;
    secondCompanion = nullptr;
}

// A root on the component's own object is not asked; only its children and what lies below them
// count.
bool EffectStage::AllRootsDone(const eng::Component& component) {
    // The effects a stage played stay under it, the newest last, and the one still playing is most often the
    // newest: looking from the last child finds it first.
    const std::vector<eng::Transform*>& children = component.transform()->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (!RootsDoneIn(*(*child)->gameObject()))
            return false;
    return true;
}

void EffectStage::DestroyAllChildren(const eng::Component& component) {
    const eng::Transform* transform = component.transform();
    for (int i = 0; i < transform->childCount(); ++i)
        eng::Object::Destroy(transform->GetChild(i)->gameObject());
}

// The first component only has to hold some root, done or not; whether one is still running is
// judged on the second.
bool EffectStage::HasActiveRoots(const eng::Component& component, const eng::Component& second) {
    if (RootsUnder(component).empty())
        return false;
    return !AllRootsDone(second);
}

void EffectStage::SetRootSprites(const eng::Component& component,
                                 const std::vector<BattleSpriteRenderer*>& sprites) {
    for (EffectRoot* root : RootsUnder(component))
        root->SetSprites(sprites);
}

void EffectStage::SetRootTarget(const eng::Component& component, eng::GameObject* target) {
    for (EffectRoot* root : RootsUnder(component))
        root->SetTarget(target);
}

}  // namespace game
