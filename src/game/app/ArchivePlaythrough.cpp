// Ysolde the archivist in Emberford's archive (a script with the line `stages archive`): the stages of a new
// game as far as its opening scene, then the archivist (map object 161 at tile (14, 2)), talked to from
// (14, 3): she welcomes the party and lends it the scrolls of her three shelves, each a guide on the game's
// own rules paged and closed by the player (the battle shelf, guides 11 to 23; the party's shelf, guides 64
// to 69; the road's shelf, guides 83 to 92); she shows the town's ledger of remedies on the record panel and
// puts it away; a blank page shows while her sandglass runs, then her notice on the shelf; the player puts
// four scrolls back on the shelf one by one from the choice list, and she judges the order before her
// goodbye.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/app/Playthrough.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/ui/managers/GuideWindowManager.h"
#include "game/ui/managers/RecordTextWidget.h"
#include "game/ui/managers/RecordTextWindow.h"
#include "game/ui/message/ChoiceListWindow.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {

constexpr const char* kArchiveTown = "emberford";
constexpr const char* kArchiveGreetKey = "field.archive.greet";
constexpr const char* kArchivePartyKey = "field.archive.party";
constexpr const char* kArchiveRoadKey = "field.archive.road";
constexpr const char* kArchiveLedgerKey = "field.archive.ledger";
constexpr const char* kArchiveLedgerReadKey = "field.archive.ledger_read";
constexpr const char* kArchiveSandglassKey = "field.archive.sandglass";
constexpr const char* kArchiveNoticeKey = "field.archive.notice";
constexpr const char* kArchiveSortKey = "field.archive.sort";
constexpr const char* kArchivePerfectKey = "field.archive.quiz.perfect";
constexpr const char* kArchiveThanksKey = "field.archive.thanks";
// ArchiveDone looks for exactly this text with Seen(), so it has to stay in step with the event's
// name: a differing line would leave the last stage unmet.
constexpr const char* kArchiveEventEnded = "Event 'emberford_archive' ended";
// The tile the party talks to her from, facing up.
constexpr std::int32_t kArchiveFromX = 14;
constexpr std::int32_t kArchiveFromY = 3;
constexpr std::int32_t kArchiveFacingUp = 1;
// The shared integer the verdict on the shelf's order sets (and her event clears again).
constexpr std::int32_t kArchiveVerdictIndex = 2;
// The ledger's related entries: the four remedies.
constexpr std::size_t kArchiveLedgerEntries = 4;
// Her sandglass: the seconds it runs and the map integer its reading goes to; the message group's preset
// her notice shows with.
constexpr double kArchiveSandglassSeconds = 3.0;
// Read as a VMapInt, whereas the verdict's index 2 is read as a VInt. The two indices belong to
// different variable kinds, so the kind must be passed along with the number.
constexpr std::int32_t kArchiveSandglassIndex = 0;
constexpr int kArchiveNoticePreset = 8;

// The order of the ids matters as well as their presence: ArchiveShelfRead compares the first
// guide opened with the first id here, the second with the second, and so on. Opening 12 before 11
// fails the shelf.
const std::vector<std::int32_t>& ArchiveBattleShelf() {
    static const std::vector<std::int32_t> guides{11, 12, 13, 22, 23};
    return guides;
}

const std::vector<std::int32_t>& ArchivePartyShelf() {
    static const std::vector<std::int32_t> guides{64, 65, 66, 67, 68, 69};
    return guides;
}

const std::vector<std::int32_t>& ArchiveRoadShelf() {
    static const std::vector<std::int32_t> guides{83, 84, 85, 86, 87, 88, 89, 90, 91, 92};
    return guides;
}

// HasInstance() is tested first, so Instance() is dereferenced only once the guide window manager
// exists. Busy is wider than open: it can hold before the next guide has replaced the last one, a
// case ArchiveShelfRead handles.
bool ArchiveGuideOpen() {
    return GuideWindowManager::HasInstance() && GuideWindowManager::Instance()->IsBusy();
}

