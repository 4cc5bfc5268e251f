#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace eng {
class GameObject;
}

namespace game {

// A fill gauge for ratios: the caller computes the fraction and the gauge's fill image shows it (the engine
// keeps a fill amount between 0 and 1). Main thread only.
class GaugeView : public eng::MonoBehaviour {
public:
    // Prefab setting: the image whose fill amount shows the value.
    eng::Ref<eng::Image> fill;

    // A gauge on the object with its fill image on a child "Fill", as the prefab builders make it.
    static GaugeView* AddTo(eng::GameObject* object);

    // Sets the fill image's amount; nothing without the image (or without a gauge).
    void SetValue(float value);
    static void SetValue(GaugeView* gauge, float value) {
        if (gauge != nullptr)
            gauge->SetValue(value);
    }
    // The fill shown: 0 without the image.
    float value() const { return fill ? fill->fillAmount() : 0.0f; }

    std::string TypeName() const override { return "GaugeView"; }
};

}  // namespace game
