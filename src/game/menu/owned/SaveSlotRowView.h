#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/lists/SaveSlotThumbnail.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
class Text;
class Texture2D;
}  // namespace eng

namespace game::owned {

class ConditionDisplay;

// The scene parts of one save slot row, and the thumbnail's texture and sprite, which it owns: a new
// thumbnail destroys the previous pair, and both go with the view. Main thread only.
class SaveSlotRowView : public eng::MonoBehaviour {
public:
    // The width a thumbnail is shown at; its height follows the picture's proportions.
    static constexpr float kThumbnailWidth = SaveSlotThumbnail::kWidth;

    // Prefab settings.
    eng::Ref<eng::Image> thumbnail;
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<eng::GameObject> numberFrame;
    eng::Ref<eng::Text> numberLabel;
    eng::Ref<eng::Text> leaderNameLabel;
    eng::Ref<eng::Text> valueCaptionLabel;
    eng::Ref<eng::Text> valueLabel;
    eng::Ref<eng::Text> locationLabel;
    eng::Ref<eng::Text> extraLabel;
    eng::Ref<eng::Text> playTimeCaptionLabel;
    eng::Ref<eng::Text> hoursLabel;
    eng::Ref<eng::Text> separatorLabel;
    eng::Ref<eng::Text> minutesLabel;
    eng::Ref<eng::Text> statusLabel;
    // One condition marker row per party position: shown with the member there, or hidden.
    std::vector<eng::Ref<ConditionDisplay>> memberDisplays;
    eng::Ref<eng::GameObject> frameObject;
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::GameObject> activeCursorAnchor;
    eng::Ref<eng::GameObject> dataPartA;
    eng::Ref<eng::GameObject> dataPartB;
    eng::Ref<eng::GameObject> emptyPart;
    eng::Ref<eng::GameObject> completionMark;
    eng::Ref<eng::Text> dateLabel;
    eng::Ref<eng::Text> timeLabel;
    eng::Ref<eng::GameObject> specialBadge;
    eng::Ref<eng::GameObject> secondSlotMark;
    eng::Ref<eng::GameObject> standardMark;

    // Hides the thumbnail and empties every label, captions in their caption colour, the status dimmed.
    void Clear();
    // Clear, then the layout of a slot with data: labels shown with their fixed captions, the empty text
    // prepared, the data parts hidden, the thumbnail still hidden.
    void Reset();
    // Destroys the previous thumbnail pair, holds the texture (null: none) and shows it over its whole
    // rectangle, kThumbnailWidth wide.
    void SetThumbnailTexture(eng::Texture2D* texture);
    void SetThumbnailVisible(bool visible);
    // Hours before the first colon, minutes after it; a text without a colon leaves the minutes empty.
    void SetPlayTime(const std::string& text);
    void SetEmptyVisible(bool visible);
    void SetDataVisible(bool visible);
    void SetSpecialBadgeVisible(bool visible);
    // The value caption (with its fixed text) and the value label.
    void ShowValueCaption(bool visible);
    // The location and extra labels.
    void ShowExtraText(bool visible);
    // The play-time caption and separator with their fixed texts, the hours and minutes labels.
    void ShowPlayTimeLabels(bool visible);
    // The empty-slot text on the status label, the empty part shown and both data parts hidden.
    void ShowEmptyState();
    void ShowDate(bool visible);

    eng::Texture2D* thumbnailTexture() const { return thumbnail_.texture(); }
    eng::Sprite* thumbnailSprite() const { return thumbnail_.sprite(); }

    std::string TypeName() const override { return "owned::SaveSlotRowView"; }

protected:
    void OnDestroy() override;

private:
    SaveSlotThumbnail thumbnail_;
};

}  // namespace game::owned