// Gives a borrowed pointer for reading, or null when the record window does not exist yet, has no
// widget, or holds a widget of another type, since dynamic_cast turns the last two into null.
// Callers treat null as not ready.
const RecordTextWidget* ArchiveLedgerWidget() {
    if (!RecordTextWindow::HasInstance())
        return nullptr;
    return dynamic_cast<const RecordTextWidget*>(RecordTextWindow::Instance()->widget());
}

std::string ArchiveLabel(const eng::Ref<eng::Text>& label) {
    return label ? label->text() : std::string();
}

// Counts lines by their separators: a non-empty text has one line more than it has newlines. Four
// remedies joined by three newlines give 1 + 3 = 4, the number ArchiveLedgerShown asks for. A
// trailing newline would count as a further line.
std::size_t ArchiveLineCount(const std::string& text) {
    // Without this case an empty label would count as one line.
    if (text.empty())
        return 0;
    std::size_t count = 1;
    for (const char c : text)
        count += c == '\n' ? 1 : 0;
    return count;
}

}  // namespace

// The list is built on the first call and kept in a static, so the returned reference stays valid
// for later calls. The order of the stages carries meaning, because some leave values for later
// ones: ArchiveGreeted saves the party that ArchiveDone compares, and ArchiveBlankPage saves the
// time that ArchiveNoticeShown measures from.
const std::vector<Playthrough::RoadStage>& Playthrough::ArchiveStages() {
    // A new game as the playthrough starts it, then the archive.
    static const std::vector<RoadStage> stages = [] {
        // A copy of the shared opening stages, so the additions below go into this list.
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"archive", "the archivist", "the archivist's welcome, faced from tile (14, 3) facing up", 2400},
             &Playthrough::ArchiveGreeted});
        made.push_back({{"archive-battle-shelf", "the battle shelf",
                         "guides 11, 12, 13, 22 and 23 read page by page and closed, in order, and her line "
                         "on the party's shelf",
                         1800},
                        &Playthrough::ArchiveBattleShelfRead});
        made.push_back({{"archive-party-shelf", "the party's shelf",
                         "guides 64 to 69 read and closed, in order, and her line on the road's shelf", 1800},
                        &Playthrough::ArchivePartyShelfRead});
        made.push_back({{"archive-road-shelf", "the road's shelf",
                         "guides 83 to 92 read and closed, in order, and her line on the ledger", 1800},
                        &Playthrough::ArchiveRoadShelfRead});
        made.push_back({{"archive-ledger", "the ledger of remedies",
                         "the record panel showing record text 277 and its four remedies", 600},
                        &Playthrough::ArchiveLedgerShown});
        made.push_back({{"archive-ledger-closed", "the ledger put away",
                         "the record panel emptied and hidden, and her line on the ledger's ink", 600},
                        &Playthrough::ArchiveLedgerClosed});
        made.push_back({{"archive-blank-page", "the blank page",
                         "the message window open on an empty page while her sandglass runs", 600},
                        &Playthrough::ArchiveBlankPage});
        made.push_back({{"archive-notice", "the notice on the shelf",
                         "three seconds of the sandglass run, its reading in map integer 0, and the notice "
                         "shown with the message group's preset 8",
                         600},
                        &Playthrough::ArchiveNoticeShown});
        made.push_back({{"archive-sort", "the scrolls to sort",
                         "the notice closed and her request to sort "
                         "the scrolls",
                         600},
                        &Playthrough::ArchiveSortAsked});
        made.push_back(
            {{"archive-scrolls", "the scrolls to put back", "the choice list open on the four scrolls", 600},
             &Playthrough::ArchiveScrollsOffered});
        made.push_back({{"archive-verdict", "the archivist's verdict",
                         "the scrolls put back in the shelf's order: her verdict shown and shared integer 2 "
                         "set",
                         600},
                        &Playthrough::ArchiveVerdict});
        made.push_back(
            {{"archive-done", "the archivist's goodbye",
              "her goodbye, shared integer 2 cleared, the event ended and the party as it was", 600},
             &Playthrough::ArchiveDone});
        return made;
    }();
    return stages;
}

