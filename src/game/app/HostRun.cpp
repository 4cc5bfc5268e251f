/*
 * Carries one run of the headless host from the command line to an exit status. Main parses the
 * words and hands them to Run, which checks folders, script and option combinations before RunGame
 * starts the engine and picks a developer start scene, a playthrough or the plain boot with its
 * save demo. ReadInputScript decides whether the run is a playthrough by filling lastStage_ and
 * stages_, which the later steps read. While the engine lives, its console entries arrive in
 * Print, and the loops here advance it through StepFrame so that the seam ledger samples each of
 * their frames.
 */
#include "game/app/HostRun.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/native/store/FakeStore.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/WebFake.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/BootProgress.h"
#include "game/app/BootScenes.h"
#include "game/app/DebugSceneEntry.h"
#include "game/app/DeveloperStartScenes.h"
#include "game/app/DeveloperViewers.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/MessageCheckEntry.h"
#include "game/app/OpeningSceneDemo.h"
#include "game/app/Playthrough.h"
#include "game/app/PlaythroughStage.h"
#include "game/app/SampleSharedRules.h"
#include "game/app/SaveFolderSnapshot.h"
#include "game/app/SaveRoundTrip.h"
#include "game/app/SeamLedger.h"
#include "game/app/StandaloneBoot.h"
#include "game/app/ViewerScreens.h"
#include "game/battle/debug/BattleAbilityTool.h"
#include "game/battle/debug/BattleDebugPage.h"
#include "game/battle/debug/CalcTestPanels.h"
#include "game/battle/debug/CalcTestScreen.h"
#include "game/battle/effects/EffectPreviewController.h"
#include "game/battle/effects/EffectPreviewList.h"
#include "game/battle/effects/EffectPreviewPanels.h"
#include "game/battle/effects/EffectPreviewScene.h"
#include "game/core/log/Log.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/ProgressEntry.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/debug/FieldDebugPage.h"
#include "game/field/debug/FieldViewDebugPanel.h"
#include "game/field/debug/SystemDebugPage.h"
#include "game/field/debug/SystemDebugPageView.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/DebugOptions.h"
#include "game/system/debug/DebugScenePanel.h"
#include "game/system/debug/DebugValueStore.h"
#include "game/system/debug/DeveloperSettings.h"
#include "game/system/input/InterfaceFamily.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/threading/MainThreadDispatcher.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimedEntry.h"
#include "game/system/timers/TimerManager.h"
#include "game/system/web/NoticeRequest.h"
#include "game/ui/debug/ButtonListView.h"
#include "game/ui/debug/DebugCharacterEditor.h"
#include "game/ui/debug/DebugChoiceMenu.h"
#include "game/ui/debug/DebugListPanel.h"
#include "game/ui/debug/DebugMenuPage.h"
#include "game/ui/debug/DebugMenuPages.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/DebugParamRow.h"
#include "game/ui/debug/DebugRecordMenu.h"
#include "game/ui/debug/DebugSceneRoots.h"
#include "game/ui/debug/DebugToggle.h"
#include "game/ui/debug/FontCheckPage.h"
#include "game/ui/debug/MessageCheckPage.h"
#include "game/ui/debug/MessageKeyChecker.h"
#include "game/ui/debug/TwoButtonDialog.h"
#include "game/ui/debug/VisibilityDebugPage.h"
#include "game/ui/message/MessageWindowPresenter.h"
#include "game/ui/widgets/ChoicePopup.h"

namespace game {

namespace {

// How many characters the save demo forms a party of when the game has none yet.
constexpr std::int32_t kDemoPartySize = 4;
// Reading a slot back takes a few frames; a load that cannot finish still ends the routine well before.
constexpr int kDemoFrameLimit = 600;

// Builds a readable list: no items give an empty text, one item stands alone, two become "a and
// b", and three become "a, b and c".
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text;
}

// The battle page's settings as the shared rules hold them, once one of its toggles set one; else nothing.
std::string BattleSettingsText() {
    const SharedRuleProvider* rules = SharedRuleRegistry::Instance().Current();
    // Without a current rule provider there is nothing to ask, and the caller's line simply ends
    // without a settings part.
    if (rules == nullptr)
        return "";
    std::vector<std::string> settings;
    bool anySet = false;
    for (std::size_t i = 0; i < BattleDebugPage::kSettingNames.size(); ++i) {
        const char* name = BattleDebugPage::kSettingNames[i];
        std::optional<std::string> shown;
        // Position decides the kind of a setting: names at even positions are read as switches and
        // those at odd positions as numbers. Reordering kSettingNames, or adding a single name in
        // the middle, would ask the rules for the wrong kind.
        if (i % 2 == 0) {
            if (const std::optional<bool> on = rules->DebugSwitch(name))
                shown = *on ? "on" : "off";
        } else if (const std::optional<std::int32_t> value = rules->DebugNumber(name)) {
            shown = std::to_string(*value);
        }
        // Settings nobody touched are still listed as "unset", so the text always shows the full
        // set once one of them has a value. With only the first of two set it reads ", settings a
        // on and b unset".
        anySet = anySet || shown.has_value();
        settings.push_back(fmt::format("{} {}", name, shown.value_or("unset")));
    }
    return anySet ? ", settings " + Joined(settings) : "";
}

}  // namespace

// Pins the engine's clock to one fixed moment. A scripted play must meet the same time of day and
// date on every run, or anything the game derives from the clock could differ between two runs of
// the same script.
void HostRun::SetScriptedClock() {
    eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 1, 1, 9, 0, 0));
}

// Help and version are answered before any folder is looked at, so they work without game data. A
// bad option is reported on the error stream with kBadInput, the same status Run gives for a bad
// folder or script.
int HostRun::Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const std::filesystem::path& projectRoot) {
    HostOptions options;
    if (const std::optional<std::string> problem = HostOptions::Parse(args, options)) {
        err << "kestrel: " << *problem << "\nkestrel --help lists the options.\n" << std::flush;
        return kBadInput;
    }
    if (options.action == HostOptions::Action::Help) {
        out << HostOptions::Help() << std::flush;
        return kSucceeded;
    }
    if (options.action == HostOptions::Action::Version) {
        out << "kestrel " << HostOptions::kVersion << '\n' << std::flush;
        return kSucceeded;
    }
    // The default folders have to be in place before the run is built, because the options are
    // moved into it and this local copy is not to be used afterwards.
    options.Resolve(projectRoot);
    HostRun run(std::move(options), out, err);
    return run.Run();
}

// Defined here, where SeamLedger is a complete type, since the owning pointer in seamLedger_ needs
// that to delete it.
HostRun::~HostRun() = default;

