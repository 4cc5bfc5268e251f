// The chorus-master on the Lantern Shrine's first floor (a script with the line `stages shrine-choir`): the
// stages of a new game out to the shrine's first floor, then Hesper's rehearsal of the lantern hymn (map
// object 1953 at tile (1, 7), met from (1, 6)). Her welcome plays the lantern's swell; three of the road's
// folk try the first notes in the party's places and step back, the rest of the feast's choir waits in
// reserve and five names are written in her roll as they stand (the newcomer Rook's made owned); under her
// lantern (the spotlight) each voice sings the verses and the refrain on the shrine's two channels (the
// performances); a hush of the map integer's milliseconds with the music hushed, a pilgrim's rumour, the
// candles relit with a chime for the procession in the order the stash holds, and the party as it came. Every
// stage reads what her commands changed: the party's places and rows, the names, the music and sound
// channels, the spotlight's and the channels' performers, the screen fade, the music category's volume, the
// map integers and the location's leader slot.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/app/HallRoll.h"
#include "game/app/Playthrough.h"
#include "game/core/MathUtil.h"
#include "game/data/master/UserSettings.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/providers/ProviderFacadeA.h"
#include "game/system/providers/ProviderFacadeB.h"
#include "game/system/sound/SoundCategory.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/NameEntryWindow.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {

constexpr const char* kChoirStarted = "Event 'shrine_choir' started";
constexpr const char* kChoirEnded = "Event 'shrine_choir' ended";
// The lantern's swell her welcome plays once on the second music channel.
constexpr std::int32_t kSwellChannel = 1;
constexpr std::int32_t kSwellMusic = 33;
// The lantern's chime the candles rise with, on the first sound channel 1.
constexpr std::int32_t kChimeChannel = 1;
constexpr std::int32_t kChimeEffect = 103;

// The choir's character numbers.
constexpr std::int32_t kAda = 1;
constexpr std::int32_t kBrann = 2;
constexpr std::int32_t kCela = 3;
constexpr std::int32_t kDorn = 4;
constexpr std::int32_t kIola = 7;
constexpr std::int32_t kBrisk = 8;
constexpr std::int32_t kMossa = 9;
constexpr std::int32_t kHalvard = 11;
constexpr std::int32_t kRook = 12;
constexpr std::int32_t kWynn = 13;
constexpr std::int32_t kWilda = 14;
constexpr std::initializer_list<std::int32_t> kParty = {kAda, kBrann, kCela, kDorn};
// The names written in the roll, each as it stood.
constexpr std::pair<std::int32_t, const char*> kRollNames[] = {
    {kDorn, "Dorn"}, {5, "Elder Maren"}, {6, "Villager Tam"}, {10, "Garrick"}, {kRook, "Rook"}};
constexpr std::initializer_list<std::int32_t> kFirstVoices = {kMossa, 10, kHalvard};
constexpr std::initializer_list<std::int32_t> kFeastChoir = {5,      6,  kIola,    kBrisk,
                                                             kMossa, 10, kHalvard, kRook};

// The shrine's two channels: the hymn on the first, Tam and Iola answering on the second.
constexpr std::int32_t kHymnChannel = 1;
constexpr std::int32_t kEchoChannel = 2;
// The map integers of the hush (milliseconds) and of the stash (the four places, the third place's row, the
// leader slot).
constexpr std::int32_t kHushInt = 7;
constexpr std::int32_t kHushMilliseconds = 1500;
constexpr std::int32_t kStashRowInt = 4;
// Cela's row as the party came, on the back row.
constexpr std::int32_t kBackRow = 2;
constexpr std::int32_t kMapInts = 8;

bool AllPlaced(std::initializer_list<std::int32_t> numbers) {
    for (const std::int32_t number : numbers)
        if (!HallPlaced(number))
            return false;
    return true;
}

bool AllInReserve(std::initializer_list<std::int32_t> numbers) {
    for (const std::int32_t number : numbers)
        if (!HallInReserve(number))
            return false;
    return true;
}

bool AllGone(std::initializer_list<std::int32_t> numbers) {
    for (const std::int32_t number : numbers)
        if (!HallGone(number))
            return false;
    return true;
}