// Shows the pattern the other checks follow: an empty result alone means the moment has not come
// yet, Stop() with an empty result means it came in the wrong state, and a text means the stage is
// met and describes what was seen.
std::optional<std::string> Playthrough::ArchiveGreeted() {
    const std::string line = ShownText(kArchiveGreetKey);
    const std::optional<FieldSpot> spot = Spot();
    if (line.empty() || !spot || spot->mapName != kArchiveTown)
        return std::nullopt;
    // Tested after the greeting and the town are known, so a party still walking to the tile is
    // not a failure. Once she speaks, standing anywhere but (14, 3) facing up is one.
    if (spot->x != kArchiveFromX || spot->y != kArchiveFromY || spot->facing != kArchiveFacingUp) {
        Stop(fmt::format("failed: the archivist welcomes the party at {}", Describe(spot)));
        return std::nullopt;
    }
    // Kept as the baseline for ArchiveDone, which expects the party to be described the same way
    // at the goodbye.
    archiveParty_ = Party();
    return fmt::format("the archivist welcomes the party: \"{}\"; {}; {}", line, Describe(spot),
                       DescribeParty(archiveParty_));
}

// Shared by the three shelves. While the guide window is busy it records guides and pages in
// archiveReadings_; when the window is free it marks the last guide closed and waits for the line
// stored under nextKey. That line is the signal that the shelf is over, and the whole record is
// judged then, not guide by guide.
std::optional<std::string> Playthrough::ArchiveShelfRead(const std::vector<std::int32_t>& guides,
                                                         const char* nextKey) {
    // Each frame: the guide open and the page it shows, or the one open before closed.
    if (ArchiveGuideOpen()) {
        const GuideWindowManager& guide = *GuideWindowManager::Instance();
        // The field holds the window busy from before a guide opens: until then it still names the guide
        // before (none at first), which has closed.
        if (guide.GuideId() != archiveLastGuide_) {
            archiveLastGuide_ = guide.GuideId();
            // A new reading starts with no pages seen and not closed. The title and page count are
            // copied now, because by the time the shelf is judged the window may name another
            // guide or be closed.
            archiveReadings_.push_back({guide.GuideId(), guide.Title(), guide.Pages().size(), 0, false});
        } else if (archiveReadings_.empty() || archiveReadings_.back().closed) {
            // Nothing is being read here. This also protects the back() below, which needs at
            // least one reading: after a shelf is cleared, the window can be busy while still
            // naming that shelf's last guide.
            return std::nullopt;
        }
        ArchiveReading& reading = archiveReadings_.back();
        // PageIndex() counts from 0 and seen is the number of pages shown so far, so the next new
        // page has an index equal to seen. With two pages seen (indices 0 and 1), index 2 is the
        // next page, while index 3 means one was skipped and stops the run with "page 4 after page
        // 2". A lower index is a page turned back and changes nothing.
        if (guide.PageIndex() > reading.seen) {
            Stop(fmt::format("failed: guide {} showed page {} after page {}", reading.guide,
                             guide.PageIndex() + 1, reading.seen));
            return std::nullopt;
        }
        if (guide.PageIndex() == reading.seen)
            reading.seen = guide.PageIndex() + 1;
        return std::nullopt;
    }
    // Reached on each frame with the window free, so setting the flag again is harmless. The flag
    // is what lets the busy branch tell a finished guide from one still being read.
    if (!archiveReadings_.empty())
        archiveReadings_.back().closed = true;
    const std::string next = ShownText(nextKey);
    if (next.empty())
        return std::nullopt;
    std::string read;
    // Starting from the comparison of sizes also guards the indexing below: with more readings
    // than guides, whole is already false and the && stops before guides[i] is evaluated.
    bool whole = archiveReadings_.size() == guides.size();
    for (std::size_t i = 0; i < archiveReadings_.size(); ++i) {
        const ArchiveReading& reading = archiveReadings_[i];
        // A reading counts when its id stands at the right place and its pages were seen to the
        // end. A guide with no pages would have seen equal to pages at 0, so pages > 0 is asked
        // separately.
        whole = whole && reading.guide == guides[i] && reading.pages > 0 && reading.seen == reading.pages;
        read += fmt::format("{}{} \"{}\" ({} of {} page{})", read.empty() ? "" : ", ", reading.guide,
                            reading.title, reading.seen, reading.pages, reading.pages == 1 ? "" : "s");
    }
    if (!whole) {
        Stop(fmt::format("failed: her next line shows after the guides {}", read.empty() ? "none" : read));
        return std::nullopt;
    }
    // Emptied so the next shelf starts its own record. archiveLastGuide_ is left as it is on
    // purpose of the busy test above: if the window still names guide 23 when the party's shelf
    // begins, that is not taken for a new guide.
    archiveReadings_.clear();
    return fmt::format("guides read in order, every page shown, and closed: {}; then \"{}\"", read, next);
}