// The two streams are held by reference, so the caller must keep them alive for as long as the run
// exists.
HostRun::HostRun(HostOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

// Flushing after each line keeps the output complete up to the last line if the process dies, and
// keeps it in step with the error stream when both go to the same place.
void HostRun::Out(const std::string& line) {
    out_ << line << '\n' << std::flush;
}

void HostRun::Err(const std::string& line) {
    err_ << line << '\n' << std::flush;
}

// Returns kBadInput for anything wrong with the request, and otherwise the status of the run. The
// checks depend on their order: ReadInputScript sets lastStage_, which the option checks and the
// choice of save folder read, and the save folder comes after the option checks so that a refused
// request creates no folder.
int HostRun::Run() {
    // Everything the run needs is checked before the engine starts: a bad folder or script changes nothing.
    std::string inputText;
    // The script is read only when one was named; otherwise inputText stays empty and lastStage_
    // stays unset, which makes this an ordinary run.
    if (!CheckDataFolder() || (!options_.input.empty() && !ReadInputScript(inputText)))
        return kBadInput;
    // Collects the options that replace or cover the game's usual start. The viewer belongs here
    // too: it opens over the title, but it cannot share a run with another start scene.
    std::vector<std::string> starts;
    for (const auto& [asked, option] :
         {std::pair{options_.developerScene, "--developer-scene"},
          std::pair{options_.messageChecker, "--message-checker"},
          std::pair{options_.effectPreview, "--effect-preview"}, std::pair{options_.calcTest, "--calc-test"},
          std::pair{options_.standaloneUi, "--standalone-ui"},
          std::pair{options_.debugLauncher, "--debug-launcher"},
          std::pair{!options_.viewer.empty(), "--viewer"}})
        if (asked)
            starts.emplace_back(option);
    // Names every option that clashes, for example "--calc-test and --viewer start scenes of their
    // own: give one of them".
    if (starts.size() > 1) {
        Err(fmt::format("kestrel: {} start scenes of their own: give one of them", Joined(starts)));
        return kBadInput;
    }
    if (!starts.empty()) {
        // A developer's tool: like the other developer tools it starts only while they are switched on.
        if (!options_.developerTools && !DeveloperSettings::ReadEnvironment().value_or(false)) {
            Err(fmt::format("kestrel: {} needs the developer tools: --developer-tools or {}=1", starts[0],
                            DeveloperSettings::kEnvironmentVariable));
            return kBadInput;
        }
        // A playthrough drives the game by stages of its own, so a script that names stages is
        // refused here. A script that only counts frames leaves lastStage_ unset and is allowed.
        if (lastStage_) {
            Err(fmt::format("kestrel: {} runs no playthrough: its input script may not name stages",
                            starts[0]));
            return kBadInput;
        }
    }
    // Cloud sync is not part of the list above, so the tests for developer tools and playthrough
    // are made again for it, along with one that no start option was given.
    if (options_.cloudSync) {
        const char* option = "--cloud-sync";
        if (!options_.developerTools && !DeveloperSettings::ReadEnvironment().value_or(false)) {
            Err(fmt::format("kestrel: {} needs the developer tools: --developer-tools or {}=1", option,
                            DeveloperSettings::kEnvironmentVariable));
            return kBadInput;
        }
        if (lastStage_ || !starts.empty()) {
            Err(
                fmt::format("kestrel: {} opens over the game's title: it runs no playthrough and no start "
                            "scene of its own",
                            option));
            return kBadInput;
        }
    }
    // The parser accepted the name as a known viewer; this is the narrower question of whether it
    // can be opened from here. Asking now reports it at once, not after a whole start-up.
    if (!options_.viewer.empty() && !ViewerHost::CanOpen(options_.viewer)) {
        Err(fmt::format("kestrel: --viewer: the {} viewer cannot be opened from the host yet (it opens {})",
                        options_.viewer, ViewerHost::OpenableNames()));
        return kBadInput;
    }
    // The conditional operator binds last, so this reads: for a playthrough without --saves make a
    // fresh folder, in every other case prepare the chosen one, and stop when that step fails. A
    // playthrough given --saves therefore writes to the folder named.
    if (lastStage_ && !options_.savesGiven ? !MakeFreshSaveFolder() : !PrepareSaveFolder())
        return kBadInput;
    // Made before the engine starts so that sampling begins with the first frame. Without --seams
    // the pointer stays null, and StepFrame and the report below skip the ledger.
    if (!options_.seams.empty())
        seamLedger_ = std::make_unique<SeamLedger>();
    // Starts out as failed, so an exception that leaves RunGame before it returns a value ends in
    // a failing status.
    int status = kFailed;
    try {
        // The engine host is a local of RunGame, so by the time an exception is caught here the
        // engine has already been destroyed.
        status = RunGame(inputText);
    } catch (const std::exception& e) {
        Err(fmt::format("kestrel: the run stopped: {}", e.what()));
    }
    // The report is written even after a run that failed or threw. Being unable to write it makes
    // the whole run fail, however well the game itself went.
    if (seamLedger_ && !WriteSeamReport())
        status = kFailed;
    return status;
}

// The loops in this file step frames here and do not call RunFrame directly. A loop that went
// around this would leave its frames out of the seam samples, and a member that changed only then
// would be reported as never having changed.
void HostRun::StepFrame(eng::EngineHost& host) {
    host.RunFrame();
    if (seamLedger_)
        seamLedger_->Sample();
}

// Writes one member name to a line, replacing an earlier report. A run in which each member
// changed leaves an empty file, which still counts as a written report.
bool HostRun::WriteSeamReport() {
    const std::vector<std::string> open = seamLedger_->OpenMembers();
    std::ofstream file(options_.seams, std::ios::binary | std::ios::trunc);
    for (const std::string& member : open)
        file << member << '\n';
    // Closing first flushes the remaining bytes, so the single test after it covers a file that
    // could not be opened, a failed write and a full disk alike.
    file.close();
    if (!file) {
        Err(fmt::format("kestrel: cannot write the seam report {}", options_.seams.string()));
        return false;
    }
    Out(fmt::format("kestrel: seams: {} of {} members kept their defaults; listed in {}", open.size(),
                    SeamLedger::MemberCount(), options_.seams.string()));
    return true;
}

// Reports the missing folder together with where the path came from: the project default, or the
// working directory for a relative path. An absolute path gets no such hint because it already
// says everything.
bool HostRun::CheckDataFolder() {
    std::error_code error;
    // With the error code argument a missing or unreadable path answers false here, where the
    // other overload could throw.
    if (std::filesystem::is_directory(options_.data, error))
        return true;
    std::string where;
    if (!options_.dataGiven)
        where = " (the default, in the project folder; --data DIR picks another)";
    else if (options_.data.is_relative())
        where = fmt::format(" (taken from the working directory '{}')",
                            std::filesystem::current_path(error).string());
    Err(fmt::format("kestrel: data folder not found: '{}'{}", options_.data.string(), where));
    return false;
}

bool HostRun::AnswerWebNotice() {
    const std::filesystem::path file =
        (options_.webNotice.is_absolute() ? options_.webNotice : options_.data / options_.webNotice)
            .lexically_normal();
    // Some systems let a folder be opened like a file, so only a regular file is opened. For
    // anything else the stream stays closed, which the test below reports.
    std::error_code error;
    std::ifstream in;
    if (std::filesystem::is_regular_file(file, error))
        in.open(file, std::ios::binary);
    // The peek before the copy matters for an empty file: inserting a stream buffer that yields no
    // characters would set the fail bit on the text stream.
    std::ostringstream text;
    // An empty file is an answer too (the service names no notice): only a file that is not there or cannot
    // be read ends the run.
    if (in.is_open() && in.peek() != std::ifstream::traits_type::eof())
        text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        Err(fmt::format("kestrel: --web-notice: cannot read the notice answer '{}'", file.string()));
        return false;
    }
    // The notice request's address carries the build variant after its fixed part; every other address
    // meets the error of a host it cannot find.
    eng::WebFake::SetResponder([body = text.str()](const eng::SentWebRequest& sent) {
        // The text is captured by value because this function has returned long before a request
        // arrives. Addresses are compared by their beginning, so the build variant at the end
        // plays no part.
        eng::WebResponse response;
        if (sent.url.starts_with(NoticeRequest::kNoticeAddress)) {
            response.code = 200;
            response.body = body;
        } else {
            response.networkError = true;
            response.error = "Cannot resolve destination host";
        }
        return response;
    });
    // Reported as reachable only once the file has been read and the responder is in place, so a
    // failed call leaves the reachability as it was.
    eng::Application::set_internetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    Out(fmt::format("kestrel: network: reachable; the notice service answers with {}", file.string()));
    return true;
}

// Makes the folder, parents included, when it is missing, and sets saveRoot_ only on success. The
// error code overloads turn each file system problem into a reason for the message.
bool HostRun::PrepareSaveFolder() {
    std::error_code error;
    // An absolute, normalised path keeps pointing at the same folder even if the working directory
    // changes later, and it is what the run prints and hands to the engine.
    const std::filesystem::path folder = std::filesystem::absolute(options_.saves, error).lexically_normal();
    std::string problem;
    if (error) {
        problem = error.message();
    } else if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        problem = "it is a file, not a folder";
    } else {
        // The return value of create_directories is also false for a folder that was already
        // there, so the error code is what tells success from failure.
        std::filesystem::create_directories(folder, error);
        if (error)
            problem = error.message();
        else if (!std::filesystem::is_directory(folder, error))
            problem = "it could not be made";
    }
    if (!problem.empty()) {
        Err(fmt::format("kestrel: cannot use the save folder '{}': {}", options_.saves.string(), problem));
        return false;
    }
    saveRoot_ = folder;
    return true;
}

bool HostRun::MakeFreshSaveFolder() {
    // A folder of the run's own, so that a playthrough never writes over the player's saves.
    const std::filesystem::path parent = options_.projectRoot / HostOptions::kPlaythroughSaves;
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    std::string pattern =
        (std::filesystem::absolute(parent, error) / "playthrough-XXXXXX").lexically_normal();
    // mkdtemp creates the folder and writes its name over the six X characters, so pattern must be
    // writable and afterwards holds the real path, for example one ending in playthrough-a1B2c3.
    // It never takes a folder that already exists, so two runs at once get separate ones.
    if (error || ::mkdtemp(pattern.data()) == nullptr) {
        Err(fmt::format("kestrel: cannot make a fresh save folder for the playthrough under '{}'",
                        parent.string()));
        return false;
    }
    saveRoot_ = pattern;
    return true;
}

// Reads and checks the script, and leaves three results besides the text: lastStage_ and stages_
// when the script makes the run a playthrough, and the warnings to print later. The text itself
// goes back to the caller, because RunGame parses it again for the running engine.
bool HostRun::ReadInputScript(std::string& text) {
    const std::string name = options_.input.string();
    std::error_code error;
    // Tested first so that a folder gets a message of its own and is not read as an empty script.
    if (std::filesystem::is_directory(options_.input, error)) {
        Err(fmt::format("kestrel: --input: '{}' is a folder, not an input script file", name));
        return false;
    }
    std::ifstream in(options_.input, std::ios::binary);
    if (!in) {
        Err(fmt::format("kestrel: --input: no input script at '{}'", name));
        return false;
    }
    std::stringstream content;
    content << in.rdbuf();
    text = content.str();
    try {
        // Checked here, before the engine starts; merged into the running engine's script once it has.
        const eng::InputScript script = eng::InputScript::Parse(text, options_.frames, inputWarnings_);
        // Marks are the stages of the script's stage list (its `stages` line, else the playthrough's twelve):
        // each must be one, and the script plays up to its `until` stage or, without one, to the stage its
        // last stage's lines lead to.
        const PlaythroughStageList* stages = Playthrough::FindStages(Playthrough::kDefaultStages);
        // A list named in the script replaces the default before any mark is looked up, so the
        // same mark can be valid in one list and unknown in another.
        if (const std::optional<eng::InputScript::MarkUse>& named = script.StageList()) {
            stages = Playthrough::FindStages(named->name);
            if (stages == nullptr) {
                Err(fmt::format("kestrel: {}: input script line {}: '{}' is not a stage list ({})", name,
                                named->line, named->name, Playthrough::StageListNames()));
                return false;
            }
        }
        // Wording for the messages below, so that a wrong stage name is reported together with the
        // list it was searched in.
        const std::string of = stages->name == Playthrough::kDefaultStages
                                   ? std::string("the playthrough")
                                   : fmt::format("the stage list '{}'", stages->name);
        std::optional<std::size_t> last;
        for (const eng::InputScript::MarkUse& use : script.MarkUses()) {
            if (use.name == Playthrough::kNoticeMark) {
                // The notice mark is not in any stage list, so it is handled before the lookup. It
                // asks for stage index 1 at least, and a later stage already found is kept.
                last = std::max<std::size_t>(last.value_or(0), 1);  // set during the boot stage
                continue;
            }
            const std::optional<std::size_t> stage = stages->Find(use.name);
            if (!stage) {
                Err(fmt::format("kestrel: {}: input script line {}: '{}' is not a stage of {} ({})", name,
                                use.line, use.name, of, stages->NameList()));
                return false;
            }
            // The lines after a mark lead to the stage following it, hence the plus one: a mark on
            // index 3 asks for index 4. Taking the maximum makes the order of the marks in the
            // script irrelevant.
            last = std::max(last.value_or(0), *stage + 1);
        }
        // An until line overrides what the marks gave and names the final stage itself, so nothing
        // is added here. It may end the play before stages that other lines of the script mention.
        if (const std::optional<eng::InputScript::MarkUse>& until = script.UntilMark()) {
            last = stages->Find(until->name);
            if (!last) {
                Err(fmt::format("kestrel: {}: input script line {}: '{}' is not a stage of {} ({})", name,
                                until->line, until->name, of, stages->NameList()));
                return false;
            }
        }
        // A mark on the last stage points one past the end and is brought back: in a list of 12,
        // index 11 gives 12 and is cut to 11. With neither marks nor an until line lastStage_
        // stays empty, and the script only feeds input to an ordinary run.
        if (last) {
            lastStage_ = std::min(*last, stages->stages.size() - 1);
            stages_ = stages;
        }
        // A playthrough without --frames runs until its stages end: no frame is after its last.
        if (lastStage_ && !options_.framesGiven)
            inputWarnings_.clear();
    } catch (const std::exception& e) {
        // Parsing reports a malformed script by throwing; the message is passed on with the
        // script's name in front.
        Err(fmt::format("kestrel: {}: {}", name, e.what()));
        return false;
    }
    return true;
}

