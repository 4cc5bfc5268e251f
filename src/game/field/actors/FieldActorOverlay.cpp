/*
 * Keeps up to two overlay layers, each a main and a twin sprite renderer, in step with a
 * character's motions. Init builds the layers and must precede Show, which supplies the mapping
 * and clips and decides whether layer 1 takes part. Motion requests then pass through MapName,
 * which translates the name and sets visibility, to the layer's animator; its sprite callback
 * leads to SyncTwin, which copies the result to the twin. Playback calls are gated by shown_,
 * while most material setters depend only on a layer's enabled flag.
 */
#include "game/field/actors/FieldActorOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/core/sprites/SpriteAnimationPlayer.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/field/actors/SharedLayerTextures.h"
#include "game/field/actors/SpriteUvRange.h"

namespace game {

namespace {
constexpr float kFullTone = 1.0f;
constexpr float kReducedTone = 0.5625f;

SpriteClipFrame Shift(const std::string& key, std::int32_t offsetY) {
    SpriteClipFrame frame;
    frame.spriteName = key;
    frame.offsetY = offsetY;
    return frame;
}

// The flag argument ends up in flip, which is the one difference between the side and
// side_mirrored clips besides their names.
SpriteClip Clip(std::string name, std::vector<SpriteClipFrame> frames, float duration, std::int32_t mode,
                bool flag) {
    SpriteClip clip;
    clip.name = std::move(name);
    clip.frames = std::move(frames);
    clip.duration = duration;
    clip.mode = mode;
    clip.flip = flag;
    return clip;
}

// Ignores a null renderer, so callers can pass either renderer of a layer without testing it
// first.
void SetOn(eng::SpriteRenderer* renderer, const char* property, float value) {
    if (renderer != nullptr)
        renderer->material()->SetFloat(property, value);
}
}  // namespace

const std::vector<std::string>& FieldActorOverlay::SpriteKeys() {
    // The order matters: BuiltInMotions picks keys by position, with 0 for down, 1 for up and
    // everything from pose to drift, and 2 and 3 as the two frames of a side step.
    static const std::vector<std::string> keys{"overlay_front", "overlay_back", "overlay_side_a",
                                               "overlay_side_b"};
    return keys;
}

std::shared_ptr<const SpriteClipTable> FieldActorOverlay::BuiltInMotions() {
    // Built on first use and then shared by all overlays, which is why it is handed out as const.
    static const std::shared_ptr<const SpriteClipTable> table = [] {
        const std::vector<std::string>& k = SpriteKeys();
        auto t = std::make_shared<SpriteClipTable>();
        t->clips = {
            Clip("down", {Shift(k[0], -1), Shift(k[0], 0)}, 0.4f, 3, false),
            Clip("up", {Shift(k[1], -1), Shift(k[1], 0)}, 0.4f, 3, false),
            Clip("side", {Shift(k[2], -1), Shift(k[3], 0)}, 0.4f, 3, false),
            Clip("side_mirrored", {Shift(k[2], -1), Shift(k[3], 0)}, 0.4f, 3, true),
            Clip("pose", {Shift(k[1], -5)}, 0.4f, 0, false),
            Clip("hover", {Shift(k[1], -5), Shift(k[1], -6), Shift(k[1], -4)}, 0.4f, 3, false),
            Clip("float", {Shift(k[1], -4), Shift(k[1], -5), Shift(k[1], -6)}, 1.2f, 1, false),
            Clip("drift", {Shift(k[1], -4), Shift(k[1], -5), Shift(k[1], -6)}, 1.2f, 1, false),
        };
        return std::shared_ptr<const SpriteClipTable>(std::move(t));
    }();
    return table;
}

const std::vector<std::string>& FieldActorOverlay::LayerOneMotions() {
    static const std::vector<std::string> names{"down",     "up",     "left",     "right",
                                                "run_down", "run_up", "run_left", "run_right",
                                                "jump",     "land",   "lift",     "turn"};
    return names;
}

std::shared_ptr<SpriteClipAnimator> FieldActorOverlay::MakePlayer(OverlayLayer& layer) {
    auto player = std::make_shared<SpriteClipAnimator>();
    player->Initialize(layer.mainRenderer.get());
    player->SetOffsetScale(eng::Vector3{1.0f, 1.0f, 1.0f});
    const std::int32_t kind = layer.kind;
    // The callback keeps the layer number rather than a reference, because layers_ can be cleared
    // or rebuilt while a player is still held. It therefore needs kind to equal the layer's index,
    // and the size check covers a callback that arrives after Clear. It also holds a plain this
    // pointer, so a player must not report changes once the overlay is gone.
    player->spriteChanged = [this, kind](bool changed) {
        if (static_cast<std::size_t>(kind) < layers_.size())
            SyncTwin(changed, layers_[static_cast<std::size_t>(kind)]);
    };
    return player;
}

void FieldActorOverlay::Init() {
    const float scale = ServiceHub::Instance().GetVariantRules().GetOverlayScale();
    // Starting from an empty list keeps a repeated Init at two layers, with new animators.
    layers_.clear();
    layers_.reserve(2);
    layers_.push_back(OverlayLayer{0, mainRendererA, twinRendererA, nullptr, {}, true});
    OverlayMapping second;
    for (const std::string& name : LayerOneMotions())
        second.motionMap[name] = {name, true};
    layers_.push_back(OverlayLayer{1, mainRendererB, twinRendererB, nullptr, second, true});
    for (OverlayLayer& layer : layers_) {
        layer.player = MakePlayer(layer);
        // Layer 1 keeps this scale, whereas Show overwrites that of layer 0 from its mapping.
        SetOn(layer.mainRenderer.get(), "_OverlayScale", scale);
        SetOn(layer.twinRenderer.get(), "_OverlayScale", scale);
    }
}

void FieldActorOverlay::Show(const SpriteAnimationPlayer& motionData, const OverlayMapping& mapping,
                             std::shared_ptr<const SpriteClipTable> extraMotions) {
    // A second Show without Hide first clears the running animations. This happens before layer
    // 1's enabled flag is changed below, so a layer about to be switched off is still cleared.
    if (shown_)
        ForEnabled([](OverlayLayer& layer) { layer.player->ClearAnimations(); });
    gameObject()->SetActive(true);
    shown_ = true;
    OverlayLayer& first = layers_.at(0);
    first.mapping = mapping;
    // The factor is 1/32: a scale value of 48 gives 1.5, 16 gives 0.5, and the mapping's default
    // of 0 gives 0.
    const float scale = static_cast<float>(mapping.scaleValue) * 0.03125f;
    SetOn(mainRendererA.get(), "_OverlayScale", scale);
    SetOn(twinRendererA.get(), "_OverlayScale", scale);
    // The lift goes to the parent, so the renderer's own local position, which SyncTwin copies to
    // the twin, is not altered by it. It replaces y instead of adding to it, so repeated calls do
    // not pile up.
    if (mainRendererA)
        if (eng::Transform* parent = mainRendererA->transform()->parent()) {
            eng::Vector3 at = parent->localPosition();
            at.y = static_cast<float>(mapping.offsetY);
            parent->set_localPosition(at);
        }
    first.player->Setup(BuiltInMotions(), motionData.GetSprites());
    OverlayLayer& second = layers_.at(1);
    eng::GameObject* secondHolder = mainRendererB && mainRendererB->transform()->parent() != nullptr
                                        ? mainRendererB->transform()->parent()->gameObject()
                                        : nullptr;
    // Without extra motions layer 1 is disabled, and ForEnabled then skips it in every operation
    // until a later Show brings a clip table.
    if (extraMotions != nullptr) {
        if (secondHolder != nullptr)
            secondHolder->SetActive(true);
        second.player->Setup(std::move(extraMotions), motionData.GetSprites());
        second.enabled = true;
    } else {
        if (secondHolder != nullptr)
            secondHolder->SetActive(false);
        second.enabled = false;
    }
    // Runs after the enabled flags are settled, so the twin takes over its main renderer's blend
    // factors just in the layers now in use. Properties the main material lacks are left alone on
    // the twin.
    ForEnabled([](OverlayLayer& layer) {
        if (!layer.mainRenderer || !layer.twinRenderer)
            return;
        eng::Material* from = layer.mainRenderer->material();
        eng::Material* to = layer.twinRenderer->material();
        for (const char* property : {"_SrcBlend", "_DstBlend"})
            if (from->HasProperty(property))
                to->SetInt(property, from->GetInt(property));
    });
}

void FieldActorOverlay::Hide() {
    if (!shown_)
        return;
    // The animators are cleared while the layers are still in place; the guard above makes a
    // second Hide do nothing.
    ForEnabled([](OverlayLayer& layer) { layer.player->ClearAnimations(); });
    gameObject()->SetActive(false);
    shown_ = false;
}

// Not a pure lookup: each call also switches the main renderer's object on or off. A motion mapped
// with visible false hides the object yet still returns its name, so the animator keeps following
// the body and is in step when a visible motion comes.
std::string FieldActorOverlay::MapName(OverlayLayer& layer, const std::string& name) {
    const auto it = layer.mapping.motionMap.find(name);
    const bool visible = it != layer.mapping.motionMap.end() && it->second.second;
    if (layer.mainRenderer)
        layer.mainRenderer->gameObject()->SetActive(visible);
    return it != layer.mapping.motionMap.end() ? it->second.first : std::string();
}

// A body motion the layer does not map hides the layer and leaves its animator as it is.
void FieldActorOverlay::PlayScaled(const std::string& name, float scale) {
    if (!shown_)
        return;
    ForEnabled([&](OverlayLayer& layer) {
        const std::string mapped = MapName(layer, name);
        if (!mapped.empty())
            layer.player->Play(mapped, scale);
    });
}

void FieldActorOverlay::Play(const std::string& name, std::optional<std::int32_t> mode,
                             std::optional<float> speed) {
    if (!shown_)
        return;
    ForEnabled([&](OverlayLayer& layer) { PlayOn(layer, name, mode, speed); });
}

void FieldActorOverlay::ShowPose(const std::string& name, float time) {
    if (!shown_)
        return;
    ForEnabled([&](OverlayLayer& layer) { PoseOn(layer, name, time); });
}

void FieldActorOverlay::PlayFirst(const std::string& name, std::optional<std::int32_t> mode,
                                  std::optional<float> speed) {
    // Addresses layer 0 alone, leaving layer 1 with its current motion and visibility.
    if (shown_)
        PlayOn(layers_.at(0), name, mode, speed);
}

void FieldActorOverlay::ShowPoseFirst(const std::string& name, float time) {
    if (shown_)
        PoseOn(layers_.at(0), name, time);
}

void FieldActorOverlay::PlayOn(OverlayLayer& layer, const std::string& name, std::optional<std::int32_t> mode,
                               std::optional<float> speed) {
    const std::string mapped = MapName(layer, name);
    if (!mapped.empty())
        layer.player->Play(mapped, mode, speed);
}

void FieldActorOverlay::PoseOn(OverlayLayer& layer, const std::string& name, float time) {
    const std::string mapped = MapName(layer, name);
    if (mapped.empty())
        return;
    // The motion is started first so that the seek applies to it and not to the previous one.
    layer.player->Play(mapped, std::nullopt, std::nullopt);
    // Any negative time means position 1: -0.5 becomes 1, while 0 and 0.25 pass unchanged.
    layer.player->Seek(time < 0.0f ? 1.0f : time);
}

void FieldActorOverlay::SetSpeedScale(float scale) {
    if (shown_)
        ForEnabled([&](OverlayLayer& layer) { layer.player->SetDurationFactor(scale); });
}

void FieldActorOverlay::UpdatePhase(float phase) {
    if (!shown_)
        return;
    ForEnabled([&](OverlayLayer& layer) {
        // The tick comes before the progress is set, so the caller's phase has the last word over
        // the elapsed time.
        layer.player->Tick(eng::Time::deltaTime());
        layer.player->SetProgress(phase);
    });
}

void FieldActorOverlay::ReplaceLayer0Player(const SpriteAnimationPlayer& motionData) {
    OverlayLayer& layer = layers_.at(0);
    std::shared_ptr<SpriteClipAnimator> old = layer.player;
    std::shared_ptr<SpriteClipAnimator> player = MakePlayer(layer);
    player->Setup(BuiltInMotions(), motionData.GetSprites());
    if (old != nullptr) {
        // The state has to be taken over before the old player is cleared, or there would be
        // nothing left to copy. The layer keeps its old player until the new one is ready.
        player->CopyStateFrom(*old, "down");
        old->ClearAnimations();
    }
    layer.player = std::move(player);
}

void FieldActorOverlay::SyncTwin(bool copySprite, OverlayLayer& layer) {
    if (!layer.mainRenderer || !layer.twinRenderer)
        return;
    eng::SpriteRenderer& main = *layer.mainRenderer;
    eng::SpriteRenderer& twin = *layer.twinRenderer;
    // The sprite and its V range change together, and both renderers receive the same range
    // because they show the same sprite. Position, flip and colour are copied on every call, even
    // when the sprite stayed the same.
    if (copySprite) {
        twin.set_sprite(main.sprite());
        const SpriteVRange range = VRangeOf(main.sprite());
        ApplyVRange(&main, range);
        ApplyVRange(&twin, range);
    }
    twin.transform()->set_localPosition(main.transform()->localPosition());
    twin.flipX = main.flipX;
    twin.set_color(main.color());
}

void FieldActorOverlay::SetFullTone() {
    // Tone concerns layer 1's main renderer only, and is written whether or not that layer is
    // enabled.
    SetOn(mainRendererB.get(), "_Tone", kFullTone);
}

void FieldActorOverlay::SetReducedTone() {
    SetOn(mainRendererB.get(), "_Tone", kReducedTone);
}

void FieldActorOverlay::SetToneParams(float a, float b) {
    ForEnabled([&](OverlayLayer& layer) {
        for (eng::SpriteRenderer* r : {layer.mainRenderer.get(), layer.twinRenderer.get()}) {
            SetOn(r, "_PositionX", a);
            SetOn(r, "_PositionY", b);
        }
    });
}

void FieldActorOverlay::SetFloatAll(float value) {
    ForEnabled([&](OverlayLayer& layer) {
        SetOn(layer.mainRenderer.get(), "_Stack", value);
        SetOn(layer.twinRenderer.get(), "_Stack", value);
    });
}

void FieldActorOverlay::SetFlagFromValue(float value,
                                         const std::function<void(eng::SpriteRenderer*, float)>& action) {
    ForEnabled([&](OverlayLayer& layer) {
        for (eng::SpriteRenderer* r : {layer.mainRenderer.get(), layer.twinRenderer.get()}) {
            // The action runs before the _Opaque write and may receive a null renderer, so it has
            // to test for that itself.
            if (action)
                action(r, value);
            // A threshold, not a blend: 1 sets the flag, 0.99 clears it.
            SetOn(r, "_Opaque", value >= 1.0f ? 1.0f : 0.0f);
        }
    });
}

void FieldActorOverlay::ForEachRenderer(
    const std::function<void(eng::SpriteRenderer*, std::optional<bool>)>& action, std::optional<bool> value) {
    ForEnabled([&](OverlayLayer& layer) {
        // Unlike ForEachMaterial, this passes missing renderers on as null. An empty action is not
        // accepted: calling it throws.
        action(layer.mainRenderer.get(), value);
        action(layer.twinRenderer.get(), value);
    });
}

// The layer id does not select a layer; it is handed to the action as it came, and the materials
// of all enabled layers are visited.
void FieldActorOverlay::ForEachMaterial(const std::function<void(eng::Material*, std::int32_t)>& action,
                                        std::int32_t layerId) {
    ForEnabled([&](OverlayLayer& layer) {
        for (eng::SpriteRenderer* r : {layer.mainRenderer.get(), layer.twinRenderer.get()})
            if (r != nullptr)
                action(r->material(), layerId);
    });
}

void FieldActorOverlay::ApplyMapTextures() {
    ForEachMaterial([](eng::Material* material, std::int32_t) { SharedLayerTextures::ApplyTo(*material); },
                    0);
}

void FieldActorOverlay::SetOverlayTextures(eng::Texture* first, eng::Texture* second, std::int32_t mode) {
    eng::Texture* slotA = nullptr;
    eng::Texture* slotB = nullptr;
    // Mode 9 fills both slots in order, mode 10 puts the second texture into slot A, and any other
    // mode leaves both empty, which switches the masks off.
    if (mode == 9) {
        slotA = first;
        slotB = second;
    } else if (mode == 10) {
        slotA = second;
    }
    ForEnabled([&](OverlayLayer& layer) {
        if (!layer.twinRenderer)
            return;
        // Masks are set on the twin's material alone. Each on-flag follows its slot, so a null
        // texture passed with mode 9 turns off just that mask.
        eng::Material* material = layer.twinRenderer->material();
        material->SetTexture("_MaskTexA", slotA);
        material->SetTexture("_MaskTexB", slotB);
        material->SetFloat("_MaskOnA", slotA != nullptr ? 1.0f : 0.0f);
        material->SetFloat("_MaskOnB", slotB != nullptr ? 1.0f : 0.0f);
    });
}

// The result has four entries in a fixed order, main and twin of A and then of B, with null for a
// missing renderer, so callers can rely on the index.
std::vector<eng::Material*> FieldActorOverlay::GetMaterials() {
    std::vector<eng::Material*> materials;
    for (eng::SpriteRenderer* r :
         {mainRendererA.get(), twinRendererA.get(), mainRendererB.get(), twinRendererB.get()})
        materials.push_back(r != nullptr ? r->material() : nullptr);
    return materials;
}

void FieldActorOverlay::Clear() {
    // With the layers gone, loops over them do nothing and Show throws from at(0) until the
    // renderers are assigned again and Init has run.
    layers_.clear();
    mainRendererA = nullptr;
    twinRendererA = nullptr;
    mainRendererB = nullptr;
    twinRendererB = nullptr;
}

}  // namespace game
