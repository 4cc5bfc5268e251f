#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng {
class Material;
class Renderer;
class Texture;
}  // namespace eng

namespace game {

class FieldActor;

// One object layer of a map: a whole picture (a background or an overlay) placed as its own object. It is
// found by its id and its kind (1 or 3), draws with its renderers' materials, scrolls its texture offsets by
// its speeds, fades, and forwards activation and two notifications to its actor when it has one. Main
// thread only.
class MapObjectLayerView : public eng::MonoBehaviour {
public:
    // The material properties the layer writes and the prefix of the shader names its property operations
    // select by.
    static constexpr const char* kAlphaProperty = "_Alpha";
    static constexpr const char* kScrollOffsetProperty = "_ScrollOffset";
    static constexpr const char* kShaderPrefix = "Field/ObjectLayer/";

    std::string TypeName() const override { return "MapObjectLayerView"; }

    // What the map object factory sets an object layer up with: the picture, its part's name and kind, the
    // value handed to the layer, its size, its frame count and the second value of its kind pair, one
    // material per renderer (a single object has one, an object with parts two) and, for a named part, the
    // texture stored under its name.
    struct Setup {
        eng::Ref<eng::Texture> texture;
        std::string name;
        std::int32_t kind = 1;
        std::int32_t value = 0;
        eng::Vector2 size{0.0f, 0.0f};
        std::int32_t frames = 1;
        std::int32_t pairValue = 0;
        std::vector<eng::Ref<eng::Material>> materials;
        eng::Ref<eng::Texture> extraTexture;
    };
    // The texture property the picture (and a named part's extra texture) is drawn with.
    static constexpr const char* kTextureProperty = "_MainTex";
    static constexpr const char* kExtraTextureProperty = "_ExtraTex";

    std::int32_t id = 0;
    std::int32_t kind = 1;
    std::vector<eng::Ref<eng::Renderer>> renderers;
    // The actor the layer animates with (none for a still picture).
    eng::Ref<FieldActor> actor;
    // The animation entry an animated part draws from (its renderer's material carries the picture).
    eng::Ref<eng::Renderer> animationEntry;

    // Keeps the set-up, takes its kind and size, and gives renderer i a copy of material i showing the
    // picture (and the extra texture); a renderer without a material of its own keeps what it has.
    void ApplySetup(Setup setup);
    const Setup& GetSetup() const { return setup_; }

    // Every renderer's own material, in renderer order (missing renderers are skipped).
    std::vector<eng::Material*> GetMaterials() const;
    // Drops the renderers and the actor.
    void Release();

    void SetViewSize(const eng::Vector2& size) { viewSize_ = size; }
    const eng::Vector2& GetViewSize() const { return viewSize_; }
    void SetCameraPosition(const eng::Vector2& position) { cameraPosition_ = position; }
    const eng::Vector2& GetCameraPosition() const { return cameraPosition_; }
    // The actor's update, the running fade, then the scroll by the speeds times the frame time.
    virtual void UpdateFrame();

    // With pictureOnly the renderers are switched; otherwise the layer's object is shown or hidden.
    void SetVisible(bool pictureOnly, bool visible);
    bool IsVisible(bool pictureOnly) const;
    // Shows the object and fades the alpha from 0 to 1 over the seconds (at once for 0 or less).
    void FadeIn(float seconds);
    // Fades the alpha to 0 over the seconds (at once for 0 or less), then hides the object.
    void FadeOut(float seconds);
    float GetAlpha() const { return alpha_; }

    void SetScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    void SetScroll(bool enabled, float speedX, float speedY);
    bool IsScrollEnabled() const { return scrollEnabled_; }
    const eng::Vector2& GetScrollSpeed() const { return scrollSpeed_; }
    const eng::Vector2& GetScrollOffset() const { return scrollOffset_; }
    // Takes the other layer's scroll offsets and writes them into the materials.
    void CopyScrollFrom(const MapObjectLayerView& other);

    // The property (a shader property id) is set on every material whose shader is the prefix followed by
    // shaderName.
    void SetMaterialColor(const std::string& shaderName, std::int32_t property, const eng::Color& colour);
    void SetMaterialFloat(const std::string& shaderName, std::int32_t property, float value);

    // The actor's activation with the value; the actor's object then follows the actor's own flag.
    void ActivateActor(std::int32_t value);
    void NotifyActorA();
    void NotifyActorB();
    std::int32_t GetNotificationCount(bool second) const { return second ? notifiedB_ : notifiedA_; }

private:
    void ApplyAlpha();
    Setup setup_;
    void ApplyScrollOffset();

    eng::Vector2 viewSize_{0.0f, 0.0f};
    eng::Vector2 cameraPosition_{0.0f, 0.0f};
    bool scrollEnabled_ = false;
    eng::Vector2 scrollSpeed_{0.0f, 0.0f};
    eng::Vector2 scrollOffset_{0.0f, 0.0f};
    float alpha_ = 1.0f;
    float fadeFrom_ = 1.0f;
    float fadeTo_ = 1.0f;
    float fadeSeconds_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool fading_ = false;
    std::int32_t notifiedA_ = 0;
    std::int32_t notifiedB_ = 0;
};

}  // namespace game
