#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/lists/SaveSlotThumbnail.h"

namespace eng {
class Animator;
class Behaviour;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Texture2D;
}  // namespace eng

namespace game::owned {
class ConditionDisplay;
}

namespace game {

// The scene parts of one save slot row of the pointer-driven menu, and the thumbnail's texture and sprite,
// which it owns. Every part is optional. Main thread only.
class SaveSlotRowView : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kFrameCount = 5;
    // The first frames are the party members' portrait frames.
    static constexpr std::int32_t kPortraitFrames = 4;

    // Prefab settings.
    eng::Ref<eng::Image> thumbnail;
    eng::Ref<eng::Text> captionText;
    eng::Ref<eng::GameObject> numberObject;
    eng::Ref<eng::Text> numberText;
    eng::Ref<eng::Text> leaderNameText;
    eng::Ref<eng::Text> levelLabel;
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::Text> playTimeLabel;
    eng::Ref<eng::Text> hoursText;
    eng::Ref<eng::Text> minutesText;
    eng::Ref<eng::Text> playTimeText;
    eng::Ref<eng::Text> separatorLabel;
    eng::Ref<eng::Text> locationText;
    eng::Ref<eng::Text> extraText;
    eng::Ref<eng::GameObject> messagePanel;
    eng::Ref<eng::Text> messageText;
    // One per party position.
    std::vector<eng::Ref<owned::ConditionDisplay>> conditionDisplays;
    eng::Ref<eng::GameObject> cursorAnchor;
    std::array<eng::Ref<eng::GameObject>, kFrameCount> frames;
    eng::Ref<eng::GameObject> partyPanel;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Behaviour> inputHandler;
    eng::Ref<eng::GameObject> progressMark;
    eng::Ref<eng::Text> firstDateText;
    eng::Ref<eng::Text> secondDateText;
    eng::Ref<eng::GameObject> badgeContainer;
    eng::Ref<eng::GameObject> badge21;
    eng::Ref<eng::GameObject> badge22;

    // Thumbnail, labels, message panel, party panel, progress mark and dates hidden; texts emptied, the play
    // time in the normal colour, the dates in theirs, the badges' container hidden.
    void Clear();
    // Clear, then every label shown with its fixed caption, the message panel with the empty-slot text, all
    // five frames shown; the thumbnail, party panel and progress mark stay hidden.
    void ShowDefault();
    // The empty-slot text on the message panel, the party panel hidden, the five frames shown.
    void ShowEmptyLook();
    void ShowLevelLabels();
    void ShowPlayTimeLabels();
    void SetMessageVisible(bool visible);
    void SetNumberVisible(bool visible);
    void SetBadgeContainerVisible(bool visible);
    void ShowLevel(bool visible);
    void ShowLocation(bool visible);
    void ShowExtraText(bool visible);
    void SetPortraitFramesVisible(bool visible);
    void SetInputEnabled(bool enabled);
    void SetLocationText(const std::string& text);
    // Hours before the colon, minutes after it, the whole text on the full play-time text.
    void SetPlayTime(const std::string& text);
    // Destroys the previous picture and shows this one (see SaveSlotThumbnail::Show).
    void SetThumbnail(eng::Texture2D* texture);
    void SetThumbnailVisible(bool visible);
    // The image shows the sprite (and so its texture); a missing sprite hides the image. Nothing without
    // an image.
    static void SetImageFromSprite(eng::Image* image, eng::Sprite* sprite);

    eng::Texture2D* thumbnailTexture() const { return thumbnail_.texture(); }
    eng::Sprite* thumbnailSprite() const { return thumbnail_.sprite(); }

    std::string TypeName() const override { return "SaveSlotRowView"; }

protected:
    void OnDestroy() override;

private:
    SaveSlotThumbnail thumbnail_;
};

}  // namespace game
