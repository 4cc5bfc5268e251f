#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "game/core/common/FloatTween.h"

namespace game {

struct LayerParameterSet;
namespace render {
struct MapLayerSettings;
}  // namespace render

// Animates named float properties, and single channels of colour properties, of one material of one layer
// slot over time. A key is a property name, or "property:channel" with channel r, g, b or a; each frame
// writes every running tween's value to the material and tells the callbacks, and drops the tweens that
// finished. A key that does not parse is logged and skipped, the other keys still run. Main thread only.
class MaterialPropertyAnimator {
public:
    using FloatCallback = std::function<void(std::int32_t slot, const std::string& name, float value)>;
    using ColorCallback = std::function<void(std::int32_t slot, const std::string& name, const eng::Color&)>;

    // How a tween runs: from one value to another over the seconds, back and forth for ever when it loops.
    struct TweenSettings {
        float from = 0.0f;
        float to = 1.0f;
        float seconds = 1.0f;
        bool loop = false;
    };
    using TweenPair = std::pair<std::string, TweenSettings>;

    static constexpr const char* kBadKeyText = "material property animator: the key does not parse: ";
    static constexpr const char* kBadChannelText = "material property animator: no such colour channel: ";

    explicit MaterialPropertyAnimator(eng::Material* material, std::int32_t slot = 0,
                                      FloatCallback onFloat = {}, ColorCallback onColor = {});
    virtual ~MaterialPropertyAnimator() = default;

    // The channel names and their component indexes: r 0, g 1, b 2, a 3.
    static const std::map<std::string, std::int32_t>& ChannelIndex();

    // A tween for each pair, started and kept under its key (replacing one kept there).
    virtual void Start(const std::vector<TweenPair>& pairs);
    bool IsAnimating() const { return !tweens_.empty(); }
    // Advances every tween by the frame's time and writes it (see the class comment).
    void Update();

    eng::Material* GetMaterial() const { return material_.get(); }
    std::int32_t GetSlot() const { return slot_; }
    const std::map<std::string, FloatTween>& GetTweens() const { return tweens_; }

    // The parameter sets a slot index addresses: -1 every slot's own set, then the default set; another
    // index that slot's own set (the default set when the slot is empty); without settings nothing. Sets
    // that do not exist are left out (a slot without its own set addresses none).
    static std::vector<LayerParameterSet*> GetParameterSets(render::MapLayerSettings* settings,
                                                            std::int32_t index);
    // When the name is a bound layer property whose member the parameter set has, the value goes into that
    // member of every set the index addresses: as a boolean (not 0) for a boolean binding, else as a float;
    // a colour member takes the four components. Any other name does nothing.
    static void SetFloatByName(render::MapLayerSettings* settings, std::int32_t index,
                               const std::string& name, float value);
    static void SetVectorByName(render::MapLayerSettings* settings, std::int32_t index,
                                const std::string& name, const eng::Vector4& value);

protected:
    std::map<std::string, FloatTween>& Tweens() { return tweens_; }

private:
    eng::Ref<eng::Material> material_;
    std::int32_t slot_ = 0;
    std::map<std::string, FloatTween> tweens_;
    FloatCallback onFloat_;
    ColorCallback onColor_;
};

// A slot's animator whose values can also be written under slot-numbered property names
// ("_Slot<slot><key>", e.g. "_Slot2_Glow"), all at once.
class ShaderSlotParameters : public MaterialPropertyAnimator {
public:
    explicit ShaderSlotParameters(eng::Material* material, std::int32_t slot = 0)
        : MaterialPropertyAnimator(material, slot) {}
    // Every tween's current value under its slot-numbered name; nothing without a material.
    void ApplyAll();
    static std::string SlotPropertyName(std::int32_t slot, const std::string& key);
};

}  // namespace game
