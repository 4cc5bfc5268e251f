/*
 * Drives a panel of three caption and value pairs plus a note and a counter that appear in one
 * build variant only. Reset hides the root and restyles the labels, and the caption methods switch
 * pairs on and fill in their message texts. The setters then write the values. ShowDefaultCaptions
 * passes through Reset, so ShowRoot has to come after it for the panel to be seen.
 */
#include "game/ui/widgets/PlayTimePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// The build variant that shows the note.
constexpr std::int32_t kNoteVariant = 6;

// Switches on both halves of a pair but writes the caption only; the value keeps its text until a
// setter changes it. Without a message table the caption keeps its old text too.
void ShowCaption(eng::Text* caption, eng::Text* value, std::int32_t key) {
    UiExtensions::SetComponentActive(caption, true);
    UiExtensions::SetComponentActive(value, true);
    if (MessageTable::HasInstance())
        UiExtensions::SetTextSafe(caption, MessageTable::Instance()->Get(MessageKeys::At(key), true));
}
}  // namespace

void PlayTimePanel::Reset() {
    UiExtensions::SetObjectActive(panelRoot.get(), false);
    for (eng::Text* caption : {captionA.get(), captionC.get()})
        UiViewUtil::ResetLabel(caption, UiColorTable::Get(UiColorTable::kCaption));
    // captionB is styled with the values because it holds the colon between valueA and valueB and
    // should look like part of them.
    for (eng::Text* value : {valueC.get(), valueA.get(), captionB.get(), valueB.get()})
        UiViewUtil::ResetLabel(value, UiColorTable::Get(UiColorTable::kNormalText));
    const bool noted = ConfigManager::GetVariantId() == kNoteVariant;
    if (noted) {
        UiViewUtil::ResetLabel(noteLabel.get(), UiColorTable::Get(UiColorTable::kCaption));
        UiViewUtil::SetTextByKeyFormatted(noteLabel.get(), MessageKeys::At(MessageKeys::PlayTimeNote));
        UiViewUtil::ResetLabel(counterText.get(), UiColorTable::Get(UiColorTable::kNormalText));
    }
    // These run in every variant, so the note parts are also switched off where they do not
    // belong.
    UiExtensions::SetComponentActive(noteLabel.get(), noted);
    UiExtensions::SetComponentActive(counterText.get(), noted);
    UiExtensions::SetComponentActive(noteIcon.get(), noted);
    UiExtensions::SetObjectActive(noteObject.get(), noted);
}

void PlayTimePanel::ShowDefaultCaptions() {
    Reset();
    ShowCaptionsAB();
    ShowCaptionC();
}

void PlayTimePanel::ShowCaptionsAB() {
    ShowCaption(captionA.get(), valueA.get(), MessageKeys::SlotPlayTimeCaption);
    ShowCaption(captionB.get(), valueB.get(), MessageKeys::ColonMark);
}

void PlayTimePanel::ShowCaptionC() {
    ShowCaption(captionC.get(), valueC.get(), MessageKeys::MoneyCaption);
}

void PlayTimePanel::SetSplitText(const std::string& text) {
    const std::size_t colon = text.find(':');
    // Without a colon the length is npos, so substr returns the whole text.
    UiExtensions::SetTextSafe(valueA.get(), text.substr(0, colon));
    std::string second;
    if (colon != std::string::npos) {
        // A second colon ends the second part: "1:23:45" has colons at 1 and 4, so two characters
        // from position 2 give "23", and "45" is not shown.
        const std::size_t next = text.find(':', colon + 1);
        second = text.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
    }
    UiExtensions::SetTextSafe(valueB.get(), second);
}

void PlayTimePanel::SetValueColour(std::uint32_t packedColour) {
    // valueA stands for all three labels: when it already has the colour, the other two are not
    // touched. Code that recolours valueB or captionB alone must not count on this method to
    // restore them.
    if (eng::Alive(valueA.get()) && ColourEquals(valueA->color(), packedColour))
        return;
    const eng::Color colour = UiColorTable::Unpack(packedColour);
    for (eng::Text* text : {valueA.get(), valueB.get(), captionB.get()})
        UiExtensions::SetColorSafe(text, colour);
}

void PlayTimePanel::SetCounterText(const std::string& text) {
    UiExtensions::SetTextSafe(counterText.get(), text);
}

void PlayTimePanel::SetValueCText(const std::string& text) {
    UiExtensions::SetTextSafe(valueC.get(), text);
}

void PlayTimePanel::ShowRoot() {
    UiExtensions::SetObjectActive(panelRoot.get(), true);
}

bool PlayTimePanel::ColourEquals(const eng::Color& colour, std::uint32_t packedColour) {
    return colour == UiColorTable::Unpack(packedColour);
}

}  // namespace game
