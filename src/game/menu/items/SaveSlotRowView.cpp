/*
 * Holds the widgets of one save row and switches them between a blank state, the default look of
 * an empty slot and whatever the row writes afterwards. ShowDefault is the usual entry: it clears
 * everything, shows the labels again and finishes with the empty-slot message. The small show and
 * set methods then change single parts, and most of them touch either the visibility or the text,
 * so a hidden label keeps its text. The thumbnail's texture goes through its own holder, which is
 * released when the view is destroyed.
 */
#include "game/menu/items/SaveSlotRowView.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
constexpr std::int32_t kDateColour = 9;

void SaveSlotRowViewColour(eng::Text* label, std::int32_t entry) {
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(entry));
}
void SaveSlotRowViewShow(eng::Text* label, bool visible) {
    UiExtensions::SetComponentActive(label, visible);
}
// Enables the label as well as filling it, so a caption that Clear hid comes back with its text.
void ShowKey(eng::Text* label, std::int32_t place) {
    SaveSlotRowViewShow(label, true);
    UiViewUtil::SetTextByKeyFormatted(label, MessageKeys::At(place));
}
}  // namespace

// Blanks the row without making it presentable: many labels are left disabled, so ShowDefault has
// to follow before the row is shown. The portrait frames and the number object are not touched.
void SaveSlotRowView::Clear() {
    SetThumbnailVisible(false);
    // These labels lose their text but keep their enabled state. Of their colours only that of the
    // play time is reset, further down; a caption or number colour set by the row survives a
    // Clear.
    for (eng::Text* label : {captionText.get(), numberText.get(), leaderNameText.get(), levelText.get(),
                             playTimeText.get(), locationText.get(), extraText.get()})
        UiExtensions::SetTextSafe(label, "");
    for (eng::Text* caption : {levelLabel.get(), playTimeLabel.get()}) {
        SaveSlotRowViewShow(caption, false);
        UiExtensions::SetTextSafe(caption, "");
        SaveSlotRowViewColour(caption, UiColorTable::kCaption);
    }
    for (eng::Text* label : {hoursText.get(), minutesText.get()}) {
        SaveSlotRowViewShow(label, false);
        UiExtensions::SetTextSafe(label, "");
        SaveSlotRowViewColour(label, UiColorTable::kNormalText);
    }
    SaveSlotRowViewColour(playTimeText.get(), UiColorTable::kNormalText);
    SaveSlotRowViewShow(separatorLabel.get(), false);
    SaveSlotRowViewColour(separatorLabel.get(), UiColorTable::kNormalText);
    SaveSlotRowViewColour(messageText.get(), UiColorTable::kDimmed);
    UiExtensions::SetObjectActive(messagePanel.get(), false);
    UiExtensions::SetObjectActive(partyPanel.get(), false);
    UiExtensions::SetObjectActive(progressMark.get(), false);
    for (eng::Text* date : {firstDateText.get(), secondDateText.get()}) {
        SaveSlotRowViewShow(date, false);
        UiExtensions::SetTextSafe(date, "");
        SaveSlotRowViewColour(date, kDateColour);
    }
    UiExtensions::SetObjectActive(badgeContainer.get(), false);
}

// Clear must run first, as it disables labels and the message panel that the later steps switch on
// again. The result is an empty slot, so a row that holds a save still has to take the message
// down through SetNoData.
void SaveSlotRowView::ShowDefault() {
    Clear();
    for (eng::Text* label :
         {captionText.get(), numberText.get(), leaderNameText.get(), levelText.get(), playTimeText.get(),
          locationText.get(), extraText.get(), firstDateText.get(), secondDateText.get()})
        SaveSlotRowViewShow(label, true);
    UiExtensions::SetObjectActive(numberObject.get(), true);
    ShowLevelLabels();
    ShowPlayTimeLabels();
    ShowEmptyLook();
}

void SaveSlotRowView::ShowEmptyLook() {
    ShowKey(messageText.get(), MessageKeys::SlotEmpty);
    SetMessageVisible(true);
    // The party panel goes off while the frames go on, unlike SetPortraitFramesVisible, which
    // gives both the same state.
    UiExtensions::SetObjectActive(partyPanel.get(), false);
    for (const eng::Ref<eng::GameObject>& frame : frames)
        UiExtensions::SetObjectActive(frame.get(), true);
}

