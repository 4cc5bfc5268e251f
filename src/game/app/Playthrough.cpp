/*
 * Plays the game through a named course of stages and reports how far it came. The game's lines
 * enter through OnGameLine, which keeps the watched ones with their frame; AfterFrame asks the
 * observer of the stage waited for, where facts mean reached and nullopt means wait. Reach then
 * moves next_ and stageFrame_ on and has Remember take the values the next observer compares with.
 * An observer that finds a wrong result calls Stop itself, so state_ is checked again after each
 * one. The save stage leaves a snapshot that the stages after the load compare with, so it must
 * come before them in the same run.
 */
#include "game/app/Playthrough.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "game/app/BootProgress.h"
#include "game/app/OpeningSceneDemo.h"
#include "game/app/SaveFolderSnapshot.h"
#include "game/battle/core/BattlePreparation.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/MapPlaneSet.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/ItemPickupTrigger.h"
#include "game/state/field/FlagCounter.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StoredFileSecrets.h"
#include "game/ui/managers/MapEntityTracker.h"

namespace game {

namespace {

// The game's lines the stages wait for.
constexpr const char* kTitlePrompt = "Title menu: press any key";
// The first start-up notice shows: the script may skip it from the mark Playthrough::kNoticeMark on.
constexpr const char* kFirstNoticeShown = "Start-up notice 1 of";
// A text that a stage looks for with Seen must also be matched by an entry of kWatched, since
// OnGameLine drops lines that match none; this one and the next stand in that list themselves.
constexpr const char* kNewGameSetUp = "New game: set up";
constexpr const char* kFieldEntered = "Field: entered map";
// UTF-8's mark, three bytes long; ReadStoredSlot cuts it off before it decodes the text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Besides, the formation an encounter meets, the events' starts and ends, the shop's lines (its goods and
// deals), the field menu's opening and closing and the battle's and result's lines, which the road's stages
// read.
constexpr const char* kWatched[] = {kTitlePrompt, kNewGameSetUp, kFieldEntered, "Field: battle mode",
                                    "Load: slot ", "Event '", "Shop: ", "Menu: ", "Battle: ", "Result: ",
                                    // The messages shown, the cut-scenes played, the credits' roll and the
                                    // main scene's return to the title, which the road's last stages read.
                                    "Message ", "Cut-scene ", "Scroll panel: ", "Main scene: ",
                                    // The music an event starts, stops, holds and lets go on.
                                    "Event music: ",
                                    // An object script's motion played at its own speed (the lanternist's
                                    // shadow play).
                                    "PlayMotion in slot ",
                                    // The key configuration's and the options' lines, which the options
                                    // pages read.
                                    "KeyConfigPanel: ", "Options: ",
                                    // The field's item uses and refusals, which the item page's stages read.
                                    "Item: ",
                                    // The achievements unlocked, which the developer tools' stages read.
                                    "AchievementTracker: ",
                                    // The equipment page's automatic equipping, which the rules' stages
                                    // read.
                                    "Equip: ",
                                    // The grouped title's lines (the web link it opens), which its pages'
                                    // stages read.
                                    "Grouped title menu: ",
                                    // The party split screen's lines and the formations its confirm stores,
                                    // which the split's stages read.
                                    "Party split: ", "Character picker: ",
                                    // The game over's continue prompt and the restore it asks, which the
                                    // continue prompt's stages read.
                                    "Continue prompt: ", "Continue: ",
                                    // The walking field's keys that no screen answers yet, which the
                                    // lamplighter's stages read.
                                    "has no screen, so its key does nothing",
                                    // The location service's requests, which the pilgrims' register's
                                    // stages read.
                                    "Location service: ",
                                    // The performances, the spotlight and the screen fades, which the
                                    // chorus-master's stages read.
                                    "Performance: ", "Spotlight: ", "Screen fade: "};

}  // namespace

// Both stage numbers are indices from 0 and are clamped: with 12 stages, a lastStage of 99 becomes
// 11, and a firstStage of 20 with a lastStage of 5 starts at 5. The course must hold at least one
// stage, because the clamp takes size() - 1 and Remember reads an entry. Members are initialised
// in the order the class declares them, and next_ reads lastStage_, so that order matters here.
Playthrough::Playthrough(const PlaythroughStageList& stages, std::size_t lastStage, Writer out, Writer err,
                         std::size_t firstStage)
    : course_(&CourseOf(stages)),
      lastStage_(std::min(lastStage, Stages().size() - 1)),
      out_(std::move(out)),
      err_(std::move(err)),
      next_(std::min(firstStage, lastStage_)),
      stageFrame_(eng::Time::frameCount()) {
    // The first stage needs its starting values too; later ones get theirs from Reach.
    Remember();
}

// Without a list the run takes the front of Courses(), so the default course has to stay the first
// one added there.
Playthrough::Playthrough(std::size_t lastStage, Writer out, Writer err, std::size_t firstStage)
    : Playthrough(Courses().front().list, lastStage, std::move(out), std::move(err), firstStage) {}

// Takes the baseline for the stage now waited for. It reads next_, so it must run after next_ has
// moved on. The values then stay as they are for the whole stage, which lets an observer notice a
// change that built up over many frames.
void Playthrough::Remember() {
    itemsBefore_ = Items();
    partyBefore_ = Party();
    victoriesBefore_ = UserDataManager::Instance().GetVictoryCount();
    moneyBefore_ = UserDataManager::Instance().GetMoney();
    // What only one stage compares with is read for that stage alone (the gear needs the game's rules).
    const std::string_view waited = Stages()[next_ < Stages().size() ? next_ : 0].name;
    // The folder is recorded before the stage's save is made, so that ChangedSlotFile can tell a
    // file written during the stage from one that was there already.
    if (waited == "save" || waited == "save-point")
        saveFolder_ = std::make_unique<SaveFolderSnapshot>(SaveManager::GetSaveDirectory());
    if (waited == "equipment")
        gearBefore_ = PartyGear();
    if (waited == "options")
        optionsBefore_ = Options();
}

// Defined here, where OpeningSceneDemo and SaveFolderSnapshot are complete types, as a unique_ptr
// needs when it destroys what it holds.
Playthrough::~Playthrough() = default;

// The separator goes in once the text is no longer empty: "a", "b" gives "a, b", and an empty list
// gives an empty text. An empty item at the front therefore leaves no comma behind, while one
// further on does: "a", "", "b" gives "a, , b".
std::string Playthrough::Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

// Built once, at the first call, and not changed afterwards. That keeps the addresses of its
// entries valid for the whole run, which course_ and the pointers from FindStages rely on.
const std::vector<Playthrough::Course>& Playthrough::Courses() {
    // The stage lists are built while this static is still being initialised, so none of the
    // functions named below may call Courses() in turn: entering the initialisation again from
    // inside it is undefined behaviour.
    static const std::vector<Course> courses = [] {
        std::vector<Course> made;
        // The default course pairs two separate lists by position, unlike the courses below, whose
        // rows each carry a stage together with its observer.
        made.push_back({{kDefaultStages, PlaythroughStage::All()}, Observers()});
        // Each entry is a name and a pointer to that course's rows. The pairs must all have one
        // type to form the list the loop runs over, so a new course needs a name constant of the
        // same type as the others and a function that returns a vector of RoadStage by reference.
        for (const auto& [name, rows] : {
                 std::pair{kRoadStages, &RoadStages()},
                 std::pair{kTouchRoadStages, &TouchRoadStages()},
                 std::pair{kBeetleStages, &BeetleStages()},
                 std::pair{kCurioStages, &CurioStages()},
                 std::pair{kLanternStallStages, &LanternStallStages()},
                 std::pair{kTourneyStages, &TourneyStages()},
                 std::pair{kRelicStages, &RelicStages()},
                 std::pair{kMothStages, &MothStages()},
                 std::pair{kDrillStages, &DrillStages()},
                 std::pair{kRingStages, &RingStages()},
                 std::pair{kIdolStages, &IdolStages()},
                 std::pair{kEchoStages, &EchoStages()},
                 std::pair{kWaystoneStages, &WaystoneStages()},
                 std::pair{kScrollChestStages, &ScrollChestStages()},
                 std::pair{kFenStages, &FenStages()},
                 std::pair{kTaleStages, &TaleStages()},
                 std::pair{kLoomStages, &LoomStages()},
                 std::pair{kTideStages, &TideStages()},
                 std::pair{kMarshStages, &MarshStages()},
                 std::pair{kGaleStages, &GaleStages()},
                 std::pair{kKilnStages, &KilnStages()},
                 std::pair{kFrostStages, &FrostStages()},
                 std::pair{kVigilStages, &VigilStages()},
                 std::pair{kCrierStages, &CrierStages()},
                 std::pair{kChroniclerStages, &ChroniclerStages()},
                 std::pair{kSurveyorStages, &SurveyorStages()},
                 std::pair{kResultShopStages, &ResultShopStages()},
                 std::pair{kResultContinueStages, &ResultContinueStages()},
                 std::pair{kResultSaveLeaveStages, &ResultSaveLeaveStages()},
                 std::pair{kStorytellerStages, &StorytellerStages()},
                 std::pair{kCourierStages, &CourierStages()},
                 std::pair{kBellowsStages, &BellowsStages()},
                 std::pair{kMenderStages, &MenderStages()},
                 std::pair{kThornbackStages, &ThornbackStages()},
                 std::pair{kDuelistStages, &DuelistStages()},
                 std::pair{kGlimmerStages, &GlimmerStages()},
                 std::pair{kWayfarerStages, &WayfarerStages()},
                 std::pair{kPuppetsStages, &PuppetsStages()},
                 std::pair{kLanternistStages, &LanternistStages()},
                 std::pair{kBattlePointerStages, &BattlePointerStages()},
                 std::pair{kBattleWindowsStages, &BattleWindowsStages()},
                 std::pair{kBattleWindowsSidesStages, &BattleWindowsSidesStages()},
                 std::pair{kKeyBattleStages, &KeyBattleStages()},
                 std::pair{kKeySidesStages, &KeySidesStages()},
                 std::pair{kBattleTargetsStages, &BattleTargetsStages()},
                 std::pair{kPointerMenderStages, &PointerMenderStages()},
                 std::pair{kBattleScreensStages, &BattleScreensStages()},
                 std::pair{kBattleScreensGaleStages, &BattleScreensGaleStages()},
                 std::pair{kBattleScreensGaleNamesStages, &BattleScreensGaleNamesStages()},
                 std::pair{kBattleScreensPagesStages, &BattleScreensPagesStages()},
                 std::pair{kPuppetStages, &PuppetStages()},
                 std::pair{kMenusStages, &MenusStages()},
                 std::pair{kMenusTabStages, &MenusTabStages()},
                 std::pair{kMenusEquipStages, &MenusEquipStages()},
                 std::pair{kJugglerStages, &JugglerStages()},
                 std::pair{kSentryStages, &SentryStages()},
                 std::pair{kAlchemistStages, &AlchemistStages()},
                 std::pair{kTumblerStages, &TumblerStages()},
                 std::pair{kKnuckleboneStages, &KnuckleboneStages()},
                 std::pair{kHerbalistStages, &HerbalistStages()},
                 std::pair{kCarterStages, &CarterStages()},
                 std::pair{kCarterWithdrawStages, &CarterWithdrawStages()},
                 std::pair{kGauntletKeyStages, &GauntletKeyStages()},
                 std::pair{kGauntletPointerStages, &GauntletPointerStages()},
                 std::pair{kTinkerStages, &TinkerStages()},
                 std::pair{kKeeperStages, &KeeperStages()},
                 std::pair{kChorusStages, &ChorusStages()},
                 std::pair{kTricksterStages, &TricksterStages()},
                 std::pair{kOmenStages, &OmenStages()},
                 std::pair{kDancerStages, &DancerStages()},
                 std::pair{kMummerStages, &MummerStages()},
                 std::pair{kArmouryStages, &ArmouryStages()},
                 std::pair{kWardenStages, &WardenStages()},
                 std::pair{kHeraldStages, &HeraldStages()},
                 std::pair{kTinsmithStages, &TinsmithStages()},
                 std::pair{kSundialStages, &SundialStages()},
                 std::pair{kTroupeStages, &TroupeStages()},
                 std::pair{kSparStages, &SparStages()},
                 std::pair{kKnifeStages, &KnifeStages()},
                 std::pair{kApiaryStages, &ApiaryStages()},
                 std::pair{kFalconerStages, &FalconerStages()},
                 std::pair{kFerryStages, &FerryStages()},
                 std::pair{kCairnStages, &CairnStages()},
                 std::pair{kPawnbrokerStages, &PawnbrokerStages()},
                 std::pair{kHallStages, &HallStages()},
                 std::pair{kMenuPathsItemDetailStages, &MenuPathsItemDetailStages()},
                 std::pair{kMenuPathsTrialPromptStages, &MenuPathsTrialPromptStages()},
                 std::pair{kMenuPathsLedgerStages, &MenuPathsLedgerStages()},
                 std::pair{kMenuPathsLeafMemberStages, &MenuPathsLeafMemberStages()},
                 std::pair{kMenuPathsLeafPageStages, &MenuPathsLeafPageStages()},
                 std::pair{kMenuPathsTrialMovesStages, &MenuPathsTrialMovesStages()},
                 std::pair{kHallEveningStages, &HallEveningStages()},
                 std::pair{kMenusItemStages, &MenusItemStages()},
                 std::pair{kMenusPartyStages, &MenusPartyStages()},
                 std::pair{kPartyMenuStages, &PartyMenuStages()},
                 std::pair{kPartyMenuPointerStages, &PartyMenuPointerStages()},
                 std::pair{kPartyMenuPointerItemStages, &PartyMenuPointerItemStages()},
                 std::pair{kPartyMenuPointerRenameStages, &PartyMenuPointerRenameStages()},
                 std::pair{kTouchMenuSwipeStages, &TouchMenuSwipeStages()},
                 std::pair{kSiegeStages, &SiegeStages()},
                 std::pair{kWarbandStages, &WarbandStages()},
                 std::pair{kPathfinderStages, &PathfinderStages()},
                 std::pair{kPathfinderSightStages, &PathfinderSightStages()},
                 std::pair{kTimekeeperStages, &TimekeeperStages()},
                 std::pair{kRevelStages, &RevelStages()},
                 std::pair{kFieldEffectsStages, &FieldEffectsStages()},
                 std::pair{kFieldHudStages, &FieldHudStages()},
                 std::pair{kFieldPathsStages, &FieldPathsStages()},
                 std::pair{kMusterStages, &MusterStages()},
                 std::pair{kQuarryStages, &QuarryStages()},
                 std::pair{kPiperStages, &PiperStages()},
                 std::pair{kBeaconStages, &BeaconStages()},
                 std::pair{kTinTroopStages, &TinTroopStages()},
                 std::pair{kTinKnightStages, &TinKnightStages()},
                 std::pair{kTanneryStages, &TanneryStages()},
                 std::pair{kDevToolsSystemStages, &DevToolsSystemStages()},
                 std::pair{kDevToolsPartyStages, &DevToolsPartyStages()},
                 std::pair{kDevToolsBattleStages, &DevToolsBattleStages()},
                 std::pair{kRulesStages, &RulesStages()},
                 std::pair{kTitleMenuStages, &TitleMenuStages()},
                 std::pair{kTitleGroupedStages, &TitleGroupedStages()},
                 std::pair{kTitleShopStages, &TitleShopStages()},
                 std::pair{kUiManMusicStages, &UiManMusicStages()},
                 std::pair{kUiManWalkerStages, &UiManWalkerStages()},
                 std::pair{kMenuSystemStages, &MenuSystemStages()},
                 std::pair{kMenuSystemLoadStages, &MenuSystemLoadStages()},
                 std::pair{kMenuSystemViewerStages, &MenuSystemViewerStages()},
                 std::pair{kPartyScreensStages, &PartyScreensStages()},
                 std::pair{kPartyScreensOptionStages, &PartyScreensOptionStages()},
                 std::pair{kPartyScreensRenameStages, &PartyScreensRenameStages()},
                 std::pair{kPartyScreensRowStages, &PartyScreensRowStages()},
                 std::pair{kPartyScreensCommandStages, &PartyScreensCommandStages()},
                 std::pair{kPartyScreensDetailStages, &PartyScreensDetailStages()},
                 std::pair{kPartyScreens3KeyStages, &PartyScreens3KeyStages()},
                 std::pair{kPartyScreens3PointerStages, &PartyScreens3PointerStages()},
                 std::pair{kMenuScreens3DisplayStages, &MenuScreens3DisplayStages()},
                 std::pair{kMenuScreens3ReturnStages, &MenuScreens3ReturnStages()},
                 std::pair{kBattleRulesStages, &BattleRulesStages()},
                 std::pair{kArchiveStages, &ArchiveStages()},
                 std::pair{kMenuWindowsPadViewStages, &MenuWindowsPadViewStages()},
                 std::pair{kMenuScreensLinkStages, &MenuScreensLinkStages()},
                 std::pair{kMenuScreensQuitStages, &MenuScreensQuitStages()},
                 std::pair{kMenuScreensPickerStages, &MenuScreensPickerStages()},
                 std::pair{kMenuFrameStages, &MenuFrameStages()},
                 std::pair{kMenuFrameAlmanacStages, &MenuFrameAlmanacStages()},
                 std::pair{kSystemPathsStages, &SystemPathsStages()},
                 std::pair{kAmbushStages, &AmbushStages()},
                 std::pair{kOrchardStages, &OrchardStages()},
                 std::pair{kBrookStages, &BrookStages()},
                 std::pair{kPageantStages, &PageantStages()},
                 std::pair{kWickerStages, &WickerStages()},
                 std::pair{kFlailStages, &FlailStages()},
                 std::pair{kLureWispStages, &LureWispStages()},
                 std::pair{kTurnglassStages, &TurnglassStages()},
                 std::pair{kCartwrightStages, &CartwrightStages()},
                 std::pair{kKiteStages, &KiteStages()},
                 std::pair{kForgeStages, &ForgeStages()},
                 std::pair{kLanternsStages, &LanternsStages()},
                 std::pair{kTollgateStages, &TollgateStages()},
                 std::pair{kCrossroadsStages, &CrossroadsStages()},
                 std::pair{kFerrySongStages, &FerrySongStages()},
                 std::pair{kRingWalkStages, &RingWalkStages()},
                 std::pair{kMinstrelStages, &MinstrelStages()},
                 std::pair{kRegisterStages, &RegisterStages()},
                 std::pair{kChoirStages, &ChoirStages()},
             }) {
            Course road{{name, {}}, {}};
            // Each row is split into two vectors that grow together, so stage i and observer i
            // come from the same row. AfterFrame relies on this when it uses next_ as the index
            // into both.
            for (const RoadStage& row : *rows) {
                road.list.stages.push_back(row.stage);
                road.observers.push_back(row.observe);
            }
            made.push_back(std::move(road));
        }
        return made;
    }();
    return courses;
}

// Matches by address or by name, so a caller may pass a copy of a list: the result is still the
// entry in Courses(), and course_ does not depend on how long the caller's copy lives. If two
// courses shared a name, the earlier one would be found.
const Playthrough::Course& Playthrough::CourseOf(const PlaythroughStageList& stages) {
    for (const Course& course : Courses())
        if (&course.list == &stages || course.list.name == stages.name)
            return course;
    // An unknown name is an error of the caller and ends construction, whereas FindStages answers
    // the same case with null.
    throw std::invalid_argument(fmt::format("Playthrough: no stage list is named '{}'", stages.name));
}

// Returns null when no course has the name. The pointer leads into the static table, so the caller
// must not free it and may keep it.
const PlaythroughStageList* Playthrough::FindStages(std::string_view name) {
    for (const Course& course : Courses())
        if (course.list.name == name)
            return &course.list;
    return nullptr;
}

std::string Playthrough::StageListNames() {
    std::vector<std::string> names;
    for (const Course& course : Courses())
        names.emplace_back(course.list.name);
    return Joined(names);
}

// A stage added to PlaythroughStage::All() needs its observer at the same position in this list:
// the two are matched by index alone.
const std::vector<Playthrough::Observer>& Playthrough::Observers() {
    // One for each stage of PlaythroughStage::All(), in its order.
    static const std::vector<Observer> observers = {
        &Playthrough::Booted,         &Playthrough::TitleShown,
        &Playthrough::NewGameEntered, &Playthrough::OpeningPartyFormed,
        &Playthrough::JourneyFlagSet, &Playthrough::RoadEntered,
        &Playthrough::BattleWon,      &Playthrough::TonicUsed,
        &Playthrough::SlotWritten,    &Playthrough::TitleShownAgain,
        &Playthrough::SlotLoaded,     &Playthrough::ArrivedWhereSaved,
    };
    return observers;
}

// Lines are taken while the run is playing; once it has finished or stopped, the record stays as
// it was.
void Playthrough::OnGameLine(const std::string& text) {
    if (state_ != State::Playing)
        return;
    // The mark carries the frame on which the notice appeared, so the input script can time its
    // key from the notice itself and not from a guessed frame.
    if (text.find(kFirstNoticeShown) != std::string::npos)
        eng::InputScript::Current().SetMark(kNoticeMark, eng::Time::frameCount());
    // Matching is by substring and case-sensitive, so a watched text may be a mere prefix: "Load:
    // slot " lets through the line "Load: slot 3 loaded". The frame stored beside the text is what
    // Seen uses to tell one stage's lines from another's.
    for (const char* watched : kWatched)
        if (text.find(watched) != std::string::npos)
            lines_.emplace_back(eng::Time::frameCount(), text);
}

// Looks at the lines written since the current stage began, so a prompt from an earlier stage does
// not count again. For a stage begun at frame 900, a line of frame 899 is passed over and one of
// frame 900 counts. The stage's first frame has to be included because AfterFrame can reach
// several stages in one frame, and the line for the second may already have been written.
bool Playthrough::Seen(const std::string& text) const {
    for (const auto& [frame, line] : lines_)
        if (frame >= stageFrame_ && line.find(text) != std::string::npos)
            return true;
    return false;
}

// Meant to be called once a frame, after the game has done its work. Returns Playing while there
// is more to wait for, and gives back Finished or Stopped unchanged on later calls.
Playthrough::State Playthrough::AfterFrame(eng::EngineHost&) {
    if (state_ != State::Playing)
        return state_;
    const std::int64_t frame = eng::Time::frameCount();
    const std::vector<PlaythroughStage>& stages = Stages();
    const std::vector<Observer>& observers = course_->observers;
    // Loops so that several stages can be reached in one frame: after a stage is reached the next
    // observer is asked at once, and the first one that is not ready ends the pass. The condition
    // also guards the indexing, since next_ equals the number of stages once the last one is
    // reached, and by then state_ is Finished.
    while (state_ == State::Playing) {
        // Checked ahead of the observer, so a failed start-up ends the run with its own reason
        // instead of letting the stage wait until its frame limit.
        if (BootProgress::Instance().HasFailed()) {
            Stop(fmt::format("start-up failed at {}", BootProgress::Instance().FailedStage()));
            break;
        }
        // Goes by the stage's name and not its position, so any course with a stage called
        // "opening" gets the host's help with that scene.
        if (stages[next_].name == "opening")
            DriveOpening(frame);
        // DriveOpening can stop the run; the observer must then not be asked, or it could report
        // as reached a stage that was just given up.
        if (state_ != State::Playing)
            break;
        const std::optional<std::string> facts = (this->*observers[next_])();
        // An observer can stop the run as well, as SlotWritten does for a file that does not
        // decode. Going on would let the frame limit below call Stop a second time and overwrite
        // the real reason.
        if (state_ != State::Playing)
            break;
        if (facts) {
            Reach(next_, frame, *facts);
            continue;
        }
        const PlaythroughStage& waited = stages[next_];
        // The limit is tested after the observer, so a stage reached on the very last frame still
        // counts. With a limit of 1800 and a stage begun at frame 5000, the observer is asked for
        // the last time at frame 6800, and the run stops there if it has nothing.
        if (frame - stageFrame_ >= waited.frameLimit)
            Stop(fmt::format("not reached within {} frames{}: it waited for {}", waited.frameLimit,
                             next_ == 0 ? std::string() : fmt::format(" of stage {}", next_),
                             waited.waitsFor));
        break;
    }
    return state_;
}

// Takes the 0-based index of the stage reached; the printed number is one higher, so index 0 of 12
// reads "stage 1 of 12".
void Playthrough::Reach(std::size_t stage, std::int64_t frame, const std::string& facts) {
    const std::vector<PlaythroughStage>& stages = Stages();
    out_(fmt::format("kestrel: stage {} of {}, {}: frame {}: {}", stage + 1, stages.size(),
                     stages[stage].title, frame, facts));
    // Under the stage's name the input script finds the frame it was reached on, and can time its
    // next keys from there.
    eng::InputScript::Current().SetMark(stages[stage].name, frame);
    // These three steps go in this order: Remember reads next_ to see what the coming stage needs,
    // and stageFrame_ has to be this frame before the next observer calls Seen or the frame limit
    // is tested.
    next_ = stage + 1;
    stageFrame_ = frame;
    Remember();
    // lastStage_ is the last stage this run is to play, which can lie before the end of the
    // course. Until it is reached the state stays Playing and AfterFrame's loop goes on.
    if (stage < lastStage_)
        return;
    state_ = State::Finished;
    // Lists what the course still holds. Ending at index 5 of 12 stages leaves next_ at 6, which
    // serves both as the number of the stage just reached and as the index of the first one left:
    // "ends with stage 6", then "stages 7 to 12".
    if (next_ < stages.size()) {
        std::vector<std::string> later;
        for (std::size_t i = next_; i < stages.size(); ++i)
            later.emplace_back(stages[i].name);
        out_(fmt::format(
            "kestrel: playthrough: the input script ends with stage {} ({}); stages {} to {} ({}) "
            "are not in the script yet",
            next_, stages[stage].name, next_ + 1, stages.size(), Joined(later)));
    }
}

// Gives up at the stage now waited for and keeps the reason for WriteSummary. It does not leave
// the caller, so every caller must return or break afterwards. next_ must still be a valid index,
// which holds while the run is playing.
void Playthrough::Stop(const std::string& why) {
    const std::vector<PlaythroughStage>& stages = Stages();
    state_ = State::Stopped;
    stopReason_ = fmt::format("stage {} of {} ({}) {}", next_ + 1, stages.size(), stages[next_].name, why);
    err_("kestrel: playthrough stopped: " + stopReason_);
    // A scene the host started and that is still running is ended here, since DriveOpening is not
    // called again after a stop. When DriveOpening itself stops the run because the scene's end
    // failed, the scene was no longer running, so it is not ended twice.
    if (opening_ != nullptr && opening_->Running())
        opening_->End(static_cast<int>(eng::Time::frameCount() - openingStart_), out_, err_);
}

// For a run cut short from outside. A run that has already finished or stopped keeps its result,
// so this may be called at any time, for example on the way out.
void Playthrough::StopEarly(const std::string& why) {
    if (state_ == State::Playing)
        Stop(fmt::format("not reached: {}; it waited for {}", why, Stages()[next_].waitsFor));
}

// Tells four outcomes apart. Finished covers two of them: next_ equal to the total means the
// course was played to its end, and a smaller next_ means the run ended at lastStage_ as planned.
// In that last case at least one stage was reached, so the index next_ - 1 is valid.
void Playthrough::WriteSummary() const {
    const std::size_t total = Stages().size();
    std::string outcome;
    if (state_ == State::Stopped)
        outcome = "stopped at " + stopReason_;
    else if (state_ == State::Playing)
        outcome = "still playing";
    else if (next_ == total)
        outcome = "every stage played";
    else
        outcome = fmt::format("played as far as the input script goes (stage {}, {})", next_,
                              Stages()[next_ - 1].name);
    out_(fmt::format("kestrel: playthrough: {} of {} stages reached, {} frames, {:.2f} s game time, {}; {}",
                     next_, total, eng::Time::frameCount(), eng::Time::time(), Describe(Spot()), outcome));
}

// --- what the stages look at -----------------------------------------------------------------------------

std::optional<Playthrough::FieldSpot> Playthrough::Spot() {
    const FieldMapController* camera = FieldCapture::Instance().GetMapController();
    const FieldEntity* map = camera != nullptr ? camera->GetCurrentMap() : nullptr;
    const FieldActor* player = camera != nullptr ? camera->GetPlayer() : nullptr;
    // Without a controller, a current map or a player there is no position to give; observers take
    // this as "not on the field yet" and go on waiting.
    if (map == nullptr || player == nullptr)
        return std::nullopt;
    // The tile's coordinates are cut to whole numbers, so 23.9 becomes 23. Two spots can then be
    // compared exactly, as ArrivedWhereSaved does, without small differences in the position
    // counting.
    const eng::Vector3 tile = camera->WorldToTile(player->transform()->position());
    const eng::Vector3 facing = player->GetFacing();
    return FieldSpot{map->GetId(), map->GetName(), static_cast<std::int32_t>(tile.x),
                     static_cast<std::int32_t>(tile.y), DirectionUtil::ToFlags({facing.x, facing.y})};
}

std::string Playthrough::Describe(const std::optional<FieldSpot>& spot) {
    if (!spot)
        return "not on the field";
    return fmt::format("map {} ({}) at tile ({}, {}) facing {}", spot->map, spot->mapName, spot->x, spot->y,
                       spot->facing);
}

// A snapshot by value in party order, so it can be kept in partyBefore_ while the characters
// themselves change. Empty places are left out, and a character without a status gets zeros
// instead of being dropped.
std::vector<Playthrough::Member> Playthrough::Party() {
    std::vector<Member> party;
    for (const auto& character : UserDataManager::Instance().GetPartyCharacters()) {
        if (character == nullptr)
            continue;
        const PartyMemberStatus* status = character->GetParameters();
        std::string name = character->GetName();
        // Later stages match members by name, so a nameless character gets one made from its id
        // rather than an empty text.
        if (name.empty())
            name = fmt::format("character {}", character->GetCharacterId());
        // Member is filled by position here, so its fields and these values must keep the same
        // order.
        party.push_back({std::move(name), status == nullptr ? 0 : status->GetCurrentHp(),
                         status == nullptr ? 0 : status->GetMaxHp(),
                         status == nullptr ? 0 : status->GetCurrentMp(),
                         status == nullptr ? 0 : status->GetMaxMp(), character->GetCappedValue(),
                         status == nullptr ? 0 : status->GetPermanentBonus(ParameterKind::Level)});
    }
    return party;
}

// Gives for example "party: A 30/40 HP, B 12/25 HP".
std::string Playthrough::DescribeParty(const std::vector<Member>& party) {
    if (party.empty())
        return "party: none";
    std::vector<std::string> members;
    for (const Member& member : party)
        members.push_back(fmt::format("{} {}/{} HP", member.name, member.hp, member.maxHp));
    return "party: " + Joined(members);
}

std::vector<std::string> Playthrough::PartyNames(const std::vector<Member>& party) {
    std::vector<std::string> names;
    for (const Member& member : party)
        names.push_back(member.name);
    return names;
}

// Adds up entries with the same item id: stacks of 3 and 2 of one item become a single entry with
// a count of 5. The map is ordered by id, so two descriptions of the same belongings read the same
// whatever order the entries were held in.
std::map<std::int32_t, Playthrough::Item> Playthrough::Items() {
    std::map<std::int32_t, Item> items;
    for (const auto& item : UserDataManager::Instance().GetItemsA()) {
        if (item == nullptr)
            continue;
        // The index operator makes a missing entry with its default values, and the count is then
        // added to it; setting the name again for a second stack does no harm.
        Item& entry = items[item->GetItemId()];
        entry.name = item->GetPlainName();
        if (entry.name.empty())
            entry.name = fmt::format("item {}", item->GetItemId());
        entry.count += item->GetCount();
    }
    return items;
}

std::string Playthrough::DescribeItems(const std::map<std::int32_t, Item>& items) {
    if (items.empty())
        return "items: none";
    std::vector<std::string> texts;
    for (const auto& [id, item] : items)
        texts.push_back(fmt::format("{} x{}", item.name, item.count));
    return "items: " + Joined(texts);
}

// --- the stages ------------------------------------------------------------------------------------------

std::optional<std::string> Playthrough::Booted() {
    const BootProgress& progress = BootProgress::Instance();
    if (!progress.IsFinished())
        return std::nullopt;
    return fmt::format("start-up finished (last step: {})", progress.LastStage());
}

std::optional<std::string> Playthrough::TitleShown() {
    if (!Seen(kTitlePrompt))
        return std::nullopt;
    return std::string("the title shows its prompt");
}

std::optional<std::string> Playthrough::NewGameEntered() {
    const std::optional<FieldSpot> spot = Spot();
    // The lines alone are not enough, since the spot needs a map and a player to exist. Until all
    // three hold, the stage waits.
    if (!Seen(kNewGameSetUp) || !Seen(kFieldEntered) || !spot)
        return std::nullopt;
    return fmt::format("{}; {}", Describe(spot), DescribeBelongings());
}

std::string Playthrough::DescribeBelongings() {
    return fmt::format("{}; {}; money {}", DescribeParty(Party()), DescribeItems(Items()),
                       UserDataManager::Instance().GetMoney());
}

std::string Playthrough::DescribeStanding() {
    return fmt::format("{}; {}", Describe(Spot()), DescribeBelongings());
}

// Starts the opening scene from the host when the game has not started one itself. Called on each
// pass of the "opening" stage, it does one of two things: while opening_ is null it waits for the
// right moment to begin, and after that it watches for the scene's end.
void Playthrough::DriveOpening(std::int64_t frame) {
    if (opening_ != nullptr) {
        // openingTried_ makes the end run once: without it, every later frame that finds the scene
        // no longer running would call End again.
        if (!openingTried_ && !opening_->Running()) {
            openingTried_ = true;
            if (!opening_->End(static_cast<int>(frame - openingStart_), out_, err_))
                Stop("not reached: the host's run of the opening scene failed");
        }
        return;
    }
    const bool idle = !EventManager::HasInstance() || !EventManager::Instance()->IsRunning();
    // The host steps in when the grace period has passed, no event is running and there is exactly
    // one character. A scene the game started itself shows as a running event, or afterwards as a
    // larger number of characters, and in both cases nothing is begun here.
    if (frame - stageFrame_ < kOpeningGrace || !idle || UserDataManager::Instance().Characters().size() != 1)
        return;
    // Set before Begin, so even a scene that fails to start or has nothing to run is not tried a
    // second time.
    opening_ = std::make_unique<OpeningSceneDemo>();
    openingStart_ = frame;
    out_(fmt::format(
        "kestrel: playthrough: the field started no opening scene in {} frames; the host runs the "
        "'{}' event",
        kOpeningGrace, OpeningSceneDemo::kEventName));
    switch (opening_->Begin(out_, err_)) {
        case OpeningSceneDemo::Start::Started:
            break;
        case OpeningSceneDemo::Start::NothingToRun:
            // Nothing was started, so there is nothing to end: marking it as tried keeps the next
            // pass from calling End. The stage goes on waiting for the party until its frame
            // limit.
            openingTried_ = true;
            break;
        case OpeningSceneDemo::Start::Failed:
            openingTried_ = true;
            Stop("not reached: the opening scene's event did not start");
            break;
    }
}

std::optional<std::string> Playthrough::OpeningPartyFormed() {
    const bool idle = !EventManager::HasInstance() || !EventManager::Instance()->IsRunning();
    // The party may be complete while the scene is still going on, so the stage also waits for the
    // event to end. AfterFrame calls DriveOpening first, so a scene that ended badly has stopped
    // the run before this is asked.
    if (!idle)
        return std::nullopt;
    const std::vector<Member> party = Party();
    // Empty places do not count towards the four, since Party leaves them out.
    if (party.size() < 4)
        return std::nullopt;
    return fmt::format("{}; {}", DescribeParty(party), DescribeHud());
}

std::string Playthrough::DescribeHud() {
    if (!MapGraphics::HasInstance() || MapGraphics::Instance() == nullptr)
        return "no field HUD";
    MapGraphics& hud = *MapGraphics::Instance();
    // The tracker and the marker count below are read once the HUD says it is ready; before that
    // the text just says it is loading, and the stage is not held up by it.
    if (!hud.IsReady())
        return "field HUD loading";
    // Where the minimap puts the player's marker: the tracker's map position of the player as it stands now
    // (the minimap itself moves the marker there on the field's next frame).
    const eng::Vector3 marker = hud.GetPlayerTracker().GetMapPosition();
    return fmt::format("field HUD mode {}, {} minimap markers, the player's marker at ({:.1f}, {:.1f})",
                       hud.GetHudMode(), hud.GetMarkerCount(), marker.x, marker.y);
}

std::optional<std::string> Playthrough::JourneyFlagSet() {
    // Zero means the flag is not set; any other value counts as set.
    if (ScriptVariables::Instance().Get(ScriptVariableKind::VFlagA0, kJourneyFlag) == 0)
        return std::nullopt;
    return fmt::format("script flag FlagA0 {} set; {}; {}", kJourneyFlag, DescribeChest(), Describe(Spot()));
}

// Compares the item's count with the one Remember took when the stage began. From 1 to 2 the text
// names the gain and the flag; with no gain it names the flag alone, as when the chest was opened
// in an earlier stage.
std::string Playthrough::DescribeChest() const {
    const bool open = MapFlagUtil::IsFlagOn(ItemPickupTrigger::kFlagKind, kChestFlag);
    const std::map<std::int32_t, Item> items = Items();
    // An item that is not held has no entry, which counts as 0, so the first one ever found reads
    // "0 -> 1".
    const auto count = [](const std::map<std::int32_t, Item>& list) {
        const auto it = list.find(kChestItem);
        return it == list.end() ? 0 : it->second.count;
    };
    const auto now = items.find(kChestItem);
    const std::string name = now != items.end() ? now->second.name : fmt::format("item {}", kChestItem);
    const std::int32_t before = count(itemsBefore_);
    const std::int32_t after = count(items);
    if (after > before)
        return fmt::format("{} {} -> {} through the chest's pickup, map flag {} {}", name, before, after,
                           kChestFlag, open ? "on" : "off");
    return fmt::format("the chest's map flag {} {}", kChestFlag, open ? "on" : "off");
}

std::optional<std::string> Playthrough::RoadEntered() {
    const std::optional<FieldSpot> spot = Spot();
    // Any tile of the road's map will do; the exact position is put in the facts but not tested.
    if (!spot || spot->map != kRoadMap)
        return std::nullopt;
    return fmt::format("{}; picture planes: {}; {}; {}", Describe(spot), DescribePlanes(),
                       DescribeParty(Party()), DescribeHud());
}

std::string Playthrough::DescribePlanes() {
    const FieldMapController* camera = FieldCapture::Instance().GetMapController();
    const FieldEntity* map = camera != nullptr ? camera->GetCurrentMap() : nullptr;
    // Each link may be missing, the map, its root object or the plane set on it, so each is tested
    // before the next is used; a plane set without planes also reads as "none".
    const MapPlaneSet* planes = map != nullptr && map->GetRootObject() != nullptr
                                    ? map->GetRootObject()->GetComponent<MapPlaneSet>()
                                    : nullptr;
    return planes != nullptr && !planes->Planes().empty() ? planes->Describe() : "none";
}

std::optional<std::string> Playthrough::BattleWon() {
    const std::int32_t victories = UserDataManager::Instance().GetVictoryCount();
    // Compared with the count from the start of the stage and not with zero, so battles won
    // earlier do not count.
    if (victories <= victoriesBefore_)
        return std::nullopt;
    const BattlePreparation::Summary& prepared = BattlePreparation::LastSummary();
    // Each member's experience before the battle and now, and the level it reached.
    const std::vector<Member> party = Party();
    std::vector<std::string> gains;
    for (const Member& member : party) {
        // Members are matched by name because the party's order or size may have changed during
        // the battle. Someone who was not there before has no earlier value and shows the present
        // one on both sides, for example "120 -> 120".
        const auto before = std::find_if(partyBefore_.begin(), partyBefore_.end(),
                                         [&](const Member& was) { return was.name == member.name; });
        gains.push_back(fmt::format("{} {} -> {} (level {})", member.name,
                                    before != partyBefore_.end() ? before->experience : member.experience,
                                    member.experience, member.level));
    }
    return fmt::format(
        "a battle won (battles won: {}; prepared in {} frames, {:.2f} s, {} assets preloaded); {}; "
        "experience: {}",
        victories, prepared.frames, prepared.seconds, prepared.preloaded, DescribeParty(party),
        Joined(gains));
}

// The cheap form of Items, without the names, for an observer that asks on every frame.
std::map<std::int32_t, std::int32_t> Playthrough::ItemCounts() {
    std::map<std::int32_t, std::int32_t> counts;
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr)
            counts[item->GetItemId()] += item->GetCount();
    return counts;
}

