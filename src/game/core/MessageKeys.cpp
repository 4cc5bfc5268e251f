/*
 * Turns the numeric text places that screens use into string message keys through one lookup table
 * built inside the function. The table holds only keys, so a caller still has to look up the
 * displayed text with the result. Nothing changes after the first call, and later calls only
 * search.
 */
#include "game/core/MessageKeys.h"

#include <unordered_map>

namespace game {

// Returns a reference to a string with static storage, so callers may keep it while the program
// runs. Names with equal numbers share an entry: GuideLastPage is TitleQuit, 250, and gives
// "title.quit".
const std::string& MessageKeys::At(std::int32_t place) {
    // Built once, on the first call, with initialization that is safe across threads. Entries are
    // matched by number, so their order here is free, but each place may appear only once because
    // the map keeps a single entry per key.
    static const std::unordered_map<std::int32_t, std::string> keys{
        {TitleSettings, "title.settings"},
        {Back, "menu.back"},
        {TitleLanguage, "title.language"},
        {TitleDisplay, "title.display"},
        {TitlePadKeys, "title.keys.pad"},
        {TitleKeyboardKeys, "title.keys.keyboard"},
        {TitleLabelFirst, "title.label.first"},
        {TitleLabelSecond, "title.label.second"},
        {TitleNewGame, "title.new_game"},
        {TitleScenes, "title.scenes"},
        {TitleOther, "title.other"},
        {TitleSceneA, "title.scene.a"},
        {TitleSceneB, "title.scene.b"},
        {TitleSceneC, "title.scene.c"},
        {TitleWebLink, "title.web_link"},
        {TitleQuit, "title.quit"},
        {TitleTextViewer, "title.text_viewer"},
        {EntryListEmpty, "menu.entry_list.empty"},
        {OverwriteQuestion, "save.overwrite.question"},
        {SaveDone, "save.result.done"},
        {LoadTitle, "load.title"},
        {OverwriteYes, "save.overwrite.yes"},
        {OverwriteNo, "save.overwrite.no"},
        {LoadQuestion, "load.question"},
        {GuideSwitchPage, "guide.switch_page"},
        {GuideClose, "guide.close"},
        {GuideDecide, "guide.decide"},
        {GuideSelect, "guide.select"},
        {ResultOk, "menu.ok"},
        {Yes, "menu.yes"},
        {No, "menu.no"},
        {SaveTitle, "save.title"},
        {AskSaveFirst, "save.ask.first"},
        {AskSaveSecond, "save.ask.second"},
        {ConfirmLeave, "save.confirm.leave"},
        {ConfirmQuit, "save.confirm.quit"},
        {SaveFailed, "save.result.failed"},
        {DiskFull, "save.result.disk_full"},
        {EntryListValue, "menu.entry_list.value"},
        {FieldNoticeBoth, "field.notice.both"},
        {FieldNoticeSecondOnly, "field.notice.second_only"},
        {FieldNoticeFirstOnly, "field.notice.first_only"},
        {FieldQuitTitle, "field.quit.title"},
        {FieldQuitQuestion, "field.quit.question"},
        {FieldQuitNote, "field.quit.note"},
        {HideInterface, "battle.hide_interface"},
        {SlotPlayTimeCaption, "save.slot.play_time"},
        {SlotTimeSeparator, "save.slot.time_separator"},
        {SlotValueCaption, "save.slot.value"},
        {SlotSpecialA, "save.slot.special_a"},
        {SlotSpecialB, "save.slot.special_b"},
        {SlotCaption, "save.slot.caption"},
        {SlotEmpty, "save.slot.empty"},
        {SlotDateSplitter, "save.slot.date_splitter"},
        {SlotLocationBoth, "caption.location.both"},
        {SlotLocationArea, "caption.location.area"},
        {SlotLocationNone, "caption.location.none"},
        {SlotDatePattern, "save.slot.date_pattern"},
        {SlotDamagedSpecial, "save.slot.damaged_special"},
        {SlotDamaged, "save.slot.damaged"},
        {SaveResultSeparator, "save.result.separator"},
        {ItemListEmpty, "item.list.empty"},
    };
    // Static because its reference leaves the function; a local string would dangle.
    static const std::string none;
    // find is used because the map is const and operator[] would need to insert.
    const auto found = keys.find(place);
    // Both branches are const std::string lvalues, so no temporary is made. A place with no entry,
    // such as 0, gives the shared empty string.
    return found != keys.end() ? found->second : none;
}

}  // namespace game