// Receives each console entry as it is written. An entry dropped by the level test is not counted
// either, so warnings_ and errors_ in the summaries cover only what was printed. Exceptions pass
// at every level, because they decide the exit status.
void HostRun::Print(const eng::LogEntry& entry) {
    if (entry.type != eng::LogType::Exception &&
        static_cast<int>(entry.type) > static_cast<int>(options_.logLevel))
        return;
    switch (entry.type) {
        case eng::LogType::Error:
            // The game's own lines are error-type entries by its rules; they are labelled by their level.
            if (LogLevelOfLine(entry.text)) {
                // Lines that carry one of the game's own levels are ordinary output: they go to
                // the normal stream, leave the error count alone, and are passed to the
                // playthrough, which follows its progress by them. The pointer is set only while a
                // playthrough is running.
                Out(entry.text);
                if (playthrough_ != nullptr)
                    playthrough_->OnGameLine(entry.text);
            } else {
                ++errors_;
                Err("[Error] " + entry.text);
            }
            break;
        case eng::LogType::Warning:
            ++warnings_;
            Err("[Warning] " + entry.text);
            break;
        case eng::LogType::Log:
            Out("[Info] " + entry.text);
            break;
        case eng::LogType::Assert:
            ++errors_;
            Err("[Assert] " + entry.text);
            break;
        case eng::LogType::Exception:
            // The text starts with the exception's type.
            Err("[Exception] " + entry.text);
            break;
    }
}

// Owns the engine for the whole run. Everything the game reads at start-up, such as the platform,
// the interface, the clock, the store and the network, is set between creating the host and
// booting a scene; a setting moved behind the boot could come too late for the first screens.
int HostRun::RunGame(const std::string& inputText) {
    eng::EngineConfig config;
    config.dataRoot = options_.data;
    config.persistentRoot = saveRoot_;
    // Map parts are parsed on two worker threads. The game sees their jobs as if they ran inline, whenever a
    // worker ends them, so a playthrough still steps the same frames every time.
    config.workerThreads = 2;
    eng::EngineHost host(config);
    eng::Console& console = host.engine().console();
    // The host prints every line itself, as it is written.
    console.set_echo(false);
    // The listener refers to this object, which outlives the engine host declared above, so it can
    // stay installed until the engine has shut down.
    console.set_listener([this](const eng::LogEntry& entry) { Print(entry); });
    // The level is applied to the engine's logger and to the game's own log alike, so that both
    // sources respect --log-level.
    eng::Debug::consoleLogger().filterLogType = options_.logLevel;
    Log::Instance().SetConsoleLevel(options_.logLevel);
    // The device and build the game runs as: start-up and every screen read them, so they are set first.
    if (options_.platform)
        eng::Application::set_platform(*options_.platform);
    // An empty choice is passed on as it is, leaving the decision to the platform.
    InterfaceFamily::SetPointerDriven(options_.pointerInterface);
    InterfaceFamily::SetGroupedTitle(options_.groupedTitle);
    DeveloperSettings::SetHostSwitch(options_.developerTools);

    // These were gathered while the script was checked, before the engine existed. For a
    // playthrough without a frame limit they were cleared again, so nothing is printed for it.
    for (const std::string& warning : inputWarnings_)
        Err(fmt::format("kestrel: warning: {}: {}", options_.input.string(), warning));
    if (!options_.input.empty()) {
        // The script is parsed a second time to be merged into the running engine. Its warnings go
        // to a list that is thrown away, since they have been dealt with above.
        std::vector<std::string> ignored;
        eng::InputScript::Current().Merge(eng::InputScript::Parse(inputText, options_.frames, ignored));
    }

    // A scripted play (a playthrough, or any input script) reads the set clock; only a run with no script
    // reads the real clock.
    if (lastStage_ || !options_.input.empty())
        SetScriptedClock();
    // The store platform runs only when asked, its cloud storage in the folder given.
    if (!options_.cloudStore.empty()) {
        // Being available and having a folder are set together, before any scene is booted, so the
        // game finds the store complete from its first frame.
        eng::FakeStore& store = eng::FakeStore::Current();
        store.SetAvailable(true);
        // A relative folder is taken from the save folder: the remote storage stays with the saves its user
        // named.
        store.SetCloudFolder(
            (options_.cloudStore.is_absolute() ? options_.cloudStore : saveRoot_ / options_.cloudStore)
                .lexically_normal());
        Out(fmt::format("kestrel: store platform: running, cloud storage in {}",
                        store.CloudFolder().string()));
    }
    // The network runs only when asked, and then only the notice service answers.
    if (!options_.webNotice.empty() && !AnswerWebNotice())
        return kBadInput;
    // The launcher comes up where the title would: the game's own start brings it.
    DeveloperStartScenes::LauncherInPlaceOfTitle() = options_.debugLauncher;
    // The boots below name their scenes, so the scenes have to be registered first.
    BootScenes::RegisterAll();
    // Run has made sure that at most one of these start options is set, so the order of the tests
    // does not matter. The debug launcher and the viewer have no branch here: both go through the
    // ordinary boot further down.
    if (options_.developerScene)
        return RunDeveloperScene(host);
    if (options_.messageChecker)
        return RunMessageChecker(host);
    if (options_.effectPreview)
        return RunEffectPreview(host);
    if (options_.calcTest)
        return RunCalcTest(host);
    if (options_.standaloneUi)
        return RunStandaloneUi(host);
    host.Boot(BootScenes::kFirstScene);
    const BootProgress& progress = BootProgress::Instance();
    int ran = 0;
    // A playthrough has its own loop and success rule and returns from here; the viewers, the
    // opening demo and the save demo below belong to ordinary runs only.
    if (lastStage_) {
        // Stages are counted from one for the reader: with lastStage_ 3 in a list of 12 this says
        // "stages 1 to 4 of 12".
        Out(fmt::format("kestrel: playthrough: stages 1 to {} of {}, saving in {}", *lastStage_ + 1,
                        stages_->stages.size(), saveRoot_.string()));
        Playthrough playthrough(
            *stages_, *lastStage_, [this](const std::string& line) { Out(line); },
            [this](const std::string& line) { Err(line); });
        // Points at a local object, so it is cleared on both ways out. The console listener still
        // works while the engine shuts down, and Print would otherwise pass a line to a
        // playthrough that is gone.
        playthrough_ = &playthrough;
        bool played = false;
        try {
            played = RunPlaythrough(host, ran);
        } catch (...) {
            playthrough_ = nullptr;
            throw;
        }
        playthrough_ = nullptr;
        ReportDeveloperOverlay();
        const std::size_t exceptions = console.Count(eng::LogType::Exception);
        Out(
            fmt::format("kestrel: {} frames, {:.2f} s game time, {} log entries ({} warnings, {} errors), {} "
                        "exceptions",
                        ran, eng::Time::time(), console.entries().size(), warnings_, errors_, exceptions));
        // Logged warnings and errors do not fail a playthrough, but a single exception does, even
        // when the stages were all reached.
        return played && exceptions == 0 ? kSucceeded : kFailed;
    }
    // A failed start-up stops the run: nothing after the failed stage can happen.
    eng::Ref<CloudSyncViewer> cloudViewer;
    eng::Ref<ViewerHost> viewer;
    // The loop does not stop when start-up finishes: it goes on to the frame limit, so the frames
    // asked for are also the time the title or a viewer gets. With --frames 0 no frame runs, and
    // start-up is reported as unfinished.
    while (ran < options_.frames && !host.quitRequested() && !progress.HasFailed()) {
        StepFrame(host);
        ++ran;
        // The viewers off the road open over the title once start-up has finished.
        if (options_.cloudSync && !cloudViewer && progress.IsFinished()) {
            // The empty reference in the condition makes this happen once. Coming back each time
            // the screens are left is up to the viewer, which reports through the function set
            // here.
            cloudViewer = eng::GameObject::CreateUI("DeveloperCloudSync")->AddComponent<CloudSyncViewer>();
            cloudViewer->report = [this](const std::string& line) { Out(line); };
            Out(fmt::format("kestrel: cloud sync: opened after frame {}", ran));
        }
        if (!options_.viewer.empty() && !viewer && progress.IsFinished()) {
            std::string problem;
            // A viewer that does not open gives its reason in problem. The loop ends at once, and
            // the empty reference makes the run fail in the final test.
            viewer = ViewerHost::Open(options_.viewer, problem);
            if (!viewer) {
                Err(fmt::format("kestrel: viewer {}: {}", options_.viewer, problem));
                break;
            }
            Out(fmt::format("kestrel: viewer {}: opened over the title after {} frames", options_.viewer,
                            ran));
        }
    }
    if (options_.cloudSync)
        Out("kestrel: cloud sync: " + (cloudViewer ? cloudViewer->Describe() : std::string("never opened")));
    if (viewer)
        Out(fmt::format("kestrel: viewer {}", viewer->Describe()));
    else if (!options_.viewer.empty())
        Err(fmt::format("kestrel: viewer {}: not opened", options_.viewer));
    // The summary counts the frames asked for, not the ones the save demo adds.
    const float gameTime = eng::Time::time();

    // The opening demo and the save demo share this flag, since either of them failing fails the
    // run.
    bool demoFailed = false;
    // Slot 0 switches the save demo off, and a game that has quit is not stepped any further for
    // it.
    const bool demoWanted = options_.saveSlot != 0 && !host.quitRequested();
    if (progress.HasFailed()) {
        Err(fmt::format("kestrel: start-up failed at {}, so the run stopped after {} frames{}",
                        progress.FailedStage(), ran, demoWanted ? "; the save demo did not run" : ""));
    } else if (!progress.IsFinished()) {
        // The names start-up is waiting for turn a bare timeout into a hint, for example ": it is
        // waiting for a and b". With nothing recorded the part is left out.
        const std::string waits =
            progress.Waits().empty() ? std::string() : ": it is waiting for " + Joined(progress.Waits());
        Err(fmt::format("kestrel: start-up did not finish in {} frame{}{} (last stage: {})", ran,
                        ran == 1 ? "" : "s", waits,
                        progress.LastStage().empty() ? "none" : progress.LastStage()));
        if (demoWanted)
            Err("kestrel: the save demo did not run: start-up had not finished");
    } else {
        // Runs whenever start-up has finished, also when the save demo is switched off, and before
        // it, because the save demo loads its save back and so replaces the state the game holds.
        const bool openingFailed = !OpeningSceneDemo::Run(
            host, [this](const std::string& line) { Out(line); },
            [this](const std::string& line) { Err(line); });
        if (demoWanted)
            demoFailed = !RunSaveDemo(host);
        demoFailed = demoFailed || openingFailed;
    }

    ReportDeveloperOverlay();
    // Counted after the demos, so an exception during one of them fails the run as well.
    const std::size_t exceptions = console.Count(eng::LogType::Exception);
    std::string startUp;
    if (progress.HasFailed())
        startUp = "failed";
    else if (progress.IsFinished())
        startUp = "finished";
    else
        startUp = "not finished";
    Out(
        fmt::format("kestrel: {} frames, {:.2f} s game time, {} log entries ({} warnings, {} errors), {} "
                    "exceptions; start-up {}{}",
                    ran, gameTime, console.entries().size(), warnings_, errors_, exceptions, startUp,
                    progress.LastStage().empty() ? "" : ", last stage: " + progress.LastStage()));
    // The listener stays: what the engine writes as it shuts down (a preferences file it cannot write) is
    // printed too, and this run outlives the engine.
    const bool viewerFailed = !options_.viewer.empty() && !viewer;
    // Success needs a finished start-up, no exception, no failed demo and, when a viewer was asked
    // for, that it opened. Errors and warnings in the log are counted for the summary but do not
    // change the status.
    const bool succeeded = progress.IsFinished() && exceptions == 0 && !demoFailed && !viewerFailed;
    return succeeded ? kSucceeded : kFailed;
}

