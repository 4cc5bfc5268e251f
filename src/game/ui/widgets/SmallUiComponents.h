#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "game/core/UiColorTable.h"

namespace eng {
class GameObject;
class VertexHelper;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace eng

namespace game {

// What ScreenSizeFitter gives its targets on a narrow screen, and the marker that it did (applied 1). Fitters
// sharing one settings object apply it once between them.
struct ScreenFitSettings {
    float fitWidth = 0.0f;
    float fitHeight = 0.0f;
    std::int32_t applied = 0;
};

// Lays its targets out again when the screen is narrower than 4:3 (width x 3 < height x 4): each is centred
// (anchor preset 4 at (0, 0)) and sized to the settings, once per settings object. A wide screen leaves the
// targets as they are. Runs when it starts and again whenever the screen size changes.
class ScreenSizeFitter : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<eng::RectTransform>> targets;
    // Required on a narrow screen (a missing one is the null-reference error).
    std::shared_ptr<ScreenFitSettings> settings;

    void Start() override { Apply(); }
    void Update() override;
    void Apply();
    bool HasScreenChanged() const;
    static bool IsNarrow(int width, int height) { return width * 3 < height * 4; }

    bool narrow() const { return narrow_; }
    int seenWidth() const { return seenWidth_; }
    int seenHeight() const { return seenHeight_; }

    std::string TypeName() const override { return "ScreenSizeFitter"; }

private:
    int seenWidth_ = 0;
    int seenHeight_ = 0;
    bool narrow_ = false;
};

// A UI graphic that draws nothing and still takes pointer hits (a ray-cast target), to catch input over an
// area: its mesh is always empty.
class InvisibleGraphic : public eng::Graphic {
public:
    std::string TypeName() const override { return "InvisibleGraphic"; }

protected:
    void OnPopulateMesh(eng::VertexHelper& vh) override;
};

// A root, a label and two images shown as one element.
class QuadElementView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Image> imageA;
    eng::Ref<eng::Image> imageB;

    void HideAll();
    // Nothing for an empty text; otherwise the label is shown with it.
    void SetLabel(const std::string& text);
    // The image takes the sprite and stays hidden.
    void SetImageA(eng::Sprite* sprite);
    void SetImageB(eng::Sprite* sprite);

    std::string TypeName() const override { return "QuadElementView"; }
};

// The two colours a list screen tints its marked entries with.
class MarkColorTable {
public:
    MarkColorTable() = delete;
    static constexpr std::array<std::uint32_t, 2> kColors{UiColorTable::Pack(21, 254, 81, 255),
                                                          UiColorTable::Pack(255, 0, 120, 255)};
    // Entry 0 or 1; any other entry is an IndexOutOfRangeException.
    static std::uint32_t Get(std::int32_t entry);
};

}  // namespace game
