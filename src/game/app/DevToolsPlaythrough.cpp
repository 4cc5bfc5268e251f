// The developer tools, deeper (scripts with the line `stages devtools-system`): the developer menu's pages
// worked on a new game, each operation read back from the game's own state. The System page after the
// elder's blessing: the speed level typed into its field, its pause switch, the field of view, the layer
// scale and the time scale from their fields, the third number field's check, and the platform's statistics
// and the web requests' preferences reset.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/native/store/FakeStore.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/debug/BattleDebugPage.h"
#include "game/core/ScreenEffect.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/debug/FieldViewDebugPanel.h"
#include "game/field/debug/SystemDebugPage.h"
#include "game/field/debug/SystemDebugPageView.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/platform/AchievementTracker.h"
#include "game/system/web/PrefsStore.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/DebugPageHeader.h"
#include "game/ui/debug/DebugPageSwitcher.h"
#include "game/ui/debug/PartyDebugPage.h"

namespace game {

namespace {

// What the play types into the System page's fields.
constexpr std::int32_t kDevToolsSpeed = 30;
// This value and the two below have an exact binary form (45, 0.5 and 2), which is why the stages
// can compare them with == and != and need no tolerance.
constexpr float kDevToolsFieldOfView = 45.0f;
constexpr float kDevToolsLayerScale = 0.5f;
constexpr float kDevToolsTimeScale = 2.0f;

// The developer menu while it is open, or null.
DebugPageSwitcher* DevToolsMenu() {
    // HasInstance() is asked before Instance(), so looking for the menu does not depend on the
    // overlay being there. The result can also be null while the menu counts as open, when menuA
    // itself is unset.
    if (!DebugOverlay::HasInstance() || !DebugOverlay::Instance()->IsMenuOpen())
        return nullptr;
    return DebugOverlay::Instance()->menuA.get();
}

// The page of that type in the developer menu (open or not), or null.
template <class Page>
Page* DevToolsPage() {
    // Unlike DevToolsMenu() this does not ask whether the menu is open. A stage that must see the
    // page on screen therefore has to test DevToolsTitle() as well.
    if (!DebugOverlay::HasInstance() || !DebugOverlay::Instance()->menuA)
        return nullptr;
    // The first match in list order wins. dynamic_cast gives null for a null entry as well as for
    // a page of another type, so both are passed over.
    for (const auto& page : DebugOverlay::Instance()->menuA->pages)
        if (auto* found = dynamic_cast<Page*>(page.get()))
            return found;
    return nullptr;
}

// The open menu's shown title ("" while it is closed).
std::string DevToolsTitle() {
    // Menu, header and title label may each be missing. Any gap gives an empty title, which
    // matches no page name, so the stage simply goes on waiting.
    const DebugPageSwitcher* menu = DevToolsMenu();
    return menu != nullptr && menu->header && menu->header->title ? menu->header->title->text()
                                                                  : std::string();
}

// The System page's view once the page was set up, or null.
SystemDebugPageView* DevToolsSystemView() {
    // Null stands for two cases, no such page and a page whose view is not there yet. Callers
    // treat both as "not yet".
    SystemDebugPage* page = DevToolsPage<SystemDebugPage>();
    return page != nullptr ? page->pageView.get() : nullptr;
}

// A missing field reads as empty text, so callers can compare or print the result without a null
// test of their own.
std::string DevToolsFieldText(const eng::Ref<eng::InputField>& field) {
    return field ? field->text() : std::string();
}

// How many times the game asked the platform's store for the call of that name.
std::size_t DevToolsStoreCalls(const std::string& name) {
    // Counts exact name matches over the whole call list of the current fake store; the count is
    // not limited to calls made since a stage began.
    const std::vector<std::string>& calls = eng::FakeStore::Current().Calls();
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), name));
}

// What the play gives on the Party page: the character it adds (the sample's build lists the characters by
// their jobs and adds the first record of the chosen one's job: Brann's record 2 for his own, a second
// Brann) and the achievement progress (kind 3, the first victory); the counter's amount is the counter's
// cap, which the sum meets whatever the steps walked.
constexpr const char* kDevToolsAddedName = "Brann";
constexpr const char* kDevToolsProgressed = "ach_first_victory";
// The field view panel's battle time mode the play picks ("Active").
constexpr std::int32_t kDevToolsTimeMode = 1;