// Works in two passes. The first goes through what was held before, including items now gone; the
// second adds those that are new. From 3 of A and 1 of B to 2 of A and 4 of C it gives "A 3 -> 2",
// "B 1 -> 0" and "C 0 -> 4".
std::vector<std::string> Playthrough::ItemChanges(const std::map<std::int32_t, Item>& items) const {
    std::vector<std::string> changed;
    for (const auto& [id, before] : itemsBefore_) {
        const auto now = items.find(id);
        const std::int32_t count = now == items.end() ? 0 : now->second.count;
        if (count != before.count)
            changed.push_back(fmt::format("{} {} -> {}", before.name, before.count, count));
    }
    // Ids that were held before are skipped, as the first pass has already compared them.
    for (const auto& [id, now] : items)
        if (!itemsBefore_.contains(id))
            changed.push_back(fmt::format("{} 0 -> {}", now.name, now.count));
    return changed;
}

std::optional<std::string> Playthrough::TonicUsed() {
    // Asked every frame of the stage: the counts alone say whether anything was used up, and only then are
    // the names (their markup stripped) and the party read.
    bool anyUsed = false;
    const std::map<std::int32_t, std::int32_t> counts = ItemCounts();
    for (const auto& [id, before] : itemsBefore_) {
        const auto now = counts.find(id);
        // An item missing from the new counts stands at 0, so using up the last one (1 to none) is
        // seen as well. Items that were gained are ignored.
        anyUsed = anyUsed || (now == counts.end() ? 0 : now->second) < before.count;
    }
    if (!anyUsed)
        return std::nullopt;
    const std::map<std::int32_t, Item> items = Items();
    const std::vector<std::string> changed = ItemChanges(items);
    bool usedUp = false;
    for (const auto& [id, before] : itemsBefore_) {
        const auto now = items.find(id);
        usedUp = usedUp || (now == items.end() ? 0 : now->second.count) < before.count;
    }
    const std::vector<Member> party = Party();
    std::vector<std::string> raised;
    // A member counts when the same name stands at the same place as before and has more HP, so a
    // change in the party's order is not mistaken for healing.
    for (std::size_t i = 0; i < party.size() && i < partyBefore_.size(); ++i)
        if (party[i].name == partyBefore_[i].name && party[i].hp > partyBefore_[i].hp)
            raised.push_back(fmt::format("{} {} -> {}", party[i].name, partyBefore_[i].hp, party[i].hp));
    // Both signs are needed: an item that went down and a member whose HP went up. They may come
    // on different frames, since each is compared with the start of the stage. A tonic going from
    // 3 to 2 waits here until a member rises, say from 20 to 50.
    if (!usedUp || raised.empty())
        return std::nullopt;
    return fmt::format("items changed: {}; HP raised: {}", Joined(changed), Joined(raised));
}

