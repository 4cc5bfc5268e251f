#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

namespace game {

// The label of a timed notice with the canvas group that fades it; every part is optional. Main thread
// only.
class NoticeLabelView : public eng::MonoBehaviour {
public:
    eng::Vector2 centrePivot{0.5f, 0.5f};
    eng::Vector2 topPivot{0.5f, 1.0f};
    eng::Ref<eng::CanvasGroup> canvasGroup;
    eng::Ref<eng::Text> label;

    void SetText(const std::string& text);
    void SetColor(std::uint32_t packedColour);
    void SetFontSize(std::int32_t size);
    void SetAlpha(float alpha);
    float GetAlpha() const;
    void Show();
    eng::CanvasGroup* GetCanvasGroup() const { return canvasGroup.get(); }
    // The label's pivot at its top (set) or centre, its local position back to the origin.
    void SetPivotTop(bool top);
    void SetPosition(float x, float y);
    // Hidden, empty and in the normal text colour; ClearAndShow shows it again.
    void Clear();
    void ClearAndShow();

    std::string TypeName() const override { return "NoticeLabelView"; }
};

}  // namespace game