// Boots the developer scene in place of the game and steps only until its entry is ready, so the
// frame count in the report is the time its services took.
int HostRun::RunDeveloperScene(eng::EngineHost& host) {
    host.Boot(BootScenes::kDeveloperScene);
    // The entry exists only once the scene has booted. A scene without one gives an empty
    // reference, which skips the loop and is named as the reason below.
    const eng::Ref<DebugSceneEntry> entry(eng::FindObjectOfType<DebugSceneEntry>());
    const BootProgress& progress = BootProgress::Instance();
    int ran = 0;
    // An exception ends the entry's start routine (a missing service): nothing more would come up.
    const eng::Console& console = host.engine().console();
    while (entry && !entry->IsReady() && ran < options_.frames && !host.quitRequested() &&
           !progress.HasFailed() && console.Count(eng::LogType::Exception) == 0) {
        StepFrame(host);
        ++ran;
    }
    // Asked again after the loop, because the loop also ends by running out of frames, by a quit,
    // by a failed start or by an exception.
    const bool ready = entry && entry->IsReady();
    if (ready) {
        // Both services can be absent even when the entry is ready, so the report falls back to
        // zero records and "not loaded".
        const MasterData* data = MasterData::Instance().get();
        const MessageTable* messages = MessageTable::Instance().get();
        Out(fmt::format(
            "kestrel: developer scene: its services are up after {} frames: registry store {}, {} master "
            "records in {} tables, message tables {}, panel set up {} time(s)",
            ran, ObjectRegistry::Instance().HasStore() ? "installed" : "missing",
            data != nullptr ? data->RecordCount() : 0, data != nullptr ? data->TableCount() : 0,
            messages != nullptr && messages->IsLoaded() ? "loaded" : "not loaded",
            entry->panel ? entry->panel->GetSetupCount() : 0));
    } else if (!entry) {
        Err("kestrel: developer scene: the scene has no DebugSceneEntry");
    } else if (progress.HasFailed()) {
        Err(fmt::format("kestrel: developer scene: its start failed at {}", progress.FailedStage()));
    } else if (console.Count(eng::LogType::Exception) != 0) {
        Err(fmt::format("kestrel: developer scene: its start stopped with an exception after {} frames",
                        ran));
    } else {
        Err(fmt::format("kestrel: developer scene: its services were not up after {} frames", ran));
    }
    const std::size_t exceptions = host.engine().console().Count(eng::LogType::Exception);
    Out(
        fmt::format("kestrel: {} frames, {} log entries ({} warnings, {} errors), {} exceptions; developer "
                    "scene {}",
                    ran, host.engine().console().entries().size(), warnings_, errors_, exceptions,
                    ready ? "started" : "not started"));
    // Being ready is not enough: an exception logged in the last frame, alongside the entry
    // becoming ready, still fails the run.
    return ready && exceptions == 0 ? kSucceeded : kFailed;
}

// Unlike the developer scene, this does not stop once the entry is ready: the checker is used
// through scripted input, so the loop goes on until the game quits, the frames run out or an
// exception appears. The report then describes where the checker was left.
int HostRun::RunMessageChecker(eng::EngineHost& host) {
    host.Boot(DeveloperStartScenes::kMessageCheckScene);
    const eng::Ref<MessageCheckEntry> entry(eng::FindObjectOfType<MessageCheckEntry>());
    const eng::Console& console = host.engine().console();
    int ran = 0;
    // The checker runs until its close chord ends the run, or the frames run out.
    while (entry && ran < options_.frames && !host.quitRequested() &&
           console.Count(eng::LogType::Exception) == 0) {
        StepFrame(host);
        ++ran;
    }
    const bool ready = entry && entry->IsReady();
    if (ready) {
        const MessageKeyChecker* checker = entry->page ? entry->page->checker.get() : nullptr;
        // Without a checker this binds to a temporary, and the const reference keeps that empty
        // text alive until the report below is printed.
        const std::string& key = checker != nullptr ? checker->currentKey() : std::string();
        Out(
            fmt::format("kestrel: message checker: {} keys, filter \"{}\", last shown \"{}\" (index {}), "
                        "window {}; {}",
                        checker != nullptr ? checker->allKeys().size() : 0,
                        entry->page ? entry->page->filterText() : std::string(), key,
                        checker != nullptr ? checker->currentIndex() : 0,
                        MessageWindowPresenter::Instance().IsOpen() ? "open" : "closed",
                        entry->IsClosed() ? "closed by its chord" : "still open"));
    } else if (!entry) {
        Err("kestrel: message checker: the scene has no MessageCheckEntry");
    } else {
        Err(fmt::format("kestrel: message checker: its keys were not listed after {} frames", ran));
    }
    const std::size_t exceptions = console.Count(eng::LogType::Exception);
    Out(fmt::format(
        "kestrel: {} frames, {} log entries ({} warnings, {} errors), {} exceptions; message "
        "checker {}",
        ran, console.entries().size(), warnings_, errors_, exceptions, ready ? "started" : "not started"));
    // Running out of frames with the checker still open is a success; only a checker that never
    // became ready, or an exception, fails.
    return ready && exceptions == 0 ? kSucceeded : kFailed;
}