// Waits for the slot's file to change, then proves that the file decodes to the data the game
// holds. The snapshot for the later stages is taken after that proof, so a bad save leaves saved_
// unset.
std::optional<std::string> Playthrough::SlotWritten() {
    const std::string slotName = fmt::format("slot {}", kSaveSlot);
    // This call also makes sure that saveFolder_ exists, which the path below relies on. An empty
    // name means that no file of this slot has changed yet.
    const std::string file = ChangedSlotFile(slotName);
    if (file.empty())
        return std::nullopt;
    // The file must read back through the stored-file codec to what the game held when it saved.
    const std::filesystem::path path = saveFolder_->folder() / file;
    std::optional<SaveSlotRecord> record = ReadStoredSlot(slotName, path);
    // No need to call Stop here: ReadStoredSlot has already done so in each case where it returns
    // nothing.
    if (!record)
        return std::nullopt;
    // The play time the file holds is read with its summary.
    record->BuildSummary();
    // The game's text is made with the play time from the file, so both sides are compared at the
    // same play time and the clock does not count as a difference.
    if (record->userData != SaveRoundTrip::UserDataText(record->playTime)) {
        Stop(fmt::format("failed: the user data in {} ({}) is not what the game holds", slotName,
                         path.string()));
        return std::nullopt;
    }
    // The user record's count of the treasures found, as the flag counter gave it when a map flag last
    // changed; a count the flags have since outgrown is named beside it.
    const std::int32_t treasures = UserDataManager::Instance().GetRuleCount();
    const std::int32_t counted = FlagCounter::CountKind1(true);
    // These four belong together and describe the moment of the save. SlotLoaded and
    // ArrivedWhereSaved compare the loaded game with them, with the same play time passed in
    // again.
    savedPlayTime_ = record->playTime;
    saved_ = SaveRoundTrip::Snapshot::Take(savedPlayTime_);
    savedSpot_ = Spot();
    savedTreasures_ = treasures;
    return fmt::format("{} written in {} (file {}); it decodes to the user data the game holds; {}; {}; {}{}",
                       slotName, saveFolder_->folder().string(), file, Describe(savedSpot_),
                       DescribeItems(Items()), DescribeTreasures(treasures),
                       counted == treasures ? "" : fmt::format(", the flags now give {}", counted));
}