// The stored characters' names, in stored order.
std::vector<std::string> DevToolsRoster() {
    // Duplicates are kept on purpose of the count: DevToolsCharacterAdded() recognises the added
    // character by the same name standing in this list twice. Null entries are dropped.
    std::vector<std::string> names;
    for (const auto& character : UserDataManager::Instance().GetCharacters(true))
        if (character != nullptr)
            names.push_back(character->GetName());
    return names;
}

// The separator goes in front of an item once something has been joined: "Brann" alone stays
// "Brann", two of them become "Brann, Brann", and an empty list gives empty text.
std::string DevToolsJoined(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : ", ") + item;
    return joined;
}

// The achievement records as "name progress/goal", in the tracker's order.
std::string DevToolsAchievements() {
    // A missing tracker is put into words instead of failing, since this text is only reported and
    // decides no stage. A record with progress 1 and goal 3 reads as its name followed by "1/3".
    if (!AchievementTracker::HasInstance())
        return "no tracker";
    std::vector<std::string> records;
    for (const AchievementRecord& record : AchievementTracker::Instance()->Records())
        records.push_back(fmt::format("{} {}/{}", record.name, record.progress, record.goal));
    return DevToolsJoined(records);
}

// The field actors of the object groups' registry: how many there are and how many are hidden.
std::pair<std::size_t, std::size_t> DevToolsFieldActors() {
    std::size_t all = 0;
    std::size_t hidden = 0;
    // Goes through every registered member and not just the visible ones, because a hidden actor
    // has to stay in the total for the two counts to be comparable.
    for (const eng::Ref<GroupMember>& member : ObjectGroupRegistry::Instance().GetAll()) {
        const GroupMember* live = member.get();
        // The null test must stand first, as the other two use the pointer. Members of the panel's
        // own group type are left out even if they carry a FieldActor: with five actors, two of
        // them of that type, the total is 3.
        if (live == nullptr || live->GetComponent<FieldActor>() == nullptr ||
            live->TypeName() == FieldViewDebugPanel::kGroupType)
            continue;
        ++all;
        if (!live->gameObject()->activeSelf())
            ++hidden;
    }
    // Hidden actors are counted among all, so the second number never exceeds the first. An empty
    // registry gives {0, 0}, which callers have to rule out themselves.
    return {all, hidden};
}

// The party's battle units as "name HP/max HP, N conditions", or none outside a battle; `held` counts the
// members holding the Battle page's condition.
std::vector<std::string> DevToolsBattleParty(std::size_t& held, bool& full) {
    // Both out parameters are set here before the loop, so what the caller put in them does not
    // matter. With no units the list is empty, held is 0 and full stays true; callers must test
    // the list for emptiness before they trust either value.
    std::vector<std::string> members;
    held = 0;
    full = true;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        // A unit without a status is left out of the list, of held and of full alike. That keeps
        // held comparable with the size of the returned list.
        const BattleUnitStatus* status = unit != nullptr ? unit->GetParameters() : nullptr;
        if (status == nullptr)
            continue;
        const auto& conditions = status->Conditions();
        // any_of counts a member once however many times the condition stands in its list, so held
        // cannot grow past the number of members. Null entries are skipped in this test but still
        // count in the conditions.size() printed below.
        if (std::any_of(conditions.begin(), conditions.end(), [](const ConditionRecord* condition) {
                return condition != nullptr &&
                       condition->GetConditionId() == BattleDebugPage::kAppliedConditionId;
            }))
            ++held;
        // Once false, full stays false for the rest of the party. HP and MP must both match: a
        // member at 30/30 HP but 4/5 MP is enough to make it false.
        full = full && status->GetCurrentHp() == status->GetMaxHp() &&
               status->GetCurrentMp() == status->GetMaxMp();
        // The text gives HP only; a member short of MP alone looks complete here although full is
        // false.
        members.push_back(fmt::format("{} {}/{} HP, {} conditions", Playthrough::SideUnitName(*unit),
                                      status->GetCurrentHp(), status->GetMaxHp(), conditions.size()));
    }
    return members;
}

}  // namespace

