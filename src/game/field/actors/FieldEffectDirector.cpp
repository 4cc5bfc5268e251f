/*
 * Chooses an effect prefab by record id, makes an instance of it and hands that to the player,
 * which Update then steps each frame. Initialize has to come first, because it makes the player
 * and fills in the default name. PlayEffect does not load anything itself: LoadAllEffects requests
 * the prefabs and AreEffectsLoaded is polled before an effect is played. After that the outside
 * code moves the effect on through TryFinish or IsTransitionReady, which show it, and SetTarget,
 * which lets the player leave its waiting state.
 */
#include "game/field/actors/FieldEffectDirector.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/ActorCopyEffect.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/EncounterObjectLoader.h"
#include "game/field/actors/FieldEffect.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/UiScreenManager.h"

namespace game {

namespace {

constexpr std::int32_t kOverlayCameraEntry = 1;

// Takes a weak pointer, so the wait does not own the loader. When ClearPrepared or a newer
// StartEncounterLoad drops the last owner, lock gives null and the coroutine ends by itself.
eng::Routine WaitForLoad(std::weak_ptr<EncounterObjectLoader> loader) {
    while (true) {
        std::shared_ptr<EncounterObjectLoader> held = loader.lock();
        if (held == nullptr || held->IsLoaded())
            co_return;
        // Given up before the yield: a shared pointer kept across it would hold the loader alive
        // for as long as the coroutine is suspended.
        held.reset();
        co_yield nullptr;
    }
}

void SetOverlayCameraActive(bool active) {
    if (!CameraManager::HasInstance())
        return;
    // The whole game object is switched, not just the camera component, so whatever else sits on
    // it goes on and off too.
    if (eng::Camera* camera = CameraManager::Instance()->GetCamera(kOverlayCameraEntry).get())
        camera->gameObject()->SetActive(active);
}

}  // namespace

void FieldEffectDirector::Initialize() {
    player_ = std::make_unique<FieldEffectPlayer>();
    // The player keeps a plain pointer to this director, which is why OnDestroy releases the
    // player before the base class finishes.
    player_->SetOwner(this);
    // A name set before Initialize is kept; only an empty one is filled in.
    if (defaultName.empty())
        defaultName = FieldEffect::GetDefaultName();
}

void FieldEffectDirector::Update() {
    if (player_ != nullptr)
        player_->Update();
}

void FieldEffectDirector::OnDestroy() {
    if (player_ != nullptr)
        player_->Release();
    player_.reset();
    prepared_.reset();
    MonoSingleton<FieldEffectDirector>::OnDestroy();
}

bool FieldEffectDirector::IsIdle() const {
    return player_ == nullptr || player_->IsIdle();
}

std::string FieldEffectDirector::GetEffectName(std::int32_t recordId) const {
    const Table55Record* record = RecordLookup::Find<Table55Record>(recordId);
    if (record != nullptr && !record->GetString(0).empty())
        return record->GetString(0);
    return defaultName;
}

eng::GameObject* FieldEffectDirector::GetEffectPrefab(const std::string& name) {
    if (name.empty())
        return nullptr;
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    // Two kinds of absence are kept apart: a name the registry lacks throws, while a known prefab
    // that is not loaded yet gives null, which PlayEffect turns into a warning.
    if (!registry.HasStore() || !registry.Contains(FieldEffect::GetGroupName(), name))
        throw FileNotFoundException(fmt::format("The effect '{}' is not in the registry group '{}'", name,
                                                FieldEffect::GetGroupName()));
    if (!AssetLoader::HasInstance())
        return nullptr;
    AssetLoader& loader = *AssetLoader::Instance();
    if (!loader.IsLoadedByName(FieldEffect::GetGroupName(), name))
        return nullptr;
    return loader.GetByName<eng::GameObject>(FieldEffect::GetGroupName(), name);
}

void FieldEffectDirector::PlayEffect(EffectTarget* context, eng::Texture* texture, std::int32_t recordId,
                                     bool useContext, bool keepMusic,
                                     const std::function<void(FieldEffect&)>& callback) {
    const std::string name = GetEffectName(recordId);
    eng::GameObject* instance = nullptr;
    if (!name.empty()) {
        if (eng::GameObject* prefab = GetEffectPrefab(name))
            instance = eng::Instantiate(prefab, parent.get());
        else
            eng::Debug::LogWarningFormat("FieldEffectDirector: the effect '{}' is not loaded", name);
    }
    if (instance != nullptr) {
        // The prefab's own offset and scale are overwritten, so the effect sits exactly on its
        // parent.
        instance->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
        instance->transform()->set_localScale({1.0f, 1.0f, 1.0f});
        if (auto* effect = instance->GetComponent<FieldEffect>()) {
            // A root set in the prefab is respected. Otherwise the instance becomes the root, so
            // that the effect's Release destroys the whole instance and not just the component.
            if (!effect->root)
                effect->root = instance;
            effect->SetTexture(texture);
            // Play runs the effect's setup and enters state 1, but Show waits for the player's
            // next Update. The source actor and the callback's changes below are therefore in
            // place before the effect is shown.
            if (player_ != nullptr)
                player_->Play(effect);
            // With useContext set and no context, the source becomes null; without useContext it
            // stays as the prefab has it.
            if (auto* copy = dynamic_cast<ActorCopyEffect*>(effect); copy != nullptr && useContext)
                copy->sourceActor = context != nullptr ? context->GetActor() : nullptr;
            if (callback)
                callback(*effect);
        }
    }
    // Reached even when no instance was made, so an empty name or an unloaded prefab still adjusts
    // the music. Only the exception from GetEffectPrefab skips it.
    if (!keepMusic && SoundManager::HasInstance()) {
        SoundManager& sound = *SoundManager::Instance();
        sound.AdjustMusicChannel(0, kMusicAdjust);
        sound.AdjustFirstChannel(0, kMusicAdjust);
        sound.AdjustFirstChannel(1, kMusicAdjust);
    }
}

void FieldEffectDirector::AttachTarget(EffectTarget* target) {
    if (player_ == nullptr)
        return;
    if (FieldEffect* effect = player_->GetEffect())
        effect->AttachTarget(target, parent.get());
}

void FieldEffectDirector::SetTarget(EffectTarget* target) {
    if (player_ != nullptr)
        player_->SetTarget(target);
}

bool FieldEffectDirector::IsWaitingForTarget() const {
    if (player_ == nullptr || player_->GetTarget() != nullptr)
        return false;
    // State 1 counts as well, because a target may be given before the effect has started; state 2
    // then picks it up on its next update.
    const std::int32_t state = player_->GetState();
    return state == 1 || state == 2;
}

bool FieldEffectDirector::ReleaseHeldEffect() {
    if (player_ == nullptr || player_->IsIdle())
        return false;
    // Read before Abandon, which puts the player back to 0; the log line needs the state the
    // effect was held in.
    const std::int32_t state = player_->GetState();
    if (!player_->Abandon())
        return false;
    eng::Debug::LogWarningFormat(kReleasedLine, state);
    return true;
}

bool FieldEffectDirector::TryFinish() {
    if (player_ == nullptr || !player_->IsWaitingToShow())
        return false;
    // Showing does not change the state. Until a target arrives the player stays in 2, and a
    // further call shows the effect and notifies the owner again.
    player_->ShowEffect();
    return true;
}

bool FieldEffectDirector::IsTransitionReady() {
    // A missing player counts as state 0, so a battle is not held up when there is nothing to
    // play.
    const std::int32_t state = player_ != nullptr ? player_->GetState() : 0;
    // Starting (1): not yet; waiting to show (2): shown now; idle or past showing: nothing to wait for.
    if (state == 1)
        return false;
    return state == 2 ? TryFinish() : true;
}

void FieldEffectDirector::StartEncounterLoad(std::int32_t formationId, std::int32_t backgroundId) {
    const auto& create = EncounterObjectSeams::Current().createLoader;
    // Replacing the pointer drops this class's hold on an earlier loader. Without a create
    // function it becomes null and no coroutine starts.
    prepared_ = create ? create(formationId, backgroundId) : nullptr;
    if (prepared_ != nullptr)
        StartCoroutine(WaitForLoad(prepared_));
}

void FieldEffectDirector::ClearPrepared() {
    prepared_.reset();
}

void FieldEffectDirector::EndSession() {
    eng::Debug::Log(kEndSessionLine);
    if (UiScreenManager::HasInstance()) {
        UiScreenManager& screens = *UiScreenManager::Instance();
        screens.DestroyEffectObject();
        screens.ResetSortValue();
    }
}

void FieldEffectDirector::LoadAllEffects() {
    const auto* records = RecordLookup::All<Table55Record>();
    if (records == nullptr || !AssetLoader::HasInstance())
        return;
    // The map folds duplicates into one request per prefab: records named "entry_boss", "" and
    // "entry_swirl" give two requests, as the empty name becomes "entry_swirl".
    std::map<std::string, std::string> names;
    for (const Table55Record& record : *records)
        names[record.GetString(0).empty() ? FieldEffect::GetDefaultName() : record.GetString(0)] =
            FieldEffect::GetGroupName();
    for (const auto& [name, group] : names)
        AssetLoader::Instance()->TryLoadByName<eng::GameObject>(group, name, false);
}

bool FieldEffectDirector::AreEffectsLoaded() {
    const auto* records = RecordLookup::All<Table55Record>();
    // The order of the checks decides the answer: no table means nothing to wait for, even without
    // a loader, whereas a table without a loader is not ready.
    if (records == nullptr)
        return true;
    if (!AssetLoader::HasInstance())
        return false;
    for (const Table55Record& record : *records) {
        // Being static, this uses FieldEffect's default and not the defaultName member, in step
        // with the names LoadAllEffects requests.
        const std::string name =
            record.GetString(0).empty() ? FieldEffect::GetDefaultName() : record.GetString(0);
        if (!AssetLoader::Instance()->IsLoadedByName(FieldEffect::GetGroupName(), name))
            return false;
    }
    return true;
}

float FieldEffectDirector::GetEffectDuration(const MasterRecord* record) {
    if (record == nullptr)
        return 1.0f;
    const std::string& name = record->GetString(0);
    if (name == kLongEntryName)
        return 2.0f;
    if (name == kShortEntryName)
        return 1.1f;
    return 1.0f;
}

void FieldEffectDirector::ApplyNamedScale(const MasterRecord* record, float factor, std::int32_t source,
                                          std::int32_t& target, float& value) {
    if (record == nullptr || record->GetString(0) != kZoomEntryName)
        return;
    target = source;
    // Scaled in place, so each call applies the factor again: with factor 0.5 a value of 4 becomes
    // 2, and 1 after a second call.
    value = factor * value;
}

void FieldEffectDirector::ShowOverlayCamera() {
    if (UiFader::HasInstance())
        UiFader::Instance()->SetColorAndFade(0.0f, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Done even when there is no fader, so the overlay does not depend on it.
    SetOverlayCameraActive(true);
}

void FieldEffectDirector::HideOverlayCamera() {
    // The fader is left alone here. ClearFader has already run by then in a full play, since the
    // ready notification comes on entering state 3 and the finished one on leaving state 5.
    SetOverlayCameraActive(false);
}

void FieldEffectDirector::ClearFader() {
    if (UiFader::HasInstance())
        UiFader::Instance()->SetColorAndFadeAlpha(0.0f, eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace game
