#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

namespace game {

class ViewerSpriteSet;

// The frame-list steps the walking characters of both music players share (the grid family's walking party
// and the pointer family's parade): frame lists taken from a pose set, showing a
// list entry, recognising a pose by its sprite's asset and sizing the image to a sprite.
class PoseFrames {
public:
    // Display kinds of the pose set used by the scene.
    static constexpr std::int32_t kPoses01 = 0;
    static constexpr std::int32_t kPose2 = 1;
    static constexpr std::int32_t kPoses34 = 2;
    static constexpr std::int32_t kWalking = 5;
    static constexpr std::int32_t kLookBack = 6;
    static constexpr std::int32_t kPoses51 = 8;
    static constexpr std::int32_t kTurnOver = 9;
    static constexpr std::int32_t kPoses50 = 10;
    static constexpr std::int32_t kFacingPose = 0;
    static constexpr std::int32_t kStandingPose = 8;
    // Pose 9 of the walk is drawn this much higher.
    static constexpr std::int32_t kRaisedPose = 9;
    static constexpr float kRaise = 4.0f;
    // The image is drawn this many times the sprite's pixels.
    static constexpr float kDrawScale = 4.21f;

    // The set's sprites of the kind; empty without a set.
    static std::vector<eng::Ref<eng::Sprite>> Of(const ViewerSpriteSet* set, std::int32_t kind);
    // A one-pose list; empty when the set lacks the pose.
    static std::vector<eng::Ref<eng::Sprite>> One(const ViewerSpriteSet* set, std::int32_t pose);
    // Shows entry (index modulo the list length); an empty list leaves the image as it is.
    static void Show(eng::Image* image, const std::vector<eng::Ref<eng::Sprite>>& frames, std::int32_t index);
    // Shows the set's pose when the set has it.
    static void ShowPose(eng::Image* image, const ViewerSpriteSet* set, std::int32_t pose);
    // The name of the asset a sprite was cut from: its texture's name, the sprite's own without a texture.
    static std::string AssetName(const eng::Sprite* sprite);
    // True when the image shows a sprite of the same asset as the set's pose.
    static bool Shows(const eng::Image* image, const ViewerSpriteSet* set, std::int32_t pose);
    // True when the image shows a sprite whose asset is named so (a non-empty name).
    static bool ShowsName(const eng::Image* image, const std::string& name);
    // The image's size becomes ceil(pixels × 4.21) of the shown sprite's rectangle.
    static void SizeToSprite(eng::Image* image);
};

}  // namespace game