std::string Playthrough::ChangedSlotFile(const std::string& slotName) {
    // Remember takes the snapshot ahead of time for stages named "save" and "save-point". For a
    // stage of any other name it is taken at the first question, so a file written before that
    // moment is not seen as changed.
    if (saveFolder_ == nullptr)
        saveFolder_ = std::make_unique<SaveFolderSnapshot>(SaveManager::GetSaveDirectory());
    std::string file;
    // Several files may have changed, so each is described and compared with the slot's name. If
    // more than one matches, the last one in the list is taken.
    for (const std::string& changed : saveFolder_->Changed())
        if (SaveFolderSnapshot::Describe(changed) == slotName)
            file = changed;
    return file;
}

// Returns nothing when the file cannot be decoded or holds no record, and in both cases the run is
// already stopped, so the caller just has to return.
std::optional<SaveSlotRecord> Playthrough::ReadStoredSlot(const std::string& slotName,
                                                          const std::filesystem::path& path) {
    std::optional<SaveSlotRecord> record;
    try {
        // Opened as binary so that the bytes arrive unchanged, with the mark at the front still in
        // place and no line ends translated.
        std::ifstream in(path, std::ios::binary);
        std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A stored file is a byte-order mark and one Base64 line.
        if (stored.starts_with(kByteOrderMark))
            stored.erase(0, kByteOrderMark.size());
        // Line ends after the text are not part of the Base64, so they are taken off, both "\n"
        // and "\r\n".
        while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r'))
            stored.pop_back();
        record = SaveSlotRecord::FromJson(SaveFileCodec::DecryptText(stored, StoredFileSecrets::Password(),
                                                                     StoredFileSecrets::Salt(),
                                                                     StoredFileSecrets::Iterations()));
    } catch (const std::exception& error) {
        Stop(fmt::format("failed: {} ({}) does not decode: {}", slotName, path.string(), error.what()));
        return std::nullopt;
    }
    if (!record)
        Stop(fmt::format("failed: {} ({}) holds no save record", slotName, path.string()));
    return record;
}