std::optional<std::string> Playthrough::ArchiveBattleShelfRead() {
    return ArchiveShelfRead(ArchiveBattleShelf(), kArchivePartyKey);
}

std::optional<std::string> Playthrough::ArchivePartyShelfRead() {
    return ArchiveShelfRead(ArchivePartyShelf(), kArchiveRoadKey);
}

std::optional<std::string> Playthrough::ArchiveRoadShelfRead() {
    return ArchiveShelfRead(ArchiveRoadShelf(), kArchiveLedgerKey);
}

// Waits for both her line and the panel's shown state, since the two need not arrive on the same
// frame. The labels are judged only after that, so a panel still opening is not reported as a
// wrong one.
std::optional<std::string> Playthrough::ArchiveLedgerShown() {
    const std::string line = ShownText(kArchiveLedgerReadKey);
    const RecordTextWidget* widget = ArchiveLedgerWidget();
    if (line.empty() || widget == nullptr || widget->state() != RecordTextWidget::kShown)
        return std::nullopt;
    const std::string text = ArchiveLabel(widget->textLabel);
    const std::string entries = ArchiveLabel(widget->entriesLabel);
    if (text.empty() || ArchiveLineCount(entries) != kArchiveLedgerEntries) {
        Stop(fmt::format("failed: the record panel shows \"{}\" with the entries \"{}\"", text, entries));
        return std::nullopt;
    }
    std::string listed = entries;
    // Turns the entry lines into one comma-separated line for the report. The search resumes at
    // the place just replaced, and since ", " holds no newline the loop moves on and ends.
    for (std::size_t at = listed.find('\n'); at != std::string::npos; at = listed.find('\n', at))
        listed.replace(at, 1, ", ");
    return fmt::format("the record panel shows \"{}\", listing {}; \"{}\"", text, listed, line);
}

std::optional<std::string> Playthrough::ArchiveLedgerClosed() {
    const std::string line = ShownText(kArchiveSandglassKey);
    const RecordTextWidget* widget = ArchiveLedgerWidget();
    if (line.empty() || widget == nullptr)
        return std::nullopt;
    // By the time her sandglass line shows, the panel must be put away in three ways: its state
    // closed, its text emptied and its body inactive. One left undone is a failure, not a reason
    // to wait. A widget without a body passes the last test.
    if (widget->state() != RecordTextWidget::kClosed || !ArchiveLabel(widget->textLabel).empty() ||
        (widget->body && widget->body->activeSelf())) {
        Stop("failed: the archivist goes on with the ledger still on the record panel");
        return std::nullopt;
    }
    return fmt::format("the record panel is emptied and hidden; \"{}\"", line);
}

std::optional<std::string> Playthrough::ArchiveBlankPage() {
    const MessageWindowPresenter& window = MessageWindowPresenter::Instance();
    // An open window with an empty key is how the blank page is recognised; testing the key alone
    // would also match a window that is closed with no message.
    if (!window.IsOpen() || !window.GetCurrentKey().empty())
        return std::nullopt;
    // The sandglass is timed from the frame on which this check first sees the blank page, so the
    // time ArchiveNoticeShown works out is that between two observations.
    archiveBlankAt_ = eng::Time::timeAsDouble();
    return "the message window is open on an empty page";
}

