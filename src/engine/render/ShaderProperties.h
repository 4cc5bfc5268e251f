#pragma once

#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace eng {

// The shader values a material or a property block holds, by property id (Shader::PropertyToID), one map per
// kind. A value never set reads as zero (black, no texture). Setting a value under an id replaces the
// value of that kind only.
class ShaderProperties {
public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetInt(int id, int value) { ints_[id] = value; }
    void SetColor(int id, const Color& value) { colors_[id] = value; }
    void SetVector(int id, const Vector4& value) { vectors_[id] = value; }
    // Null removes the texture.
    void SetTexture(int id, Texture* value);
    void SetFloatArray(int id, std::vector<float> values) { floatArrays_[id] = std::move(values); }

    float GetFloat(int id) const { return Find(floats_, id, 0.0f); }
    int GetInt(int id) const { return Find(ints_, id, 0); }
    Color GetColor(int id) const { return Find(colors_, id, Color{}); }
    Vector4 GetVector(int id) const { return Find(vectors_, id, Vector4{}); }
    // Empty when none was set.
    std::vector<float> GetFloatArray(int id) const { return Find(floatArrays_, id, std::vector<float>{}); }
    // Null when none was set or the texture was destroyed.
    Texture* GetTexture(int id) const;

    bool HasFloat(int id) const { return floats_.contains(id); }
    bool HasInt(int id) const { return ints_.contains(id); }
    bool HasColor(int id) const { return colors_.contains(id); }
    bool HasVector(int id) const { return vectors_.contains(id); }
    bool HasTexture(int id) const { return textures_.contains(id); }
    bool HasFloatArray(int id) const { return floatArrays_.contains(id); }
    // A value of any kind is held under the id.
    bool Has(int id) const;

    bool empty() const;
    void Clear();

private:
    template <class Map, class V>
    static V Find(const Map& map, int id, V fallback) {
        auto it = map.find(id);
        return it != map.end() ? it->second : fallback;
    }

    std::map<int, float> floats_;
    std::map<int, int> ints_;
    std::map<int, Color> colors_;
    std::map<int, Vector4> vectors_;
    std::map<int, Ref<Texture>> textures_;
    std::map<int, std::vector<float>> floatArrays_;
};

}  // namespace eng