// The music category's volume, and the volume the player's setting gives it at that share.
constexpr std::int32_t kMusicCategory = 1;
constexpr float kHushShare = 0.2f;

float MusicVolume() {
    const SoundManager& sound = *SoundManager::Instance();
    const SoundCategory* category = sound.categories.FindByName(sound.GetSoundFileName(kMusicCategory));
    return category == nullptr ? -1.0f : category->GetVolume();
}

float MusicVolumeAt(float share) {
    const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings();
    return settings == nullptr ? -1.0f
                               : MathUtil::Remap(share * settings->GetVolumeB(), 0.0f, 10.0f, 0.0f, 1.0f);
}

bool MusicVolumeIs(float share) {
    return std::abs(MusicVolume() - MusicVolumeAt(share)) <= 1e-4f;
}

std::int32_t ChoirMapInt(std::int32_t index) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, index);
}

// "the spotlight on instance 11, channel 1 sung by instance 14, channel 2 sung by instance 10" (character
// instances, as the spotlight and the performances name them), or "no spotlight, channel 1 silent, ...".
std::string DescribeStage() {
    const auto performer = [](std::int32_t channel) {
        const std::int32_t id = ProviderFacadeB::QueryB(channel);
        return id == 0 ? fmt::format("channel {} silent", channel)
                       : fmt::format("channel {} sung by instance {}", channel, id);
    };
    const std::int32_t featured = ProviderFacadeA::GetValue();
    return fmt::format(
        "{}, {}, {}",
        featured == 0 ? std::string("no spotlight") : fmt::format("the spotlight on instance {}", featured),
        performer(kHymnChannel), performer(kEchoChannel));
}