std::string Playthrough::DescribeTreasures(std::int32_t count) {
    return fmt::format("the user record's treasure count {} (the flag counter's)", count);
}

// Passes when this run has made no save, as there is nothing to compare with; ArrivedWhereSaved
// reports that case itself. On a difference it stops the run and returns false. The caller's words
// open the sentence, so they end with a comma: "once loaded, the user record counts 3 treasures,
// saved with 4".
bool Playthrough::TreasuresAsSaved(const std::string& where) {
    const std::int32_t treasures = UserDataManager::Instance().GetRuleCount();
    if (!saved_ || treasures == savedTreasures_)
        return true;
    Stop(fmt::format("failed: {} the user record counts {} treasures, saved with {}", where, treasures,
                     savedTreasures_));
    return false;
}

std::optional<std::string> Playthrough::TitleShownAgain() {
    // Waits for the same text as TitleShown. The first prompt does not count because its line is
    // older than this stage, which Seen takes into account.
    if (!Seen(kTitlePrompt))
        return std::nullopt;
    return std::string("the title shows its prompt again");
}

std::optional<std::string> Playthrough::SlotLoaded() {
    // The slot's number is part of the text, so a load from another slot does not reach this
    // stage.
    if (!Seen(fmt::format("Load: slot {} loaded", kSaveSlot)))
        return std::nullopt;
    if (!TreasuresAsSaved("once loaded,"))
        return std::nullopt;
    return fmt::format("slot {} loaded; {}; {}", kSaveSlot, DescribeParty(Party()),
                       DescribeTreasures(UserDataManager::Instance().GetRuleCount()));
}