// Plays one effect without a user: waits for the scene, clicks the first entry of the effect list
// and steps until the preview has shown its results and waits again. The frame limit ends an
// effect that never gets that far.
int HostRun::RunEffectPreview(eng::EngineHost& host) {
    host.Boot(DeveloperStartScenes::kEffectPreviewScene);
    const eng::Ref<EffectPreviewScene> scene(eng::FindObjectOfType<EffectPreviewScene>());
    const eng::Console& console = host.engine().console();
    int ran = 0;
    bool chosen = false;
    // Looks the controller up afresh at each use and gives null without a scene, so the tests need
    // no separate check for it.
    const auto preview = [&scene]() -> EffectPreviewController* {
        return scene ? scene->controller.get() : nullptr;
    };
    // The developer's choice: the list's first effect, once the scene is up.
    while (scene && ran < options_.frames && !host.quitRequested() &&
           console.Count(eng::LogType::Exception) == 0) {
        // The scene can be ready before its list has any buttons, so each link down to the first
        // button is checked, and the click is put off to a later frame until one is there. The
        // flag keeps it from being clicked again.
        if (scene->IsReady() && !chosen && scene->effectList && scene->effectList->list.slots &&
            !scene->effectList->list.slots->buttons.empty()) {
            scene->effectList->list.slots->buttons[0]->onClick.Invoke();
            chosen = true;
        }
        // The wait state alone does not show that an effect was played, so at least one pass over
        // the results is required too. The test stands before the step so that no extra frame is
        // run or counted.
        if (chosen && preview() != nullptr && preview()->resultPassCount > 0 &&
            preview()->CurrentState() == EffectPreviewController::kWaitState)
            break;
        StepFrame(host);
        ++ran;
    }
    const EffectPreviewController* controller = preview();
    // The same condition as in the loop, worked out again because the loop may have ended for
    // another reason.
    const bool played = controller != nullptr && controller->resultPassCount > 0 &&
                        controller->CurrentState() == EffectPreviewController::kWaitState;
    if (!scene) {
        Err("kestrel: effect preview: the scene has no EffectPreviewScene");
    } else if (!scene->IsReady()) {
        std::vector<std::string> steps;
        // The boot steps already begun show how far the scene came, which is the best clue when it
        // never got ready.
        for (const std::int32_t step : scene->stepsRun())
            steps.push_back(std::to_string(step));
        Err(fmt::format(
            "kestrel: effect preview: the scene was not up after {} frames (boot steps begun: {})", ran,
            steps.empty() ? std::string("none") : Joined(steps)));
    } else {
        // Gathers the numbers the panel showed, each with the object it stood over, such as "25
        // over foe"; a popup without an object gets a question mark.
        const PreviewResultPanel* panel = controller->resultDisplay.get();
        std::vector<std::string> shown;
        if (panel != nullptr)
            for (const PreviewResultPanel::ShownPopup& popup : panel->popups)
                shown.push_back(
                    fmt::format("{} over {}", popup.request.shownValue,
                                popup.request.object != nullptr ? popup.request.object->name() : "?"));
        // spawnedUnits holds the party as well, so the foes are the difference: 7 units with 4 of
        // the party leave 3 foes.
        Out(fmt::format(
            "kestrel: effect preview: {} party and {} foes on the stage, {} effect(s) listed; effect {} "
            "played on {} target(s) ({:.2f} s), numbers {}; {}",
            controller->partyObjects.size(),
            controller->spawnedUnits.size() - controller->partyObjects.size(),
            scene->effectList ? scene->effectList->addedCount() : 0, controller->effectId,
            controller->targets.size(), controller->stopwatch ? controller->stopwatch->elapsed : 0.0f,
            shown.empty() ? std::string("none") : Joined(shown),
            played ? "waiting for the next effect" : "the effect did not finish"));
    }
    const std::size_t exceptions = console.Count(eng::LogType::Exception);
    Out(fmt::format(
        "kestrel: {} frames, {} log entries ({} warnings, {} errors), {} exceptions; effect preview {}", ran,
        console.entries().size(), warnings_, errors_, exceptions, played ? "played" : "not played"));
    return played && exceptions == 0 ? kSucceeded : kFailed;
}

namespace {

// The button of a picker's list with the label (the first one for an empty label), clicked: false when the
// list offers none.
bool ClickEntry(const eng::Ref<ButtonListView>& list, const std::string& label = {}) {
    // A missing list counts as one that offers nothing, so the caller can treat both as a choice
    // that could not be made.
    if (!list)
        return false;
    // The buttons are children of the list's container when it has one and of the list itself
    // otherwise.
    eng::Transform* parent = list->container ? list->container.get() : list->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        eng::GameObject* entry = parent->GetChild(i)->gameObject();
        const eng::Text* text = entry->GetComponent<eng::Text>();
        eng::Button* button = entry->GetComponent<eng::Button>();
        // An empty label accepts the first child with a button, even one without text. Otherwise
        // the text must be equal to the label in full; part of it is not enough.
        if (button == nullptr || (!label.empty() && (text == nullptr || text->text() != label)))
            continue;
        // The click handler is invoked directly, without asking whether the button can be pressed
        // at the moment, so a caller that cares has to test that itself.
        button->onClick.Invoke();
        return true;
    }
    return false;
}

}  // namespace

// The command the host picks on the calculation test screen, by its label.
constexpr const char* kCalcTestCommand = "Attack";

// Works the calculation test screen the way a user would: fills in the panels once, starts the
// run, waits for it to end and copies the report. Choices that could not be made are remembered,
// so that a run that never finished can be explained.
int HostRun::RunCalcTest(eng::EngineHost& host) {
    host.Boot(DeveloperStartScenes::kCalcTestScene);
    const eng::Ref<CalcTestScene> scene(eng::FindObjectOfType<CalcTestScene>());
    const eng::Console& console = host.engine().console();
    int ran = 0;
    bool started = false;
    std::vector<std::string> missing;
    const auto screen = [&scene]() -> CalcTestScreen* { return scene ? scene->screen.get() : nullptr; };
    while (scene && ran < options_.frames && !host.quitRequested() &&
           console.Count(eng::LogType::Exception) == 0) {
        CalcTestScreen* test = screen();
        // The choices are made in a single frame, the first in which the screen is up; started
        // keeps them from being made again while the run is going.
        if (scene->IsReady() && test != nullptr && !started) {
            // The developer's choices, as the screen's buttons and fields take them.
            CharacterBuildPanel* character = test->characterPanel.get();
            if (character != nullptr) {
                // The level and the weapon are entered before the build button is clicked, because
                // the member is built from what the panel holds at that moment.
                if (character->levelField)
                    character->levelField->set_text("5");
                if (character->slotChoice && !character->slotChoice->categoryButtons.empty()) {
                    // Clicking the category comes first, since it brings up the list from which
                    // the weapon is then picked. Only the first category is used, and its first
                    // entry.
                    character->slotChoice->categoryButtons[0]->onClick.Invoke();
                    if (!ClickEntry(character->slotChoice->list))
                        missing.emplace_back("a weapon");
                }
                if (character->buildButton)
                    character->buildButton->onClick.Invoke();
            }
            // The list of monsters, too, has to be opened before anything in it can be clicked;
            // without a label the first monster is taken.
            if (test->monsterPanel && test->monsterPanel->openButton) {
                test->monsterPanel->openButton->onClick.Invoke();
                if (!ClickEntry(test->monsterPanel->list))
                    missing.emplace_back("a monster");
            }
            if (test->commandPicker && test->commandPicker->openButton) {
                test->commandPicker->openButton->onClick.Invoke();
                // The command is picked by its label and not by its position, so the test keeps
                // using the same command when the order of the list changes.
                if (!ClickEntry(test->commandPicker->list, kCalcTestCommand))
                    missing.emplace_back(std::string("the command ") + kCalcTestCommand);
            }
            if (test->countField)
                test->countField->set_text("20");
            // The fields were set from code, so the buttons are brought up to date before the
            // start button is asked whether it can be pressed. If a choice is missing it may stay
            // locked, and then no run begins.
            test->RefreshButtons();
            if (test->forwardButton && test->forwardButton->IsInteractable())
                test->forwardButton->onClick.Invoke();
            started = true;
            // Nothing is running right after the click, so stepping further frames would not help;
            // whether there is a result is decided below.
            if (!test->IsRunning())
                break;
        }
        // Reached in a later frame, once the run has come to its end. The copy button is clicked
        // here because the report exists only from then on.
        if (started && test != nullptr && !test->IsRunning()) {
            if (test->copyButton)
                test->copyButton->onClick.Invoke();
            break;
        }
        StepFrame(host);
        ++ran;
    }
    const CalcTestScreen* test = screen();
    // A finished run and a report that is not empty are both required, so a run cut off by the
    // frame limit does not pass.
    const bool finished = test != nullptr && test->finishedRuns() > 0 && !test->lastReport().empty();
    if (!scene) {
        Err("kestrel: calculation test: the scene has no CalcTestScene");
    } else if (!scene->IsReady()) {
        Err(fmt::format("kestrel: calculation test: the screen was not up after {} frames", ran));
    } else if (!finished) {
        Err(fmt::format("kestrel: calculation test: the run did not finish{}",
                        missing.empty() ? std::string() : " (no " + Joined(missing) + " to pick)"));
    } else {
        const CharacterBuildPanel* character = test->characterPanel.get();
        std::vector<std::string> values;
        // Each distinct value is shown with how often it came up, such as "120 x3", so that many
        // repetitions stay on one line.
        for (const auto& [value, count] : test->stats.ValueCounts())
            values.push_back(fmt::format("{} x{}", value, count));
        std::vector<std::string> statuses;
        // Statuses that never occurred are left out; if none did, the line says "none".
        for (const auto& [status, count] : test->stats.StatusCounts())
            if (count > 0)
                statuses.push_back(fmt::format("{} {}", CalcStatsPanel::StatusName(status), count));
        Out(fmt::format(
            "kestrel: calculation test: {} (level {}) on {} with {}: {} repetition(s); values {}; statuses "
            "{}; "
            "report of {} lines copied to the clipboard",
            character != nullptr && character->built ? character->built->GetName() : "?",
            character != nullptr && character->BuiltStatus() != nullptr ? character->BuiltStatus()->GetLevel()
                                                                        : 0,
            test->monsterPanel && test->monsterPanel->label ? test->monsterPanel->label->text() : "?",
            test->commandPicker && test->commandPicker->label ? test->commandPicker->label->text() : "?",
            test->runner.repetitions(), values.empty() ? std::string("none") : Joined(values),
            statuses.empty() ? std::string("none") : Joined(statuses),
            std::count(test->lastReport().begin(), test->lastReport().end(), '\n')));
    }
    const std::size_t exceptions = console.Count(eng::LogType::Exception);
    Out(fmt::format(
        "kestrel: {} frames, {} log entries ({} warnings, {} errors), {} exceptions; calculation test {}",
        ran, console.entries().size(), warnings_, errors_, exceptions,
        finished ? "reported" : "not reported"));
    return finished && exceptions == 0 ? kSucceeded : kFailed;
}