// The list is built on the first call by the lambda and kept for the program's life, so the
// returned reference stays valid. Each own stage pairs its texts and number with a check that
// returns nullopt until its condition holds and a report line once it does.
const std::vector<Playthrough::RoadStage>& Playthrough::DevToolsSystemStages() {
    static const std::vector<RoadStage> stages = [] {
        // The stages of the ordinary playthrough come first, so the developer steps start from the
        // state those leave behind.
        std::vector<RoadStage> made = RoadStagesWithoutErrands("elder");
        const std::vector<RoadStage> own = {
            {{"system-page", "the System page", "the developer menu open on its System page", 1200},
             &Playthrough::DevToolsSystemPage},
            {{"speed-typed", "the speed typed", "the speed field's 30 to become the speed level", 600},
             &Playthrough::DevToolsSpeedTyped},
            {{"paused", "paused", "the page's pause switch to turn on", 600}, &Playthrough::DevToolsPaused},
            {{"view-narrowed", "the view narrowed", "the field of view typed to reach the field's camera",
              600},
             &Playthrough::DevToolsViewNarrowed},
            {{"layer-scaled", "the layer scaled", "the layer scale typed to reach screen layer 4", 600},
             &Playthrough::DevToolsLayerScaled},
            {{"number-checked", "the number checked", "the third number field's 0 to be replaced by 1", 600},
             &Playthrough::DevToolsNumberChecked},
            {{"stats-reset", "the statistics reset", "the platform's statistics to be reset", 600},
             &Playthrough::DevToolsStatsReset},
            {{"web-reset", "the web requests reset", "the web requests' follow-up date to be reset", 600},
             &Playthrough::DevToolsWebReset},
            {{"time-doubled", "the time doubled", "the time scale field's 2 to become the game's time scale",
              600},
             &Playthrough::DevToolsTimeDoubled},
        };
        // Appended in the order written above. A new stage belongs at the point where its effect
        // is expected, since several checks look only at the current state and not at how it came
        // about.
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

// The title and the view are both needed: the view can be found while the menu is closed or on
// another page, and the title alone does not show that the view exists.
std::optional<std::string> Playthrough::DevToolsSystemPage() {
    const SystemDebugPageView* view = DevToolsSystemView();
    if (DevToolsTitle() != "System" || view == nullptr)
        return std::nullopt;
    return fmt::format("the menu on \"System\", speed level {}, time scale {}, controller \"{}\"",
                       ScreenEffect::GetLevel(), SystemDebugPage::FormatReal(eng::Time::timeScale()),
                       view->controllerTypeLabel ? view->controllerTypeLabel->text() : "");
}

// The level itself decides, and it must be exactly 30. The slider has to exist because its value
// is reported, but that value is not compared, so the report shows whether it followed the field.
std::optional<std::string> Playthrough::DevToolsSpeedTyped() {
    const SystemDebugPageView* view = DevToolsSystemView();
    if (view == nullptr || ScreenEffect::GetLevel() != kDevToolsSpeed || !view->speedSlider)
        return std::nullopt;
    return fmt::format("speed level {}, the slider at {}", ScreenEffect::GetLevel(),
                       SystemDebugPage::FormatReal(view->speedSlider->value()));
}

std::optional<std::string> Playthrough::DevToolsPaused() {
    // The page's pause switch is read back through GetSmoothing(), whatever that name suggests.
    // The check looks at this global value and needs neither the menu nor the page's view.
    if (!ScreenEffect::GetSmoothing())
        return std::nullopt;
    return std::string("the global pause switch on");
}

std::optional<std::string> Playthrough::DevToolsViewNarrowed() {
    const SystemDebugPageView* view = DevToolsSystemView();
    // The manager is asked for only if it exists, and its perspective camera may still be unset;
    // either case leaves a null pointer and the stage waits.
    const PerspectiveFieldCamera* camera =
        CameraManager::HasInstance() ? CameraManager::Instance()->perspectiveCamera.get() : nullptr;
    // The proof is taken from the camera, not from the page, so a number that stays in the field
    // without reaching the camera does not pass. Field text and slider value are only reported.
    if (view == nullptr || camera == nullptr || camera->GetFieldOfView() != kDevToolsFieldOfView)
        return std::nullopt;
    return fmt::format("the field camera's field of view {}, the field \"{}\", the slider at {}",
                       SystemDebugPage::FormatReal(camera->GetFieldOfView()),
                       DevToolsFieldText(view->fieldOfViewField),
                       view->fieldOfViewSlider ? SystemDebugPage::FormatReal(view->fieldOfViewSlider->value())
                                               : std::string("none"));
}

// Reads the scale back from the screen manager for the same layer constant the page uses, so check
// and page cannot drift apart. A missing slider does not hold the stage up; the report then says
// "none".
std::optional<std::string> Playthrough::DevToolsLayerScaled() {
    const SystemDebugPageView* view = DevToolsSystemView();
    if (view == nullptr || !ScreenManager::HasInstance() ||
        ScreenManager::Instance().GetLayerScale(SystemDebugPage::kLayer) != kDevToolsLayerScale)
        return std::nullopt;
    return fmt::format(
        "screen layer {} at scale {}, the slider at {}", SystemDebugPage::kLayer,
        SystemDebugPage::FormatReal(ScreenManager::Instance().GetLayerScale(SystemDebugPage::kLayer)),
        view->layerScaleSlider ? SystemDebugPage::FormatReal(view->layerScaleSlider->value())
                               : std::string("none"));
}

std::optional<std::string> Playthrough::DevToolsNumberChecked() {
    const SystemDebugPageView* view = DevToolsSystemView();
    // A comparison of text, not of numbers: "1" passes, while "0", "01" and the empty text of a
    // missing field do not.
    if (view == nullptr || DevToolsFieldText(view->numberField3) != "1")
        return std::nullopt;
    return std::string("the third number field's 0 replaced by \"1\"");
}

// One recorded call is enough. The report includes the number of calls, so a reset asked for twice
// shows as "2 time(s)" rather than failing the stage.
std::optional<std::string> Playthrough::DevToolsStatsReset() {
    const std::size_t resets = DevToolsStoreCalls("ResetAllStats");
    if (resets == 0)
        return std::nullopt;
    return fmt::format("the platform asked to reset every statistic and achievement ({} time(s))", resets);
}

std::optional<std::string> Playthrough::DevToolsWebReset() {
    const std::string date = PrefsStore::GetString(PrefsStore::keyFollowUpDate, "");
    // Preferences hold the date as text, so the expected value is produced by the same ToString()
    // from a zero DateTime. A literal here would break if that format changed.
    if (date != eng::DateTime(0).ToString())
        return std::nullopt;
    // Only the date decides; the follow-up value is printed for information, with "unset" as its
    // fallback.
    return fmt::format("the follow-up date \"{}\", the follow-up value \"{}\"", date,
                       PrefsStore::GetString(PrefsStore::keyFollowUpValue, "unset"));
}

// Reads the engine's own time scale, so the typed 2 must have been applied and not merely entered
// in the field.
std::optional<std::string> Playthrough::DevToolsTimeDoubled() {
    if (eng::Time::timeScale() != kDevToolsTimeScale)
        return std::nullopt;
    return fmt::format("the game's time scale {}", SystemDebugPage::FormatReal(eng::Time::timeScale()));
}

const std::vector<Playthrough::RoadStage>& Playthrough::DevToolsPartyStages() {
    static const std::vector<RoadStage> stages = [] {
        // This list rests on a different prefix from the System one: the ordinary stages through
        // "opening". Everything below has to be possible from that point of the game.
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"party-page", "the Party page", "the developer menu open on its Party page", 1200},
             &Playthrough::DevToolsPartyPage},
            {{"character-added", "a character added", "a second Brann to join the roster", 600},
             &Playthrough::DevToolsCharacterAdded},
            {{"counted", "counted", "the typed amount to bring the step counter to its cap", 600},
             &Playthrough::DevToolsCounted},
            {{"progressed", "progressed", "the typed progress to unlock the first victory's achievement",
              600},
             &Playthrough::DevToolsProgressed},
            {{"field-view-page", "the Field view page", "the next page turn to show the Field view page",
              600},
             &Playthrough::DevToolsFieldViewPage},
            {{"time-mode", "the battle time mode",
              "the drop-down's second entry to become the battle time mode", 600},
             &Playthrough::DevToolsTimeMode},
            {{"actors-hidden", "the actors hidden", "the other objects' switch to hide the field's actors",
              600},
             &Playthrough::DevToolsActorsHidden},
            {{"actors-shown", "the actors shown", "the same switch to show them again", 600},
             &Playthrough::DevToolsActorsShown},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

// The title is enough here, since no later stage of this list reads the Party page's view. The
// roster goes into the report so that it can be compared with the one in the next stage.
std::optional<std::string> Playthrough::DevToolsPartyPage() {
    if (DevToolsTitle() != "Party")
        return std::nullopt;
    return fmt::format("the menu on \"Party\"; the roster {}; the player at {}",
                       DevToolsJoined(DevToolsRoster()), Describe(Spot()));
}

std::optional<std::string> Playthrough::DevToolsCharacterAdded() {
    const std::vector<std::string> roster = DevToolsRoster();
    // Exactly two, not at least two: the Brann of the story alone gives 1 and keeps waiting, and a
    // third one would not pass either.
    if (std::count(roster.begin(), roster.end(), kDevToolsAddedName) != 2)
        return std::nullopt;
    return fmt::format("the roster {}", DevToolsJoined(roster));
}

std::optional<std::string> Playthrough::DevToolsCounted() {
    const std::int32_t counter = UserDataManager::Instance().GetCappedCounter();
    // The cap is looked up under the key the page itself uses, so the stage follows the game's
    // data when the constant changes. The counter must equal it; a value below the cap keeps the
    // stage waiting.
    const std::int32_t cap = GameConstants::GetInt(PartyDebugPage::kCounterCapKey);
    if (counter != cap)
        return std::nullopt;
    return fmt::format("the step counter at its cap {}", counter);
}

std::optional<std::string> Playthrough::DevToolsProgressed() {
    // The unlocking is recognised by the text 'ach_first_victory' achieved, quotes included, so a
    // change of that wording stops this stage from passing. The tracker's records serve the report
    // alone.
    if (!Seen(fmt::format("'{}' achieved", kDevToolsProgressed)))
        return std::nullopt;
    return "achievements: " + DevToolsAchievements();
}

// Reports the battle time mode before the drop-down is used, which gives the next stage's report
// something to be compared with.
std::optional<std::string> Playthrough::DevToolsFieldViewPage() {
    if (DevToolsTitle() != "Field view")
        return std::nullopt;
    return fmt::format("the menu on \"Field view\", battle time mode {}",
                       ConfigManager::Instance().GetBattleTimeMode());
}

std::optional<std::string> Playthrough::DevToolsTimeMode() {
    // The drop-down's second entry has index 1, and the check expects that same number back from
    // the configuration, not from the drop-down.
    if (ConfigManager::Instance().GetBattleTimeMode() != kDevToolsTimeMode)
        return std::nullopt;
    return fmt::format("battle time mode {}", ConfigManager::Instance().GetBattleTimeMode());
}

std::optional<std::string> Playthrough::DevToolsActorsHidden() {
    const auto [all, hidden] = DevToolsFieldActors();
    // The test for zero is needed because without field actors 0 hidden of 0 would count as all
    // hidden. With three actors the stage passes at 3 of 3 and waits at 2.
    if (all == 0 || hidden != all)
        return std::nullopt;
    return fmt::format("{} of {} field actors hidden", hidden, all);
}

std::optional<std::string> Playthrough::DevToolsActorsShown() {
    const auto [all, hidden] = DevToolsFieldActors();
    // No actor hidden is also the state before the switch is first used, so this check proves
    // something only after DevToolsActorsHidden() has passed. The two stages must keep their
    // order.
    if (all == 0 || hidden != 0)
        return std::nullopt;
    return fmt::format("all {} field actors shown again", all);
}

const std::vector<Playthrough::RoadStage>& Playthrough::DevToolsBattleStages() {
    static const std::vector<RoadStage> stages = [] {
        // Built like the other two lists, but on the stages up to the road, where the battle that
        // these steps need takes place.
        std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
        const std::vector<RoadStage> own = {
            {{"battle-page", "the Battle page",
              "the developer menu open on its Battle page in the road's battle", 1800},
             &Playthrough::DevToolsBattlePage},
            {{"conditioned", "the party conditioned", "the page's condition on every member of the party",
              600},
             &Playthrough::DevToolsPartyConditioned},
            {{"partly-cured", "partly cured", "the partial cure to take the condition off every member", 600},
             &Playthrough::DevToolsPartlyCured},
            {{"fully-cured", "fully cured", "the full cure to bring every member to full HP and MP", 600},
             &Playthrough::DevToolsFullyCured},
            {{"escaped", "escaped", "the battle to end with the party escaped and the field back on the road",
              1800},
             &Playthrough::DevToolsEscaped},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::DevToolsBattlePage() {
    std::size_t held = 0;
    bool full = true;
    const std::vector<std::string> party = DevToolsBattleParty(held, full);
    // A party that is not empty doubles as the sign that a battle is running, since the helper
    // finds no units outside one. The values of held and full are not used here.
    if (DevToolsTitle() != "Battle" || party.empty())
        return std::nullopt;
    return "the menu on \"Battle\"; " + DevToolsJoined(party);
}

std::optional<std::string> Playthrough::DevToolsPartyConditioned() {
    std::size_t held = 0;
    bool full = true;
    const std::vector<std::string> party = DevToolsBattleParty(held, full);
    // Without the emptiness test, a finished battle would pass with 0 held of 0 members. With
    // three members all three must hold the condition.
    if (party.empty() || held != party.size())
        return std::nullopt;
    return fmt::format("condition {} on all {} members: {}", BattleDebugPage::kAppliedConditionId, held,
                       DevToolsJoined(party));
}

std::optional<std::string> Playthrough::DevToolsPartlyCured() {
    std::size_t held = 0;
    bool full = true;
    const std::vector<std::string> party = DevToolsBattleParty(held, full);
    // Nobody holding the condition is true before it was ever applied too, so this stage depends
    // on coming after DevToolsPartyConditioned(). Other conditions may remain; their number shows
    // in the report.
    if (party.empty() || held != 0)
        return std::nullopt;
    return "the condition gone: " + DevToolsJoined(party);
}

std::optional<std::string> Playthrough::DevToolsFullyCured() {
    std::size_t held = 0;
    bool full = true;
    const std::vector<std::string> party = DevToolsBattleParty(held, full);
    // An empty party leaves full at true, hence the first test. A party that was never hurt passes
    // as well, so the check shows the state after the cure and not that the cure changed it.
    if (party.empty() || !full)
        return std::nullopt;
    return "every member at full HP and MP: " + DevToolsJoined(party);
}

std::optional<std::string> Playthrough::DevToolsEscaped() {
    const std::optional<FieldSpot> spot = Spot();
    const UserDataManager& store = UserDataManager::Instance();
    // The spot is tested before it is dereferenced. No party units means the battle is over, the
    // escape count tells how, and the unchanged victory count excludes a win: with 2 victories
    // before, 2 now and 1 escape it passes, with 3 now it does not.
    if (!spot || spot->map != kRoadMap || !BattleManager::Instance().GetPartyUnits().empty() ||
        store.GetEscapeCount() == 0 || store.GetVictoryCount() != victoriesBefore_)
        return std::nullopt;
    return fmt::format("the battle over without a victory, {} escape(s) counted; {}", store.GetEscapeCount(),
                       Describe(spot));
}

}  // namespace game
