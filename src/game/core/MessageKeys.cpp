#include "game/core/MessageKeys.h"

#include <unordered_map>

namespace game {

const std::string& MessageKeys::At(std::int32_t place) {
    static const std::unordered_map<std::int32_t, std::string> keys{
        {Back, "menu.back"},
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
    };
    static const std::string none;
    const auto found = keys.find(place);
    return found != keys.end() ? found->second : none;
}

}  // namespace game