// Starts the reduced boot for a single screen and steps until that screen is open. Only the start
// is tested: nothing is clicked, and the loop ends in the frame the screen appears.
int HostRun::RunStandaloneUi(eng::EngineHost& host) {
    host.Boot(BootScenes::kStandaloneScene);
    const eng::Ref<StandaloneBoot> boot(eng::FindObjectOfType<StandaloneBoot>());
    const eng::Console& console = host.engine().console();
    int ran = 0;
    // Both conditions are needed: the boot must be in state 1 and its first screen must be open.
    // The same test serves the loop and the verdict after it, so the two cannot disagree.
    const auto up = [&boot] { return boot && boot->state == 1 && boot->firstScreenOpen(); };
    while (boot && !up() && ran < options_.frames && !host.quitRequested() &&
           console.Count(eng::LogType::Exception) == 0) {
        StepFrame(host);
        ++ran;
    }
    const bool ready = up();
    if (ready) {
        const MasterData* data = MasterData::Instance().get();
        const MessageTable* messages = MessageTable::Instance().get();
        Out(fmt::format(
            "kestrel: standalone UI start: up after {} frames: registry store {}, {} master records in {} "
            "tables, message tables {}, first screen open (start state {} then), {} characters",
            ran, ObjectRegistry::Instance().HasStore() ? "installed" : "missing",
            data != nullptr ? data->RecordCount() : 0, data != nullptr ? data->TableCount() : 0,
            messages != nullptr && messages->IsLoaded() ? "loaded" : "not loaded", boot->stateAtFirstScreen(),
            UserDataManager::Instance().GetCharacters(true).size()));
    } else if (!boot) {
        Err("kestrel: standalone UI start: the scene has no StandaloneBoot");
    } else {
        // The state and the screen are given separately, which shows which half of the condition
        // was not met.
        Err(fmt::format("kestrel: standalone UI start: not up after {} frames (state {}, first screen {})",
                        ran, boot->state, boot->firstScreenOpen() ? "open" : "not open"));
    }
    const std::size_t exceptions = console.Count(eng::LogType::Exception);
    Out(fmt::format(
        "kestrel: {} frames, {} log entries ({} warnings, {} errors), {} exceptions; standalone UI start {}",
        ran, console.entries().size(), warnings_, errors_, exceptions, ready ? "up" : "not up"));
    return ready && exceptions == 0 ? kSucceeded : kFailed;
}

// Tells for the two developer scenes whether they are loaded, whether their visible part shows and
// whether the main root knows of them. It prints nothing when the current scene controller is not
// the main one, as in a run that has not reached it.
void HostRun::ReportDebugScene() {
    const auto main = SceneRegistry::Instance().GetCurrentControllerAs<MainSceneSetController>();
    if (main == nullptr)
        return;
    for (const std::string name :
         {MainSceneSetController::kDebugSceneName, MainSceneSetController::kDebugModesSceneName}) {
        const SceneSetController::EntryPtr entry = main->FindEntry(name);
        // An entry can be listed without being loaded, and its root can be of another type; all of
        // these end up as a null root and are reported as not loaded.
        const auto* root = entry != nullptr && entry->loaded
                               ? dynamic_cast<DebugSceneRootBase*>(entry->root.get())
                               : nullptr;
        if (root == nullptr) {
            Out(fmt::format("kestrel: developer scene \"{}\": not loaded", name));
            continue;
        }
        const auto* owner = dynamic_cast<const MainSceneRoot*>(root->FindMainOwner());
        // Setting the scene's flag on an empty mask gives a mask with just that scene's mark,
        // which is then compared with the main root's own mask. This way the position of the flag
        // is not repeated here.
        std::uint32_t mask = 0;
        if (owner != nullptr)
            main->SetSceneFlag(mask, name, true);
        // The first scene's canvas comes to the UI layer once marked; the second's button shows only in
        // main state 6.
        const std::string shown =
            dynamic_cast<const DebugSceneRootB*>(root) != nullptr
                ? fmt::format("button {}",
                              root->button && root->button->isActiveAndEnabled() ? "shown" : "hidden")
                : fmt::format("canvas on layer {}", root->canvas ? root->canvas->gameObject()->layer() : -1);
        Out(fmt::format("kestrel: developer scene \"{}\": loaded, {}, {}", name, shown,
                        owner == nullptr                 ? "no main root"
                        : (owner->sceneMask & mask) != 0 ? "marked at the main root"
                                                         : "not marked at the main root"));
    }
}

// Prints the state of the developer overlay at the end of a run, from the panel down to the single
// menu pages. It is silent without an overlay, so it can be called after every ordinary run and
// playthrough. Most parts print only once they have been used, which keeps an untouched menu to a
// few lines.
void HostRun::ReportDeveloperOverlay() {
    if (!DebugOverlay::HasInstance())
        return;
    const DebugOverlay& overlay = *DebugOverlay::Instance();
    Out(fmt::format("kestrel: developer overlay: panel {}, read-out \"{}\", battle log {} lines",
                    overlay.IsRootVisible() ? "shown" : "hidden",
                    overlay.fpsText ? overlay.fpsText->text() : "",
                    overlay.battleLog ? overlay.battleLog->lines.size() : 0));
    ReportDebugScene();
    // The read-outs the overlay page's toggles hide, once one of them is hidden.
    const auto hidden = [](const eng::Component* part) {
        // A part that does not exist is not counted as hidden, so below it appears as "shown".
        return part != nullptr && !part->gameObject()->activeSelf();
    };
    if (hidden(overlay.fpsText.get()) || hidden(overlay.memoryFrame.get()) ||
        hidden(overlay.timeLimitDisplay.get()))
        Out(fmt::format("kestrel: developer overlay: frame rate {}, memory {}, time limit {}",
                        hidden(overlay.fpsText.get()) ? "hidden" : "shown",
                        hidden(overlay.memoryFrame.get()) ? "hidden" : "shown",
                        hidden(overlay.timeLimitDisplay.get()) ? "hidden" : "shown"));
    // The main countdown the overlay's commands start, pause and resume.
    if (const auto& entry = TimerManager::Instance().GetMainEntry();
        entry != nullptr && entry->timer != nullptr)
        Out(fmt::format("kestrel: time limit: {:.1f} s left, {}", entry->timer->GetRemainingSeconds(),
                        entry->timer->IsPaused() ? "paused" : "running"));
    // Everything from here on concerns the menu's pages, so without a page switcher the report
    // ends.
    const DebugPageSwitcher* menu = overlay.menuA.get();
    if (menu == nullptr)
        return;
    const auto* rules = dynamic_cast<const SampleSharedRules*>(SharedRuleRegistry::Instance().Current());
    // Three answers are possible: on, off and never set. The last also covers rules of another
    // type, which cannot be asked.
    const std::optional<bool> commandRule =
        rules != nullptr ? rules->DebugFlag<CommandRecord>() : std::optional<bool>();
    Out(fmt::format(
        "kestrel: developer menu: {}, page \"{}\" ({} of {}), target frame rate {}, command rule {}, debug "
        "switch 1 {}",
        overlay.IsMenuOpen() ? "open" : "closed",
        menu->header && menu->header->title ? menu->header->title->text() : "", menu->currentIndex() + 1,
        menu->pages.size(), overlay.targetFrameRate, !commandRule ? "unset" : (*commandRule ? "on" : "off"),
        DebugOptions::GetFlag1(&DebugValueStore::Instance()) ? "on" : "off"));
    // The order of the page reports fixes the order of the output. Each looks for its own page by
    // type or marker, so the position of a page in the menu does not matter.
    ReportDebugPage(*menu);
    // The battle page's read-out, once a battle showed it.
    for (const auto& candidate : menu->pages)
        if (const auto* battle = dynamic_cast<const BattleDebugPage*>(candidate.get());
            battle != nullptr && battle->pageView && battle->pageView->infoLabel &&
            !battle->pageView->infoLabel->text().empty())
            Out(fmt::format("kestrel: battle page: \"{}\", the ability tool's last ability {}{}",
                            battle->pageView->infoLabel->text(),
                            battle->abilityTool && battle->abilityTool->chosenAbility != nullptr
                                ? std::to_string(battle->abilityTool->chosenAbility->GetId())
                                : std::string("none"),
                            BattleSettingsText()));
    // The system page's read-outs and the main countdown, once the page was set up.
    for (const auto& candidate : menu->pages)
        if (const auto* system = dynamic_cast<const SystemDebugPage*>(candidate.get());
            system != nullptr && system->pageView && system->pageView->controllerTypeLabel &&
            !system->pageView->controllerTypeLabel->text().empty()) {
            const auto& entry = TimerManager::Instance().GetMainEntry();
            // The field view's blend, which the page's blend field and slider set.
            const PerspectiveFieldCamera* view = eng::FindObjectOfType<PerspectiveFieldCamera>();
            Out(fmt::format("kestrel: system page: controller \"{}\", {}, countdown {}, view blend {}",
                            system->pageView->controllerTypeLabel->text(),
                            system->pageView->screenLabel ? system->pageView->screenLabel->text() : "",
                            entry != nullptr && entry->timer != nullptr
                                ? fmt::format("{} s", entry->timer->GetRemainingSeconds())
                                : std::string("none"),
                            view != nullptr ? fmt::format("{:.2f}", view->GetBlend()) : std::string("none")));
        }
    ReportFieldPages(*menu);
    // The font page's result line and the clipboard, once a measurement or a font choice wrote the line.
    for (const auto& candidate : menu->pages)
        if (const auto* fonts = dynamic_cast<const FontCheckPage*>(candidate.get());
            fonts != nullptr && fonts->resultLine && !fonts->resultLine->text().empty()) {
            // The page's result can run over several lines; slashes take the place of the breaks
            // so that the report stays on one.
            std::string result = fonts->resultLine->text();
            std::replace(result.begin(), result.end(), '\n', '/');
            const std::string& copied = eng::GUIUtility::systemCopyBuffer();
            // The table's last row (the last character's widths, or the header of an empty text), its cells
            // between bars.
            std::string lastRow = copied.substr(0, copied.find_last_not_of('\n') + 1);
            // With the trailing breaks already cut, the part after the last remaining break is the
            // last row: "h, w" over "A, 5" leaves "A, 5", shown with a bar between the cells. When
            // there is no break the search fails, adding one gives 0, and the whole text is kept.
            lastRow = lastRow.substr(lastRow.find_last_of('\n') + 1);
            std::replace(lastRow.begin(), lastRow.end(), '\t', '|');
            Out(fmt::format("kestrel: font page: \"{}\", language {}, clipboard {} lines, last row \"{}\"",
                            result, ConfigManager::Instance().GetLanguageId(),
                            std::count(copied.begin(), copied.end(), '\n'), lastRow));
        }
    // The field view panel's own values, and what the party has (the inventory and party pages change it).
    for (const auto& candidate : menu->pages)
        if (const auto* panel = candidate ? candidate->GetComponent<FieldViewDebugPanel>() : nullptr)
            Out(fmt::format(
                "kestrel: field view panel: scale {}, step {}, battle time mode {}, map view {}",
                SystemDebugPage::FormatReal(panel->viewScale), SystemDebugPage::FormatReal(panel->stepValue),
                ConfigManager::Instance().GetBattleTimeMode(), panel->mapView ? "bound" : "unbound"));
    // Shows what the party owns at this point, so a change made through the developer menu can be
    // seen in the output.
    Out("kestrel: developer menu: status: " + Playthrough::DescribeBelongings());
    ReportDeveloperTools();
}

