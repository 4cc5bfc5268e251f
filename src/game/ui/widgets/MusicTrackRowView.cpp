/*
 * Fills one track row and switches its icons, leaving out whatever parts the prefab did not set.
 * Setup hands the duration to the time display, which stops and shows it, and then passes through
 * SetPlaying so a refilled row starts as stopped.
 */
#include "game/ui/widgets/MusicTrackRowView.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/MusicTrackInfo.h"
#include "game/ui/widgets/PlayTimeDisplay.h"
#include "game/ui/widgets/PlayTimeText.h"

namespace game {

void MusicTrackRowView::Setup(std::int32_t number, const MusicTrackInfo& info) {
    UiExtensions::SetTextSafe(numberLabel.get(), PlayTimeText::FormatNumber(number));
    UiExtensions::SetTextSafe(titleLabel.get(), info.title);
    if (PlayTimeDisplay* display = timeDisplay.get(); eng::Alive(display))
        display->SetDuration(info.duration);
    SetPlaying(false);
}

void MusicTrackRowView::SetTextColor(std::uint32_t packed) {
    const eng::Color colour = UiColorTable::Unpack(packed);
    UiExtensions::SetColorSafe(titleLabel.get(), colour);
    UiExtensions::SetColorSafe(numberLabel.get(), colour);
    // The time labels belong to the display's own text, so the colour has to go through two
    // references, each checked before use.
    PlayTimeDisplay* display = timeDisplay.get();
    PlayTimeText* text = eng::Alive(display) ? display->text.get() : nullptr;
    if (eng::Alive(text))
        text->SetColor(colour);
}

void MusicTrackRowView::SetPlaying(bool playing) {
    eng::Component* play = playIcon.get();
    eng::Component* stop = stopIcon.get();
    // Both icons are checked before either changes, so a row with just one icon keeps it as it is.
    if (!eng::Alive(play) || !eng::Alive(stop))
        return;
    UiExtensions::SetObjectActive(play->gameObject(), playing);
    UiExtensions::SetObjectActive(stop->gameObject(), !playing);
}

void MusicTrackRowView::SetMarkerVisible(bool visible) {
    UiExtensions::SetObjectActive(marker.get(), visible);
}

}  // namespace game