// Shows the play-time caption along with the level caption, so ShowDefault writes it twice to the
// same effect.
void SaveSlotRowView::ShowLevelLabels() {
    ShowKey(levelLabel.get(), MessageKeys::SlotValueCaption);
    ShowKey(playTimeLabel.get(), MessageKeys::SlotPlayTimeCaption);
}

void SaveSlotRowView::ShowPlayTimeLabels() {
    ShowKey(playTimeLabel.get(), MessageKeys::SlotPlayTimeCaption);
    ShowKey(separatorLabel.get(), MessageKeys::ColonMark);
    for (eng::Text* label : {hoursText.get(), minutesText.get(), playTimeText.get()})
        SaveSlotRowViewShow(label, true);
}

// Switches the whole panel; the message text inside keeps its last wording and its own enabled
// state.
void SaveSlotRowView::SetMessageVisible(bool visible) {
    UiExtensions::SetObjectActive(messagePanel.get(), visible);
}

void SaveSlotRowView::SetNumberVisible(bool visible) {
    SaveSlotRowViewShow(numberText.get(), visible);
    UiExtensions::SetObjectActive(numberObject.get(), visible);
}

void SaveSlotRowView::SetBadgeContainerVisible(bool visible) {
    UiExtensions::SetObjectActive(badgeContainer.get(), visible);
}

// Hides the caption and the value together. The value's text is kept, so a level written while
// hidden appears once this is called with true.
void SaveSlotRowView::ShowLevel(bool visible) {
    SaveSlotRowViewShow(levelLabel.get(), visible);
    SaveSlotRowViewShow(levelText.get(), visible);
}

void SaveSlotRowView::ShowLocation(bool visible) {
    SaveSlotRowViewShow(locationText.get(), visible);
}

void SaveSlotRowView::ShowExtraText(bool visible) {
    SaveSlotRowViewShow(extraText.get(), visible);
}

void SaveSlotRowView::SetImageFromSprite(eng::Image* image, eng::Sprite* sprite) {
    if (image == nullptr)
        return;
    // Without a sprite the image is only disabled and keeps its former sprite; the next real
    // sprite replaces it and enables the image again.
    if (sprite == nullptr) {
        UiExtensions::SetComponentActive(image, false);
        return;
    }
    image->set_sprite(sprite);
    UiExtensions::SetComponentActive(image, true);
}

void SaveSlotRowView::SetPortraitFramesVisible(bool visible) {
    // Goes by index, so frames must hold at least kPortraitFrames entries.
    for (std::int32_t i = 0; i < kPortraitFrames; ++i)
        UiExtensions::SetObjectActive(frames[static_cast<std::size_t>(i)].get(), visible);
    UiExtensions::SetObjectActive(partyPanel.get(), visible);
}

void SaveSlotRowView::SetInputEnabled(bool enabled) {
    if (eng::Behaviour* handler = inputHandler.get())
        handler->set_enabled(enabled);
}

void SaveSlotRowView::SetLocationText(const std::string& text) {
    UiExtensions::SetTextSafe(locationText.get(), text);
}

void SaveSlotRowView::SetPlayTime(const std::string& text) {
    // The text is split at its first two colons: "12:34:56" gives hours "12" and minutes "34",
    // while the full text goes to playTimeText. With "12:34" the second search finds nothing, the
    // length becomes very large and substr stops at the end, giving "34". Without a colon the
    // whole text lands in the hours and the minutes are empty.
    const std::size_t colon = text.find(':');
    UiExtensions::SetTextSafe(hoursText.get(), text.substr(0, colon));
    UiExtensions::SetTextSafe(minutesText.get(),
                              colon == std::string::npos
                                  ? std::string()
                                  : text.substr(colon + 1, text.find(':', colon + 1) - colon - 1));
    UiExtensions::SetTextSafe(playTimeText.get(), text);
}

void SaveSlotRowView::SetThumbnail(eng::Texture2D* texture) {
    // Two similar names: thumbnail_ is the holder that keeps track of the texture, thumbnail the
    // image component it is shown on. The row sets the visibility right after this call.
    thumbnail_.Show(thumbnail.get(), texture);
}

void SaveSlotRowView::SetThumbnailVisible(bool visible) {
    UiExtensions::SetComponentActive(thumbnail.get(), visible);
}

// The holder's texture has to be let go here, as nothing else in the view releases it.
void SaveSlotRowView::OnDestroy() {
    thumbnail_.Release();
}

}  // namespace game