// Reports the visibility page and the field page, each only while it is the menu's current page.
// At most one of the two parts prints, since the current page has one type.
void HostRun::ReportFieldPages(const DebugPageSwitcher& menu) {
    // The index is tested against both ends before it is used, so a menu with no page chosen gives
    // null, and both casts below then fail quietly.
    const DebugPageBase* current =
        menu.currentIndex() >= 0 && static_cast<std::size_t>(menu.currentIndex()) < menu.pages.size()
            ? menu.pages[static_cast<std::size_t>(menu.currentIndex())].get()
            : nullptr;
    const auto onOff = [](const eng::Ref<DebugToggle>& toggle) {
        // A toggle that is missing, or has no inner control, reads as "off".
        return toggle && toggle->toggle && toggle->toggle->isOn() ? "on" : "off";
    };
    // The visibility page's toggles as it last showed them, while it is the menu's page.
    if (const auto* visibility = dynamic_cast<const VisibilityDebugPage*>(current);
        visibility != nullptr && visibility->pageView) {
        // Scenes are listed by label and only when switched on, while the layers are listed one
        // after another as on or off, so a layer is known by its position.
        std::vector<std::string> scenes;
        for (const auto& toggle : visibility->pageView->sceneToggles)
            if (toggle && toggle->label && toggle->toggle && toggle->toggle->isOn())
                scenes.push_back(toggle->label->text());
        std::vector<std::string> layers;
        for (const auto& toggle : visibility->pageView->layerToggles)
            layers.emplace_back(onOff(toggle));
        Out(fmt::format("kestrel: visibility page: scenes shown {}; layers {}",
                        scenes.empty() ? std::string("none") : fmt::format("{}", fmt::join(scenes, " ")),
                        fmt::join(layers, " ")));
    }
    // The field page's question, its battle check and its map flag, while it is the menu's page.
    if (const auto* field = dynamic_cast<const FieldDebugPage*>(current);
        field != nullptr && field->pageView) {
        // The question is shown only while a popup with a caption exists; otherwise the line says
        // "none".
        const ChoicePopup* popup = field->popup();
        // The main scene set's state, which the page's debug state command changes.
        const auto main = SceneRegistry::Instance().GetCurrentControllerAs<MainSceneSetController>();
        Out(fmt::format(
            "kestrel: field page: question {}, battle check {}, map flag {}, hooks {}, main state {}",
            popup != nullptr && popup->caption ? fmt::format("\"{}\"", popup->caption->text())
                                               : std::string("none"),
            field->pageView->checkToggle && field->pageView->checkToggle->isOn() ? "on" : "off",
            onOff(field->pageView->mapFlagToggle), field->twoNumberHook ? "bound" : "unbound",
            main != nullptr ? std::to_string(main->CurrentState()) : std::string("none")));
    }
}

// Covers the command list, the choice dialog and the two-button question. With neither a command
// list nor a question dialog in the scene there is nothing to say, and no line is printed.
void HostRun::ReportDeveloperTools() {
    const DebugRecordMenu* records = eng::FindObjectOfType<DebugRecordMenu>();
    const TwoButtonDialog* dialog = eng::FindObjectOfType<TwoButtonDialog>();
    if (records == nullptr && dialog == nullptr)
        return;
    // The choice dialog's object is inactive until its command opens it.
    const DebugChoiceMenu* choice = eng::FindObjectOfType<DebugChoiceMenu>();
    // This wording stays when the search finds no choice dialog, which is the usual case before
    // its command was used.
    std::string choicePart = "choice dialog hidden";
    if (choice != nullptr) {
        // One missing or locked tab is enough for "locked". A dialog with no tabs at all passes
        // the test and is called "usable".
        const bool tabsUsable = std::all_of(choice->tabButtons.begin(), choice->tabButtons.end(),
                                            [](const auto& tab) { return tab && tab->interactable(); });
        choicePart = fmt::format("choice dialog shown, {} and {} choices, tabs {}", choice->choicesA.size(),
                                 choice->choicesB.size(), tabsUsable ? "usable" : "locked");
    }
    // What the dialog's tabs and choice buttons did: the list it shows, and the pick (the label of the
    // picked button, which the list keeps until a tab lists again).
    std::string pickPart;
    if (choice != nullptr && choice->panels) {
        const eng::GameObject* list = choice->panels->listPanel.get();
        std::size_t buttons = 0;
        std::string picked;
        const DebugSelection* selection = choice->GetSelection();
        // Only children that carry a choice entry are counted, so other objects in the list do not
        // add to the number of buttons.
        if (list != nullptr)
            for (const eng::Transform* child : list->transform()->children()) {
                const auto* entry = child->gameObject()->GetComponent<DebugChoiceEntry>();
                if (entry == nullptr)
                    continue;
                ++buttons;
                // The picked button is recognised by its object name: a selection of 3 looks for
                // "Choice 3". If the list has since been filled with other entries, picked stays
                // empty while the number is still reported.
                if (selection != nullptr && entry->label &&
                    child->gameObject()->name() == fmt::format("Choice {}", selection->value))
                    picked = entry->label->text();
            }
        // The pick has three forms: "none yet" before a choice is made, "0 (none)" when value 0
        // was picked, and otherwise the number with its label, such as 3 "name".
        pickPart = fmt::format("; choice list {} with {} buttons, {}, pick {}",
                               list != nullptr && list->activeSelf() ? "shown" : "hidden", buttons,
                               choice->cancelled ? "cancelled" : "not cancelled",
                               !choice->IsChosen() || selection == nullptr ? std::string("none yet")
                               : selection->value == 0                     ? std::string("0 (none)")
                                                       : fmt::format("{} \"{}\"", selection->value, picked));
    }
    Out(fmt::format("kestrel: developer tools: command list {} buttons; {}; question {}{}",
                    records != nullptr && records->buttonList ? records->buttonList->GetButtonCount() : 0,
                    choicePart,
                    dialog != nullptr && dialog->IsShown() && dialog->message()
                        ? fmt::format("\"{}\"", dialog->message()->text())
                        : std::string("none"),
                    pickPart));
}

namespace {

// What the user data stores of the character with the id: its learn entries' values, its job counters and
// its command lists (command id: entries).
std::string DescribeStoredCharacter(std::int32_t id) {
    // Searches the stored characters by their own id and describes the first match. It reads the
    // user data and not the editor's copy, so comparing it with the editor's fields shows whether
    // a change has been stored.
    for (const auto& character : UserDataManager::Instance().GetCharacters(true)) {
        if (character == nullptr || character->GetId() != id)
            continue;
        std::vector<std::string> values;
        std::vector<std::string> levels;
        for (const auto& pair : character->Pairs()) {
            // A missing entry is written as a dash and not skipped, so the values and the levels
            // worked out from them stay in matching positions.
            values.push_back(pair != nullptr ? std::to_string(pair->GetValue()) : "-");
            levels.push_back(pair != nullptr ? std::to_string(GameRules::ResolveValue(1, pair->GetValue(), 1))
                                             : "-");
        }
        std::vector<std::string> counters;
        for (const auto& progress : character->ProgressEntries())
            counters.push_back(progress != nullptr ? std::to_string(progress->GetCounterB()) : "-");
        std::vector<std::string> lists;
        // Each list is written as the command's id and its number of entries, so "7:3" is command
        // 7 with 3 entries; a missing command counts as id 0.
        for (const auto& [command, listed] : character->PairGroups())
            lists.push_back(fmt::format("{}:{}", command != nullptr ? command->GetId() : 0, listed.size()));
        return fmt::format(
            "stored \"{}\": learn entry values {} (levels {}), job counters {}, command lists {}",
            character->GetName(), fmt::join(values, " "), fmt::join(levels, " "), fmt::join(counters, " "),
            lists.empty() ? std::string("none") : fmt::format("{}", fmt::join(lists, " ")));
    }
    return "not stored";
}

}  // namespace

