/*
 * Builds five named sprite animations for a character and plays one of them on an image, with
 * three marker overlays and a material tint on top. SetFrame fills the animation map and stores
 * the graphics ids, the play methods switch the current key and its timing, and Tick counts calls
 * and moves the frame on. Tick does nothing until SetFrame has built the map, and the overlays
 * cannot be shown until Reset has created them. The tint reads the graphics ids that the last
 * SetFrame stored.
 */
#include "game/ui/widgets/SpriteAnimationRow.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/IdTestHookB.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/GameRules.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/debug/RecolourRules.h"
#include "game/system/debug/SharedContext.h"
#include "game/ui/widgets/InterfacePrefabCopies.h"
#include "game/ui/widgets/StatusSpriteGroupSource.h"

namespace game {
namespace {

// Highest precedence first. PickStatusCode walks this array and not the caller's list, so the list
// {34, 402} gives 402.
constexpr std::array<std::int32_t, 5> kStatusPrecedence{601, 402, 401, 403, 34};

// The status name rule: the group's name with the text the rules give the status code.
std::string StatusGroupName(const std::string& name, std::int32_t statusCode) {
    return name + GameRules::TextForId(0, statusCode);
}

// The run context's named sprite list; a missing one is a KeyNotFoundException naming it.
const std::vector<std::string>& SpriteList(const std::string& name) {
    // The result refers to a list inside the run context, so it must not be kept beyond the life
    // of that list.
    const RunContext* context = SharedContext::GetCurrent();
    if (context != nullptr)
        for (const RunContext::NamedNameList& list : context->namedNameLists)
            if (list.name == name)
                return list.names;
    throw eng::KeyNotFoundException(fmt::format("SpriteAnimationRow: the run has no sprite list '{}'", name));
}

// The registered sprite of the group (the registry's not-found error for a name it does not hold).
eng::Sprite* RegistrySprite(const std::string& group, const std::string& name) {
    const eng::Ref<AssetLoader> loader = AssetLoader::Instance();
    if (loader == nullptr)
        throw eng::NullReferenceException("SpriteAnimationRow: no asset loader");
    return loader->GetByName<eng::Sprite>(group, name);
}

// A hook that is not installed counts as a refusal, so no condition is tinted without it.
bool RecolourAccepts(std::int32_t kind) {
    const IdTestHookB* hook = ServiceHub::Instance().Hook<IdTestHookB>();
    return hook != nullptr && hook->Test(kind);
}

}  // namespace

SpriteAnimationRow::SpriteAnimationRow() : requestedKey_(kDefaultKey) {}

// The map is rebuilt before the key is looked up, so an unknown key throws with the new animations
// already in place and currentKey_ already changed. The graphics ids are stored only at the end,
// after everything that can throw here for a bad key or a missing sprite list.
void SpriteAnimationRow::SetFrame(std::int32_t graphicsGroup, std::int32_t graphicsId, const std::string& key,
                                  const std::vector<std::int32_t>* statusIds) {
    requestedKey_ = key;
    BuildAnimations(graphicsGroup, graphicsId, PickStatusCode(statusIds));
    currentKey_ = key;
    const auto animation = animations_.find(key);
    if (animation == animations_.end())
        throw eng::KeyNotFoundException(fmt::format("SpriteAnimationRow: no animation '{}'", key));
    // The single-frame animations hold exactly one sprite, but a cycle whose list is empty has
    // none, and the slot is then given null.
    if (image)
        image->ShowSprite(animation->second.empty() ? nullptr : animation->second.front());
    frame_ = 0;
    ticksPerFrame_ = 16;
    UiExtensions::SetComponentActive(overlayB_.get(), false);
    UiExtensions::SetComponentActive(overlayA_.get(), false);
    UiExtensions::SetComponentActive(overlayC_.get(), false);
    graphicsGroup_ = graphicsGroup;
    graphicsId_ = graphicsId;
}

std::int32_t SpriteAnimationRow::PickStatusCode(const std::vector<std::int32_t>* ids) {
    if (ids == nullptr)
        return 0;
    for (std::int32_t code : kStatusPrecedence)
        if (std::find(ids->begin(), ids->end(), code) != ids->end())
            return code;
    return 0;
}

void SpriteAnimationRow::BuildAnimations(std::int32_t graphicsGroup, std::int32_t graphicsId,
                                         std::int32_t statusCode) {
    // Cleared first, so an exception further down leaves only the animations built up to that
    // point.
    animations_.clear();
    std::string group = StatusGroupName(AssetPathTable::GetName(graphicsGroup, graphicsId, 0), statusCode);
    // With a status the base name comes from the installed source in place of the path table. The
    // rules' text for the code is appended in both cases, code 0 included.
    if (statusCode != 0) {
        const StatusSpriteGroupSource* source = StatusSpriteGroupSource::Current();
        if (source == nullptr)
            throw eng::NullReferenceException("SpriteAnimationRow: no status sprite group source installed");
        group = StatusGroupName(source->GetGroupName(graphicsGroup, graphicsId, statusCode), statusCode);
    }
    const std::array<std::pair<const char*, const char*>, 3> singleFrames{
        {{kDefaultKey, kDefaultSetName}, {kPoseAKey, kPoseASetName}, {kPoseBKey, kPoseBSetName}}};
    // These three keys differ from the names of their lists, hence the pairs; for the two cycles
    // below, the key is also the list name.
    for (const auto& [key, setName] : singleFrames) {
        const std::vector<std::string>& names = SpriteList(setName);
        if (names.empty())
            throw eng::IndexOutOfRangeException(
                fmt::format("SpriteAnimationRow: the sprite list '{}' is empty", setName));
        animations_[key] = {RegistrySprite(group, names.front())};
    }
    for (const char* key : {kSlowCycleKey, kFastCycleKey}) {
        // The entry is created before its list is read, so an empty list still leaves a key with
        // no frames, which ShowFrame and Tick both accept.
        std::vector<eng::Sprite*>& frames = animations_[key];
        for (const std::string& name : SpriteList(key))
            frames.push_back(RegistrySprite(group, name));
    }
}

void SpriteAnimationRow::ShowFrame(std::int32_t index) {
    const auto animation = animations_.find(currentKey_);
    if (animation == animations_.end() || !image)
        return;
    const std::vector<eng::Sprite*>& frames = animation->second;
    // An index outside the animation leaves the sprite on screen as it is.
    if (index >= 0 && static_cast<std::size_t>(index) < frames.size())
        image->ShowSprite(frames[static_cast<std::size_t>(index)]);
}

// The default animation has one frame, so Tick keeps wrapping it back to 0 and never redraws it.
// The advance flag is left as the last step or cycle set it.
void SpriteAnimationRow::PlayDefault() {
    ticksPerFrame_ = 16;
    frame_ = 0;
    tickCount_ = 0;
    currentKey_ = kDefaultKey;
    ShowFrame(0);
}

void SpriteAnimationRow::PlaySlowCycle() {
    frame_ = 0;
    tickCount_ = 0;
    advance_ = true;
    // When the cycle is already playing, the counters restart but the old sprite stays until the
    // next step. With frame 2 of 3 on screen, the image goes straight to frame 1 after a full
    // 16-tick wait.
    if (currentKey_ == kSlowCycleKey)
        return;
    ticksPerFrame_ = 16;
    currentKey_ = kSlowCycleKey;
    ShowFrame(0);
}

void SpriteAnimationRow::PlayFastCycle() {
    advance_ = true;
    // Returning before the counters are touched lets repeated calls leave the running cycle
    // undisturbed.
    if (currentKey_ == kFastCycleKey)
        return;
    ticksPerFrame_ = 2;
    frame_ = 0;
    tickCount_ = 0;
    currentKey_ = kFastCycleKey;
    ShowFrame(0);
}

// The count is tested before it is raised, so the first step after a restart needs one extra call.
// At 2 ticks per frame, calls 1 and 2 raise the count to 2, call 3 steps and leaves it at 1, and
// the next step comes on call 5.
void SpriteAnimationRow::Tick(bool advanceNext) {
    if (animations_.empty())
        return;
    if (tickCount_ != 0 && ticksPerFrame_ != 0 && tickCount_ % ticksPerFrame_ == 0) {
        const std::int32_t old = frame_;
        if (advance_)
            ++frame_;
        const auto animation = animations_.find(currentKey_);
        const std::size_t length = animation == animations_.end() ? 0 : animation->second.size();
        // Wraps past the last frame: with 3 frames, 2 becomes 3 and then 0. A key without an
        // animation has length 0 and also ends at 0.
        if (frame_ < 0 || static_cast<std::size_t>(frame_) >= length)
            frame_ = 0;
        if (frame_ != old)
            ShowFrame(frame_);
        // The argument matters only on a call that steps, and it governs the step after this one;
        // on other calls it is ignored.
        advance_ = advanceNext;
        tickCount_ = 0;
    }
    ++tickCount_;
}

void SpriteAnimationRow::Reset() {
    if (image)
        image->Restart();
    LoadOverlays();
    currentKey_ = kDefaultKey;
}

// Overlays that already exist are kept, so repeated resets do not pile up copies under the image.
void SpriteAnimationRow::LoadOverlays() {
    if (!overlayB_)
        overlayB_ = CreateOverlay(kMarkerKey9);
    if (!overlayA_)
        overlayA_ = CreateOverlay(kMarkerKey10);
    if (!overlayC_)
        overlayC_ = CreateOverlay(kMarkerKey204);
}

eng::Image* SpriteAnimationRow::CreateOverlay(const char* markerKey) {
    const NameMapTable& names = NameMapTable::Instance();
    const std::string& spriteGroup = names.GroupAt(NameMapTable::Kind::Sprite, kMarkerSpriteGroup);
    eng::Sprite* sprite = RegistrySprite(spriteGroup, names.GetName<eng::Sprite>(spriteGroup, markerKey));

    const std::string& prefabGroup = names.GroupAt(NameMapTable::Kind::Prefab, kMarkerPrefabGroup);
    const NameMapTable::Group& keys = names.prefabNames()[kMarkerPrefabGroup].second;
    const std::string prefabName = names.GetName<eng::GameObject>(prefabGroup, keys.at(1).first);
    const auto* prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(prefabGroup, prefabName);
    if (prefab == nullptr)
        throw eng::NullReferenceException(fmt::format(
            "SpriteAnimationRow: the marker prefab '{}' / '{}' is not loaded", prefabGroup, prefabName));
    // Without a main image the copy gets no parent, and FitOverlay gives it a zero size.
    eng::Transform* parent = image && image->image ? image->image->transform() : nullptr;
    eng::GameObject* instance = CopyInterfacePrefab(prefab, parent);
    auto* overlay = instance->GetComponentInChildren<eng::Image>(true);
    FitOverlay(overlay, sprite);
    // The marker starts hidden; ShowOverlay is what activates and places it.
    UiExtensions::SetComponentActive(overlay, false);
    return overlay;
}

void SpriteAnimationRow::FitOverlay(eng::Image* overlay, eng::Sprite* sprite) const {
    if (overlay == nullptr || sprite == nullptr)
        return;
    float width = 0.0f;
    if (image && image->image)
        if (auto* rect = dynamic_cast<eng::RectTransform*>(image->image->transform()))
            width = rect->sizeDelta().x;
    // A 40x20 sprite over a main image 100 wide becomes 100 wide and 100 * 20 / 40 = 50 high. A
    // source without width gets height 0, which avoids the division by zero.
    const eng::Rect& source = sprite->rect();
    overlay->set_sprite(sprite);
    if (auto* rect = dynamic_cast<eng::RectTransform*>(overlay->transform())) {
        // The marker keeps its sprite's proportions at the main image's width.
        const float height = source.width > 0.0f ? width * source.height / source.width : 0.0f;
        rect->set_sizeDelta({width, height});
        rect->set_anchoredPosition({0.0f, 0.0f});
    }
}

void SpriteAnimationRow::ShowOverlay(eng::Image* overlay, float x, float y) {
    // Covers a marker that Reset has not created yet: the call is ignored.
    if (overlay == nullptr)
        return;
    UiExtensions::SetComponentActive(overlay, true);
    if (auto* rect = dynamic_cast<eng::RectTransform*>(overlay->transform()))
        rect->set_anchoredPosition({x, y});
}

void SpriteAnimationRow::ShowOverlayB(float x, float y) {
    ShowOverlay(overlayB_.get(), x, y);
}

void SpriteAnimationRow::ShowOverlayA(float x, float y) {
    ShowOverlay(overlayA_.get(), x, y);
}

void SpriteAnimationRow::ShowOverlayC(float x, float y) {
    ShowOverlay(overlayC_.get(), x, y);
}

eng::Material* SpriteAnimationRow::CreateTintMaterial() const {
    const eng::Ref<AssetLoader> loader = AssetLoader::Instance();
    if (loader == nullptr)
        throw eng::NullReferenceException("SpriteAnimationRow: no asset loader");
    // Each tint starts from a copy, so that the shared base keeps its values.
    const eng::Material* base = loader->GetByName<eng::Material>(kTintMaterialGroup, kTintMaterialName);
    if (base == nullptr)
        throw eng::NullReferenceException(
            fmt::format("SpriteAnimationRow: the tint material '{}' of '{}' is not loaded", kTintMaterialName,
                        kTintMaterialGroup));
    eng::Material* copy = eng::Material::CreateCopy(*base);
    copy->set_name(base->name() + kTintMaterialSuffix);
    return copy;
}

// Null means undo, and it needs the remembered record to know which recolour to remove. A new
// record is remembered before the checks below, so it becomes the one to undo even when the hook
// refuses it or there is no image.
void SpriteAnimationRow::SetStatusTint(const MasterRecord* record) {
    if (record == nullptr && effectRecord_ == nullptr)
        return;
    const bool undo = record == nullptr;
    if (undo)
        record = effectRecord_;
    else
        effectRecord_ = record;
    // A condition the hub's recolour test does not accept gets no tint: the effect lists that would tint it
    // otherwise are not part of the game's data.
    if (!RecolourAccepts(record->GetInt(1)))
        return;
    eng::Image* target = image ? image->image.get() : nullptr;
    if (target == nullptr)
        return;
    // An image that has a material gets a fresh copy of the base on both paths, so a new recolour
    // does not build on the previous one.
    if (target->material() != nullptr)
        target->set_material(CreateTintMaterial());
    const std::string name = RecolourRules::GetRecolourName(record);
    if (undo)
        RecolourRules::RemoveRecolour(target->material(), name, graphicsGroup_, graphicsId_);
    else
        RecolourRules::ApplyRecolour(target->material(), name, graphicsGroup_, graphicsId_);
}

}  // namespace game
