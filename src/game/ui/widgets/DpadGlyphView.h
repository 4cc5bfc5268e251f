#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Image;
class Sprite;
}  // namespace eng

namespace game {

// The five pictures of the pad's D-pad glyph: the plain base and one overlay per direction.
class DpadGlyphParts : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Image> base;
    eng::Ref<eng::Image> up;
    eng::Ref<eng::Image> down;
    eng::Ref<eng::Image> left;
    eng::Ref<eng::Image> right;

    // Every element hidden, then the base shown.
    void Reset();
    void HideAll();
    void ShowBase();

    void SetBaseSprite(eng::Sprite* sprite);
    void SetUpSprite(eng::Sprite* sprite);
    void SetDownSprite(eng::Sprite* sprite);
    void SetLeftSprite(eng::Sprite* sprite);
    void SetRightSprite(eng::Sprite* sprite);

    void SetUpVisible(bool visible);
    void SetDownVisible(bool visible);
    void SetLeftVisible(bool visible);
    void SetRightVisible(bool visible);

    std::string TypeName() const override { return "DpadGlyphParts"; }
};

// The D-pad glyph of a key guide item: lights the overlay of a direction code (1 up, 2 down, 3 left,
// 4 right). Without its parts it does nothing.
class DpadGlyphView : public eng::MonoBehaviour {
public:
    eng::Ref<DpadGlyphParts> parts;

    void Reset();
    // Directions other than 1 to 4 change nothing.
    void ShowDirection(int direction, bool visible);

    std::string TypeName() const override { return "DpadGlyphView"; }
};

// Two animated parts a screen shows together and waits on until one of them has played out.
class AnimatedPairView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Animator> first;
    eng::Ref<eng::Animator> second;

    void Show();
    void Hide();
    // Neither part has finished: a part in a looping state counts as finished at once, one whose animator is
    // missing or not active never does.
    bool IsPlaying() const;

    std::string TypeName() const override { return "AnimatedPairView"; }
};

}  // namespace game
