#include "game/core/MessageKeys.h"

#include <unordered_map>

namespace game {

const std::string& MessageKeys::At(std::int32_t place) {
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
        {TargetAllAllies, "battle.target.all_allies"},
        {TargetOneAlly, "battle.target.one_ally"},
        {TargetAllEnemies, "battle.target.all_enemies"},
        {TargetOneEnemy, "battle.target.one_enemy"},
        {CommandPageGuide, "battle.command.page"},
        {TargetGroupFixedName, "battle.target.group_fixed"},
        {ItemCountMark, "battle.window.count_mark"},
        {ValueSeparator, "battle.window.separator"},
        {CostCaption, "battle.window.cost"},
        {ItemRowCaption, "battle.window.item_caption"},
        {BattleListCaption, "battle.window.list_caption"},
        {EmptyEntryName, "battle.window.empty_entry"},
        {CountCaption, "battle.window.count"},
    };
    static const std::string none;
    const auto found = keys.find(place);
    return found != keys.end() ? found->second : none;
}

}  // namespace game