// A verse's line once it has shown with the spotlight on the character `featured` and the characters
// `hymn` and `echo` the last to have sung on the two channels (the echo channel unread when none is named).
std::optional<std::string> VerseSung(const std::string& line, std::int32_t featured, std::int32_t hymn,
                                     std::optional<std::int32_t> echo) {
    if (line.empty() || ProviderFacadeA::GetValue() != HallInstanceOf(featured) ||
        ProviderFacadeB::QueryB(kHymnChannel) != HallInstanceOf(hymn) ||
        (echo && ProviderFacadeB::QueryB(kEchoChannel) != HallInstanceOf(*echo)))
        return std::nullopt;
    return fmt::format("\"{}\"; {}", line, DescribeStage());
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::ChoirStages() {
    // A new game out to the shrine as the shrine's side plays walk it, then the rehearsal, one stage a line.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        const auto add = [&made](const char* name, const char* title, const char* what, Observer seen) {
            made.push_back({{name, title, what, 1800}, seen});
        };
        add("choir", "the chorus-master", "Hesper's welcome with the lantern's swell (music 33) on channel 1",
            &Playthrough::ChoirGreeted);
        add("choir-voices", "the first notes",
            "the swell over, Mossa, Garrick and Halvard in the party's places, Brann, Cela and Dorn in "
            "reserve",
            &Playthrough::ChoirVoices);
        add("choir-roll", "the feast's roll", "the roll opened, the Elder, Tam, Iola and Brisk in reserve",
            &Playthrough::ChoirRoll);
        add("choir-roll-entry", "the roll's first name",
            "the lectern's chimes rung out, the name entry open on Dorn's name as it stands, the first of "
            "five",
            &Playthrough::ChoirRollEntry);
        add("choir-gathered", "the choir gathered",
            "the party in its places, the feast's choir in reserve, the minstrels owned, Dorn in the "
            "spotlight",
            &Playthrough::ChoirGathered);
        add("choir-verse", "the first verse",
            "thirteen voices of kind 0, Wilda last on channel 1, Iola on channel 2, Brisk in the spotlight",
            &Playthrough::ChoirVerse);
        add("choir-second", "the second verse",
            "thirteen voices of kind 2, Wynn last on channel 1, Iola on channel 2, Mossa in the spotlight",
            &Playthrough::ChoirSecondVerse);
        add("choir-refrain", "the refrain",
            "the eight guests' voices of kind 3, Wilda last on channel 1, Rook in the spotlight",
            &Playthrough::ChoirRefrain);
        add("choir-hush", "the hymn's end",
            "both channels stopped, the spotlight out, the lanterns dimmed and brightened",
            &Playthrough::ChoirHush);
        add("choir-rumour", "the hush",
            "the music at a fifth, map integer 7 at 1500 milliseconds, then one of the road's rumours",
            &Playthrough::ChoirRumour);
        add("choir-procession", "the procession",
            "the music back, the lantern's chime on the first sound channel 1, the choir gone, Brann at the "
            "head, Cela on the front row, the first set's "
            "leader slot 0",
            &Playthrough::ChoirProcession);
        add("choir-farewell", "the chorus-master's farewell",
            "the party in its own order again, Cela on the back row, no leader slot kept, the map integers "
            "cleared",
            &Playthrough::ChoirFarewell);
        add("choir-done", "the rehearsal over", "the chorus-master's event ended, the chime's channel silent",
            &Playthrough::ChoirDone);
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::ChoirGreeted() {
    const std::string line = ShownText("field.choir.greet");
    const SoundManager& sound = *SoundManager::Instance();
    if (line.empty() || !Seen(kChoirStarted) || !sound.IsMusicChannelActive(kSwellChannel) ||
        sound.GetMusicChannelSoundId(kSwellChannel) != kSwellMusic)
        return std::nullopt;
    return fmt::format("\"{}\"; music {} playing on channel {}; {}; the location's leader slot {}", line,
                       kSwellMusic, kSwellChannel, HallStandingsText(kParty),
                       FieldLocationState::Instance().location.leaderSlot);
}

std::optional<std::string> Playthrough::ChoirVoices() {
    const std::string line = ShownText("field.choir.voices");
    // The welcome closed only once the swell had ended.
    if (line.empty() || SoundManager::Instance()->IsMusicChannelActive(kSwellChannel) || !HallPlaced(kAda) ||
        !AllPlaced(kFirstVoices) || !AllInReserve({kBrann, kCela, kDorn}))
        return std::nullopt;
    return fmt::format("\"{}\"; the swell over, channel {} silent; {}; {}", line, kSwellChannel,
                       HallStandingsText({kAda, kMossa, 10, kHalvard}, true),
                       HallStandingsText({kBrann, kCela, kDorn}, true));
}

std::optional<std::string> Playthrough::ChoirRoll() {
    const std::string line = ShownText("field.choir.roll");
    if (line.empty() || !AllInReserve({5, 6, kIola, kBrisk}))
        return std::nullopt;
    return fmt::format("\"{}\"; {}; {}", line, HallStandingsText({5, 6, kIola, kBrisk}, true),
                       HallStandingsText({kRook, kWynn, kWilda}, true));
}

std::optional<std::string> Playthrough::ChoirRollEntry() {
    // The lectern's chime and the bell's answer on channel sound 0 have rung out before the first entry.
    const NameEntryWindow* window = OpenNameEntry();
    if (window == nullptr || window->GetName() != "Dorn" || SoundManager::Instance()->IsFirstChannelActive(0))
        return std::nullopt;
    return fmt::format("the chimes rung out, channel sound 0 free; the name entry \"{}\" is open on \"{}\"",
                       window->GetTitle(), window->GetName());
}

std::optional<std::string> Playthrough::ChoirGathered() {
    const std::string line = ShownText("field.choir.gathered");
    if (line.empty() || !AllPlaced(kParty) || !AllInReserve(kFeastChoir) || !AllGone({kWynn, kWilda}) ||
        ProviderFacadeA::GetValue() != HallInstanceOf(kDorn))
        return std::nullopt;
    // The names written in the roll as they stood.
    for (const auto& [number, name] : kRollNames) {
        const OwnedCharacter* character = HallStandingOf(number).character;
        if (character == nullptr || character->GetName() != name) {
            Stop(fmt::format("failed: character {} is named \"{}\" after the roll, not \"{}\"", number,
                             character == nullptr ? std::string() : character->GetName(), name));
            return std::nullopt;
        }
    }
    return fmt::format("\"{}\"; {}; {}; {}", line, HallStandingsText(kParty),
                       HallStandingsText(kFeastChoir, true), DescribeStage());
}

std::optional<std::string> Playthrough::ChoirVerse() {
    return VerseSung(ShownText("field.choir.verse"), kBrisk, kWilda, kIola);
}

std::optional<std::string> Playthrough::ChoirSecondVerse() {
    return VerseSung(ShownText("field.choir.second"), kMossa, kWynn, kIola);
}

std::optional<std::string> Playthrough::ChoirRefrain() {
    return VerseSung(ShownText("field.choir.refrain"), kRook, kWilda, std::nullopt);
}

std::optional<std::string> Playthrough::ChoirHush() {
    const std::string line = ShownText("field.choir.hush");
    if (line.empty() || ProviderFacadeA::GetValue() != 0 || ProviderFacadeB::QueryB(kHymnChannel) != 0 ||
        ProviderFacadeB::QueryB(kEchoChannel) != 0 || !Seen("Screen fade: FadeOutAndIn"))
        return std::nullopt;
    return fmt::format("\"{}\"; {}", line, DescribeStage());
}

std::optional<std::string> Playthrough::ChoirRumour() {
    // The weighted pick shows its text in the message window without a message line: the window's key says
    // which of the two it was.
    const MessageWindowPresenter& window = MessageWindowPresenter::Instance();
    const std::string& key = window.GetCurrentKey();
    if (!window.IsOpen() || (key != "story.rumour.good" && key != "story.rumour.bad") ||
        ChoirMapInt(kHushInt) != kHushMilliseconds || !MusicVolumeIs(kHushShare))
        return std::nullopt;
    return fmt::format(
        "the music at {:.2f}, a fifth of the player's {:.2f}; a hush of map integer {}'s {} "
        "milliseconds, then \"{}\" ({})",
        MusicVolume(), MusicVolumeAt(1.0f), kHushInt, ChoirMapInt(kHushInt),
        MessageTable::Instance()->Get(key), key);
}

std::optional<std::string> Playthrough::ChoirProcession() {
    const std::string line = ShownText("field.choir.procession");
    const std::int32_t leaderSlot = FieldLocationState::Instance().location.leaderSlot;
    const SoundManager& sound = *SoundManager::Instance();
    if (line.empty() || !AllGone(kFeastChoir) || !MusicVolumeIs(1.0f) ||
        !sound.IsFirstChannelActive(kChimeChannel) ||
        sound.GetFirstChannelSoundId(kChimeChannel) != kChimeEffect ||
        PartyNames(Party()) != std::vector<std::string>{"Brann", "Ada", "Cela", "Dorn"} ||
        HallStandingOf(kCela).row != ChoirMapInt(kStashRowInt) || leaderSlot != 0)
        return std::nullopt;
    return fmt::format(
        "\"{}\"; the music back at {:.2f}; sound effect {} ringing on the first channel {}; {}; the "
        "location's leader slot {}",
        line, MusicVolume(), kChimeEffect, kChimeChannel, HallStandingsText({kBrann, kAda, kCela, kDorn}),
        leaderSlot);
}

std::optional<std::string> Playthrough::ChoirFarewell() {
    const std::string line = ShownText("field.choir.farewell");
    if (line.empty() || PartyNames(Party()) != std::vector<std::string>{"Ada", "Brann", "Cela", "Dorn"} ||
        HallStandingOf(kCela).row != kBackRow || FieldLocationState::Instance().location.leaderSlot != -1)
        return std::nullopt;
    for (std::int32_t index = 0; index < kMapInts; ++index)
        if (ChoirMapInt(index) != 0)
            return std::nullopt;
    return fmt::format("\"{}\"; {}; the location's leader slot {}; map integers 0 to {} all 0", line,
                       HallStandingsText(kParty), FieldLocationState::Instance().location.leaderSlot,
                       kMapInts - 1);
}

std::optional<std::string> Playthrough::ChoirDone() {
    // The chime's channel stopped once the candles had sunk.
    if (!Seen(kChoirEnded) || SoundManager::Instance()->IsFirstChannelActive(kChimeChannel))
        return std::nullopt;
    return fmt::format("the rehearsal over, the first sound channel {} silent; {}; {}", kChimeChannel,
                       Describe(Spot()), DescribeParty(Party()));
}

}  // namespace game