// Describes the debug page: the current entry, the character editor and the four-way list, with a
// fallback text for whatever is absent. The page is optional, and without it or its list nothing
// is printed.
void HostRun::ReportDebugPage(const DebugPageSwitcher& menu) {
    // The debug page is the one its marker names.
    const DebugMenuPage* page = nullptr;
    // The search does not stop at a match, so with several marked pages the last one decides; a
    // marked page of another type leaves the result null.
    for (const auto& candidate : menu.pages)
        if (candidate && candidate->GetComponent<DebugMenuMarker>() != nullptr)
            page = dynamic_cast<const DebugMenuPage*>(candidate.get());
    if (page == nullptr || !page->pageList)
        return;
    const DebugPageList& list = *page->pageList;
    std::string entry = "none";
    // The current entry is found by identity, not by name, and its position is counted from one
    // for the output.
    for (std::size_t i = 0; i < list.entries.size(); ++i)
        if (list.entries[i].get() == list.GetCurrentEntry())
            entry = fmt::format("\"{}\" ({} of {})", list.entries[i]->gameObject()->name(), i + 1,
                                list.entries.size());
    std::string editorPart = "no editor";
    std::string fourWayPart = "no four-way list";
    for (const auto& candidate : list.entries) {
        // The editor and the four-way list are each reached through the entry that opens them, so
        // both are found whichever entry is current. If several entries had an editor, the last
        // one would be reported.
        if (const auto* opener = dynamic_cast<const DebugEditorEntry*>(candidate.get());
            opener && opener->editor) {
            const DebugCharacterEditor& editor = *opener->editor;
            const OwnedCharacter* shown = editor.GetShown();
            std::array<int, 4> kinds{};
            // Counts the rows by kind. Rows of kinds 0, 0, 1 and 3 give the counts 2, 1, 0 and 1;
            // a kind outside 0 to 3 is left out here but is still part of the total number of
            // rows, which keeps the index inside the array.
            for (const auto& row : editor.GetRows())
                if (row && row->GetKind() >= 0 && row->GetKind() < 4)
                    ++kinds[static_cast<std::size_t>(row->GetKind())];
            // The stored state is placed beside what the editor shows, since the two can differ
            // until an edit has been written back.
            const std::string stored =
                shown != nullptr ? DescribeStoredCharacter(shown->GetId()) : "not stored";
            editorPart = fmt::format(
                "editor {} on \"{}\" ({} of {}), {} rows ({} values, {} learn entries, {} kinds, {} jobs), "
                "focus {}, level \"{}\"; {}",
                editor.isActiveAndEnabled() ? "open" : "closed", shown != nullptr ? shown->GetName() : "",
                editor.characterList ? editor.characterList->value() + 1 : 0,
                editor.characterList ? editor.characterList->options().size() : 0, editor.GetRows().size(),
                kinds[0], kinds[1], kinds[2], kinds[3], editor.GetFocus(),
                editor.levelInput ? editor.levelInput->text() : "", stored);
        }
        if (const auto* opener = dynamic_cast<const DebugFourWayEntry*>(candidate.get());
            opener && opener->panel) {
            const DebugListPanel& panel = *opener->panel;
            const DebugDirectionalList* directions = panel.GetList();
            const DebugMenuEntry* current = directions != nullptr ? directions->currentEntry.get() : nullptr;
            fourWayPart = fmt::format("four-way list on \"{}\", result \"{}\"",
                                      current != nullptr ? current->gameObject()->name() : "",
                                      panel.GetResult() != nullptr ? panel.GetResult()->text() : "");
        }
    }
    Out(fmt::format("kestrel: debug page: entry {}; {}; {}; {} save slot resets, question {}", entry,
                    editorPart, fourWayPart, page->GetResetCount(),
                    page->popup() != nullptr ? fmt::format("up on option {}", page->popup()->cursor() + 1)
                                             : std::string("none")));
}

// Steps the game until the playthrough finishes or stops, and returns whether it finished.
// playthrough_ must be set by the caller. The frame count goes back through ran, so that the
// caller's summary has it in every case.
bool HostRun::RunPlaythrough(eng::EngineHost& host, int& ran) {
    Playthrough& playthrough = *playthrough_;
    while (playthrough.state() == Playthrough::State::Playing) {
        // The limit applies only when --frames was given; the default number of frames does not
        // end a playthrough. It is tested before the step, so with a limit of 100 exactly 100
        // frames run.
        if (options_.framesGiven && ran >= options_.frames) {
            playthrough.StopEarly(fmt::format("the run's {} frames ran out", options_.frames));
            break;
        }
        if (host.quitRequested()) {
            playthrough.StopEarly("the game quit");
            break;
        }
        StepFrame(host);
        ++ran;
        // The stages are judged after the frame, on the state it has just produced. Stages reached
        // in the last permitted frame therefore still count, because the loop looks at the state
        // before it looks at the limit.
        playthrough.AfterFrame(host);
    }
    // Written for a stopped playthrough too, so that the output shows how far it came.
    playthrough.WriteSummary();
    if (playthrough.state() != Playthrough::State::Finished)
        return false;
    // With --frames the play goes on after its last stage, its lines still counted from the stages seen.
    if (options_.framesGiven && ran < options_.frames) {
        Out(fmt::format("kestrel: playthrough: after its last stage the run goes on to frame {}",
                        options_.frames));
        // The stages have already been passed, so a quit in these extra frames ends them early
        // without turning the result into a failure.
        while (ran < options_.frames && !host.quitRequested()) {
            StepFrame(host);
            ++ran;
        }
        // What the frames after the stages led to: the stages' own lines no longer say it.
        Out(fmt::format("kestrel: playthrough: the run's frames end at frame {}: {}", ran,
                        Playthrough::DescribeStanding()));
    }
    return true;
}

// Saves the game to the chosen slot, loads it back and compares the two. True means that nothing
// went wrong, which includes the cases where the demo had a reason not to run; false is kept for a
// missing dispatcher and for a failed save, load or comparison.
bool HostRun::RunSaveDemo(eng::EngineHost& host) {
    const eng::Ref<MainThreadDispatcher> dispatcher = MainThreadDispatcher::Instance();
    if (!dispatcher) {
        Err("kestrel: the save demo did not run: start-up made no main-thread dispatcher to run it on");
        return false;
    }
    // The demo loads its save back, which replaces the party the game holds: a battle still running when
    // the run's frames end reads that party's members every frame, so the demo waits for none and does not
    // run.
    if (BattleActivity::Instance().IsActive()) {
        // Reported on the normal stream and answered with true: stopping in the middle of a battle
        // is a normal end of a run, not an error.
        Out("kestrel: the save demo did not run: a battle is still running, and loading the save back would "
            "replace the party it fights with");
        return true;
    }
    const std::int32_t slot = options_.saveSlot;
    // Saving needs a party, so one is formed when the game has none yet. Zero members means that
    // the data offers no characters, which is no failure of saving.
    const std::int32_t party = SaveRoundTrip::EnsureParty(kDemoPartySize);
    if (party == 0) {
        Out("kestrel: the save demo did not run: the data has no characters to form a party with");
        return true;
    }
    const std::string folder = SaveManager::GetSaveDirectory();
    // The snapshot has to be taken before the save starts: it is what the changed files are found
    // by, and what they are put back from if the demo fails.
    const SaveFolderSnapshot before(folder);
    Out(fmt::format("kestrel: save demo: saving a party of {} to slot {} in {}", party, slot, folder));

    SaveRoundTripResult result;
    // The save and load run as a coroutine over several frames and fill result as they go, so the
    // engine has to be stepped until finished is set. These frames are not added to the run's own
    // count.
    dispatcher->StartCoroutine(SaveRoundTrip::Run(slot, result));
    for (int frame = 0; frame < kDemoFrameLimit && !result.finished; ++frame)
        StepFrame(host);
    // Listed before the outcome is judged, so the files written are shown for a failed demo as
    // well.
    for (const std::string& file : before.Changed()) {
        const std::string what = SaveFolderSnapshot::Describe(file);
        Out(fmt::format("kestrel: save demo: wrote {}: {}", what.empty() ? "a file" : what, file));
    }

    std::string problem;
    // Tested in the order the steps happen, so the message names the first thing that went wrong:
    // not finished, then the save itself, whose code for success is 1, then the load, and last the
    // comparison.
    if (!result.finished)
        problem = fmt::format("the load of slot {} did not finish in {} frames", slot, kDemoFrameLimit);
    else if (result.saveCode != 1)
        problem = fmt::format("the save failed with code {}", result.saveCode);
    else if (!result.loaded)
        problem = fmt::format("slot {} could not be loaded back", slot);
    else if (!result.equal)
        problem = fmt::format("slot {} came back different: {}", slot, result.difference);
    if (problem.empty()) {
        Out(fmt::format(
            "kestrel: save demo: loaded slot {} back: {} characters, user data, script variables and "
            "field location equal",
            slot, result.characters));
        return true;
    }
    Err("kestrel: save demo: " + problem);
    // What a failed demo wrote must not replace an earlier save.
    const std::size_t changed = before.Changed().size();
    if (changed > 0) {
        // Both numbers are printed because some files may not come back: fewer restored than
        // changed means that the folder still holds something the demo wrote.
        const std::size_t restored = before.Restore();
        Err(fmt::format("kestrel: save demo: put back {} of the {} files it had changed", restored, changed));
    }
    return false;
}

}  // namespace game