std::optional<std::string> Playthrough::ArrivedWhereSaved() {
    if (!Seen(kFieldEntered))
        return std::nullopt;
    const std::optional<FieldSpot> spot = Spot();
    // Tested first, because savedSpot_ and savedPlayTime_ have no meaning without a save from this
    // run. A course that loads without saving ends here.
    if (!saved_) {
        Stop("failed: the game was loaded, but this run saw no save to compare it with");
        return std::nullopt;
    }
    // Map, tile and facing must all be as they were. The first frame that has the field's line
    // decides: a difference stops the run at once instead of waiting for it to go away.
    if (spot != savedSpot_) {
        Stop(fmt::format("failed: the game stands at {}, saved at {}", Describe(spot), Describe(savedSpot_)));
        return std::nullopt;
    }
    // An empty text means that nothing differs; otherwise it names the part that does. It uses the
    // play time of the save, so the time played since then does not count.
    const std::string difference = saved_->DifferenceFromGame(savedPlayTime_);
    if (!difference.empty()) {
        Stop("failed: the loaded game differs from the saved one in " + difference);
        return std::nullopt;
    }
    if (!TreasuresAsSaved("back where it saved,"))
        return std::nullopt;
    return fmt::format(
        "{}, as saved; {}; {}; {}; {}; the user data, {} characters, the script variables and the field "
        "location equal to the save",
        Describe(spot), DescribeParty(Party()), DescribeItems(Items()), DescribeChest(),
        DescribeTreasures(UserDataManager::Instance().GetRuleCount()), saved_->characters.size());
}

}  // namespace game