std::optional<std::string> Playthrough::ArchiveNoticeShown() {
    const MessageWindowPresenter& window = MessageWindowPresenter::Instance();
    if (!window.IsOpen() || window.GetCurrentKey() != kArchiveNoticeKey)
        return std::nullopt;
    const double ran = eng::Time::timeAsDouble() - archiveBlankAt_;
    const std::int32_t mask = ObjectGroupRegistry::Instance().GetMask();
    const std::int32_t noticeMask = MainSceneSetController::GetCategoryMask(kArchiveNoticePreset);
    // Both conditions are judged on the frame the notice is first seen: 2.95 s since the blank
    // page stops the run, 3.00 s passes. The mask must equal the preset's mask exactly, so one
    // group too many fails as surely as one missing.
    if (ran < kArchiveSandglassSeconds || mask != noticeMask) {
        Stop(
            fmt::format("failed: the notice shows {:.2f} s after the blank page with the group mask {} ({} "
                        "for preset {})",
                        ran, mask, noticeMask, kArchiveNoticePreset));
        return std::nullopt;
    }
    // The reading is put in the report but not judged; the elapsed time above decides the stage.
    const std::int32_t reading =
        ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, kArchiveSandglassIndex);
    return fmt::format(
        "the sandglass ran {:.2f} s, its reading {} in map integer {}; the notice \"{}\" shows "
        "with the group mask {} of preset {}",
        ran, reading, kArchiveSandglassIndex, MessageTable::Instance()->Get(kArchiveNoticeKey), mask,
        kArchiveNoticePreset);
}

std::optional<std::string> Playthrough::ArchiveSortAsked() {
    const std::string line = ShownText(kArchiveSortKey);
    // Besides the shown text, the window's current key must be that of the request, which proves
    // that the notice is no longer the message on display.
    if (line.empty() || MessageWindowPresenter::Instance().GetCurrentKey() != kArchiveSortKey)
        return std::nullopt;
    return fmt::format("the notice closed; \"{}\"", line);
}

std::optional<std::string> Playthrough::ArchiveScrollsOffered() {
    if (!ChoiceListWindow::HasInstance() || !ChoiceListWindow::Instance()->IsShown())
        return std::nullopt;
    return fmt::format("the choice list is open on the pile of scrolls, entry {} selected",
                       ChoiceListWindow::Instance()->GetSelectedIndex());
}

std::optional<std::string> Playthrough::ArchiveVerdict() {
    // The verdict shows in the message window straight from the choice's command (no message line logs it).
    const MessageWindowPresenter& window = MessageWindowPresenter::Instance();
    if (!window.IsOpen() || window.GetCurrentKey() != kArchivePerfectKey)
        return std::nullopt;
    // The table's text is used when a table exists; otherwise the key stands in for it, so the
    // report can still be written.
    const std::string line = MessageTable::HasInstance() && MessageTable::Instance()
                                 ? MessageTable::Instance()->Get(kArchivePerfectKey, false)
                                 : std::string(kArchivePerfectKey);
    const std::int32_t verdict =
        ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kArchiveVerdictIndex);
    // The verdict's message and its variable are set apart from each other, so the message alone
    // is not enough: the shared integer must stand at 1 while it shows. ArchiveDone later expects
    // the same integer back at 0.
    if (verdict != 1) {
        Stop(fmt::format("failed: her verdict shows with shared integer {} at {}", kArchiveVerdictIndex,
                         verdict));
        return std::nullopt;
    }
    return fmt::format("the scrolls are back in the shelf's order: \"{}\"; shared integer {} at {}", line,
                       kArchiveVerdictIndex, verdict);
}

std::optional<std::string> Playthrough::ArchiveDone() {
    const std::string line = ShownText(kArchiveThanksKey);
    // Both the goodbye and the event's end are needed before the variable is read. Judging at the
    // goodbye alone could find the integer not yet cleared while the event is still running.
    if (line.empty() || !Seen(kArchiveEventEnded))
        return std::nullopt;
    const std::int32_t verdict =
        ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kArchiveVerdictIndex);
    const auto party = Party();
    // The parties are compared through their descriptions, so a change counts when DescribeParty
    // prints it. The baseline is the party saved at the welcome.
    if (verdict != 0 || DescribeParty(party) != DescribeParty(archiveParty_)) {
        Stop(fmt::format("failed: the archive ends with shared integer {} at {} and {}", kArchiveVerdictIndex,
                         verdict, DescribeParty(party)));
        return std::nullopt;
    }
    return fmt::format("goodbye: \"{}\"; shared integer {} back at 0; the party as it was: {}", line,
                       kArchiveVerdictIndex, DescribeParty(party));
}

}  // namespace game
