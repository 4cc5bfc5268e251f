/*
 * Drives the five labels of a list header as two groups that are shown and captioned separately
 * but cleared together. ShowAll is the full reset, after which the captions are written and the
 * values wait, empty, for the value setters. Those setters write text and the colour setters write
 * colour; making a label visible is left to the group methods.
 */
#include "game/ui/panels/EntryListHeaderParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/panels/CostEntryRow.h"

namespace game {

namespace {

// The captions' places.
constexpr std::int32_t kFirstCaption = 15;
// Both constants are positions for MessageKeys::At, which yields the key that the message table
// then looks up.
constexpr std::int32_t kSecondCaption = 14;

// The colour is given as an entry of the colour table here, whereas Colour below takes an already
// packed value.
void Reset(eng::Text* label, std::int32_t colourEntry) {
    if (label == nullptr)
        return;
    UiExtensions::SetComponentActive(label, false);
    UiExtensions::SetTextSafe(label, "");
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(colourEntry));
}

void ShowLabel(eng::Text* label) {
    UiExtensions::SetComponentActive(label, true);
}

// Without a message table the label keeps the text it had, which is the empty one right after
// Clear.
void Caption(eng::Text* label, std::int32_t place) {
    if (MessageTable::HasInstance())
        UiExtensions::SetTextSafe(label, MessageTable::Instance()->Get(MessageKeys::At(place), true));
}

void Colour(eng::Text* label, std::uint32_t packedColour) {
    UiExtensions::SetColorSafe(label, UiColorTable::Unpack(packedColour));
}

}  // namespace

void EntryListHeaderParts::Clear() {
    Reset(firstCaption.get(), UiColorTable::kCaption);
    Reset(firstValue.get(), UiColorTable::kNormalText);
    Reset(secondValueA.get(), UiColorTable::kNormalText);
    Reset(secondValueB.get(), UiColorTable::kNormalText);
    Reset(secondCaption.get(), UiColorTable::kNormalText);
}

void EntryListHeaderParts::ShowFirstGroup() {
    ShowLabel(firstCaption.get());
    ShowLabel(firstValue.get());
    Caption(firstCaption.get(), kFirstCaption);
}

void EntryListHeaderParts::ShowSecondGroup() {
    ShowLabel(secondValueA.get());
    ShowLabel(secondValueB.get());
    ShowLabel(secondCaption.get());
    Caption(secondCaption.get(), kSecondCaption);
}

// Clear has to run first: after the group calls it would hide the labels again and wipe their
// captions. Colours set earlier through the setters are lost here and must be applied again.
void EntryListHeaderParts::ShowAll() {
    Clear();
    ShowFirstGroup();
    ShowSecondGroup();
}

void EntryListHeaderParts::SetFirstValue(const std::string& text) {
    UiExtensions::SetTextSafe(firstValue.get(), text);
}

void EntryListHeaderParts::SetSecondValues(const std::string& textA, const std::string& textB) {
    UiExtensions::SetTextSafe(secondValueA.get(), textA);
    UiExtensions::SetTextSafe(secondValueB.get(), textB);
}

void EntryListHeaderParts::SetFirstCaptionColor(std::uint32_t packedColour) {
    Colour(firstCaption.get(), packedColour);
}

void EntryListHeaderParts::SetFirstValueColor(std::uint32_t packedColour) {
    Colour(firstValue.get(), packedColour);
}

void EntryListHeaderParts::SetSecondValueAColor(std::uint32_t packedColour) {
    Colour(secondValueA.get(), packedColour);
}

void EntryListHeaderParts::SetSecondValueBColor(std::uint32_t packedColour) {
    Colour(secondValueB.get(), packedColour);
}

void EntryListHeaderParts::SetSecondCaptionColor(std::uint32_t packedColour) {
    Colour(secondCaption.get(), packedColour);
}

}  // namespace game
