/*
 * Switches, empties and colours the scene parts of a save slot row; which data goes in is decided
 * by the row that calls it. Clear brings labels and thumbnail to a blank start, and Reset builds
 * the standard layout on top of that through the Show methods. Labels and the larger parts around
 * them are switched separately, so a label can be enabled while its data part is still hidden. The
 * thumbnail's texture and sprite are left to thumbnail_, which is released when the view is
 * destroyed.
 */
#include "game/menu/owned/SaveSlotRowView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::owned {

namespace {
constexpr std::int32_t kDateColour = 9;

void Empty(eng::Text* label) {
    UiExtensions::SetTextSafe(label, "");
}
void SaveSlotRowViewColour(eng::Text* label, std::int32_t entry) {
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(entry));
}
void ShowLabel(eng::Text* label, bool visible) {
    UiExtensions::SetComponentActive(label, visible);
}
// Writes the text on every showing, because Clear empties the fixed captions as well; enabling the
// label alone would bring back a blank one.
void ShowKey(eng::Text* label, std::int32_t place) {
    ShowLabel(label, true);
    UiViewUtil::SetTextByKeyFormatted(label, MessageKeys::At(place));
}
}  // namespace

// The number frame, the special badge and the two slot marks are not touched, here or in Reset, so
// a reused row keeps them until they are set again. The thumbnail is hidden but its texture stays
// held.
void SaveSlotRowView::Clear() {
    SetThumbnailVisible(false);
    for (eng::Text* label : {captionLabel.get(), numberLabel.get(), leaderNameLabel.get(), valueLabel.get(),
                             locationLabel.get(), extraLabel.get()})
        Empty(label);
    for (eng::Text* caption : {playTimeCaptionLabel.get(), valueCaptionLabel.get()}) {
        ShowLabel(caption, false);
        Empty(caption);
        SaveSlotRowViewColour(caption, UiColorTable::kCaption);
    }
    for (eng::Text* label : {hoursLabel.get(), separatorLabel.get(), minutesLabel.get()}) {
        Empty(label);
        SaveSlotRowViewColour(label, UiColorTable::kNormalText);
    }
    Empty(statusLabel.get());
    SaveSlotRowViewColour(statusLabel.get(), UiColorTable::kDimmed);
    UiExtensions::SetObjectActive(dataPartB.get(), false);
    UiExtensions::SetObjectActive(completionMark.get(), false);
    UiViewUtil::ResetLabel(dateLabel.get(), UiColorTable::Get(kDateColour));
    UiViewUtil::ResetLabel(timeLabel.get(), UiColorTable::Get(kDateColour));
}

void SaveSlotRowView::Reset() {
    // Has to come first: it hides and empties the captions that the calls below show and fill.
    Clear();
    for (eng::Text* label : {captionLabel.get(), numberLabel.get(), leaderNameLabel.get()})
        ShowLabel(label, true);
    ShowValueCaption(true);
    ShowExtraText(true);
    ShowPlayTimeLabels(true);
    ShowEmptyState();
    ShowDate(true);
}

void SaveSlotRowView::ShowExtraText(bool visible) {
    ShowLabel(locationLabel.get(), visible);
    ShowLabel(extraLabel.get(), visible);
}

// Caption and separator have fixed texts and go through ShowKey; hours and minutes are only
// switched, since their texts come from SetPlayTime.
void SaveSlotRowView::ShowPlayTimeLabels(bool visible) {
    if (visible) {
        ShowKey(playTimeCaptionLabel.get(), MessageKeys::SlotPlayTimeCaption);
        ShowKey(separatorLabel.get(), MessageKeys::ColonMark);
    } else {
        ShowLabel(playTimeCaptionLabel.get(), false);
        ShowLabel(separatorLabel.get(), false);
    }
    ShowLabel(hoursLabel.get(), visible);
    ShowLabel(minutesLabel.get(), visible);
}

void SaveSlotRowView::ShowEmptyState() {
    ShowKey(statusLabel.get(), MessageKeys::SlotEmpty);
    SetEmptyVisible(true);
    SetDataVisible(false);
}

void SaveSlotRowView::SetThumbnailVisible(bool visible) {
    UiExtensions::SetComponentActive(thumbnail.get(), visible);
}

void SaveSlotRowView::SetThumbnailTexture(eng::Texture2D* texture) {
    thumbnail_.Show(thumbnail.get(), texture);
}

// Anything after a second colon is dropped: "12:34:56" gives "12" and "34". With "12:34" the
// second search finds nothing, the length becomes huge and substr cuts it at the end of the text,
// again giving "34". "1234" goes whole into the hours.
void SaveSlotRowView::SetPlayTime(const std::string& text) {
    const std::size_t colon = text.find(':');
    UiExtensions::SetTextSafe(hoursLabel.get(), text.substr(0, colon));
    UiExtensions::SetTextSafe(minutesLabel.get(),
                              colon == std::string::npos
                                  ? std::string()
                                  : text.substr(colon + 1, text.find(':', colon + 1) - colon - 1));
}

void SaveSlotRowView::SetEmptyVisible(bool visible) {
    UiExtensions::SetObjectActive(emptyPart.get(), visible);
}

void SaveSlotRowView::SetDataVisible(bool visible) {
    UiExtensions::SetObjectActive(dataPartA.get(), visible);
    UiExtensions::SetObjectActive(dataPartB.get(), visible);
}

void SaveSlotRowView::SetSpecialBadgeVisible(bool visible) {
    UiExtensions::SetObjectActive(specialBadge.get(), visible);
}

void SaveSlotRowView::ShowValueCaption(bool visible) {
    if (visible)
        ShowKey(valueCaptionLabel.get(), MessageKeys::SlotValueCaption);
    else
        ShowLabel(valueCaptionLabel.get(), false);
    ShowLabel(valueLabel.get(), visible);
}

void SaveSlotRowView::ShowDate(bool visible) {
    ShowLabel(dateLabel.get(), visible);
    ShowLabel(timeLabel.get(), visible);
}

void SaveSlotRowView::OnDestroy() {
    thumbnail_.Release();
}

}  // namespace game::owned
