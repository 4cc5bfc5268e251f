/*
 * Holds the fixed list of title commands and turns it into records with readable labels. The
 * static entry list gives the order and the label keys; Setup looks the labels up and fills the
 * records, so it has to run before they are read, and again to pick up another language.
 */
#include "game/menu/title/TitleCommandTable.h"

#include "game/core/MessageKeys.h"
#include "game/system/messages/FixedText.h"

namespace game::title {

// The bounds rise, so each test needs only its upper limit: 5 gives Main, 9 fails the first test
// and gives Scenes, 15 gives Other and 20 falls through to Settings.
TitleCommandGroup GroupOf(std::int32_t command) {
    if (command < 6)
        return TitleCommandGroup::Main;
    if (command < 12)
        return TitleCommandGroup::Scenes;
    if (command < 16)
        return TitleCommandGroup::Other;
    return TitleCommandGroup::Settings;
}

const std::vector<TitleCommandTable::Entry>& TitleCommandTable::Entries() {
    static const std::vector<Entry> entries{
        {1, MessageKeys::LoadTitle},     {2, MessageKeys::TitleNewGame},
        {3, MessageKeys::TitleScenes},   {4, MessageKeys::TitleOther},
        {5, MessageKeys::TitleQuit},     {6, MessageKeys::TitleSceneA},
        {7, MessageKeys::TitleSceneB},   {8, MessageKeys::TitleSceneC},
        {9, MessageKeys::Back},          {12, MessageKeys::TitleSettings},
        {14, MessageKeys::TitleWebLink}, {15, MessageKeys::TitleTextViewer},
        {16, MessageKeys::TitlePadKeys}, {17, MessageKeys::TitleKeyboardKeys},
        {19, MessageKeys::TitleDisplay}, {18, MessageKeys::TitleLanguage},
        {20, MessageKeys::Back},
    };
    return entries;
}

void TitleCommandTable::Setup() {
    // Clearing first lets a repeated call replace the records instead of appending a second set.
    records_.clear();
    for (const Entry& entry : Entries()) {
        records_.push_back({entry.command, FixedText::Get(entry.labelPlace)});
    }
}

}  // namespace game::title
