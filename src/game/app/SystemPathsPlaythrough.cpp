// The title left idle (a script with the line `stages sys-title-sequence`): a player who boots the game and
// leaves it at the title's prompt sees the attract sequence come up behind it after its wait, with its own
// music; a key ends it, the title's music comes back and the wait starts again; left idle once more, the
// sequence plays again, and after a key has ended it the next key opens the title's main menu. Sent to the
// background there, the game suspends its sound engine until it comes back.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "game/app/Playthrough.h"
#include "game/core/curves/PausableTimer.h"
#include "game/event/visual/TitleSequenceEffect.h"
#include "game/event/visual/TitleSequenceLauncher.h"
#include "game/menu/title/TitleMenu.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// The title's own music and its channel, which a sequence ended early hands back to.
constexpr std::int32_t kTitleMusicChannel = 0;

// The title menu while the title runs, or null.
TitleMenu* IdleTitle() {
    return eng::FindObjectOfType<TitleMenu>();
}

// The attract sequence's effect behind the title, or null.
TitleSequenceEffect* AttractSequence() {
    TitleSequenceLauncher* launcher = TitleSequenceLauncher::Current();
    return launcher != nullptr ? launcher->effect() : nullptr;
}

std::int32_t MusicOnChannel(std::int32_t channel) {
    return SoundManager::HasInstance() ? SoundManager::Instance()->GetMusicChannelSoundId(channel) : 0;
}

// The sequence running behind the prompt with its music playing, or null.
TitleSequenceEffect* SequencePlaying(const TitleMenu* title) {
    TitleSequenceEffect* effect = AttractSequence();
    if (title == nullptr || effect == nullptr || title->state() != TitleMenu::kPressAnyKey ||
        !title->sequenceShown() || effect->ended || effect->musicState != 0 ||
        MusicOnChannel(TitleSequenceEffect::kMusicChannel) != TitleSequenceEffect::kMusicId)
        return nullptr;
    return effect;
}

// The sequence ended early and waiting to play again behind the prompt, its music gone and the title's on its
// channel, or null.
TitleSequenceEffect* SequenceWaiting(const TitleMenu* title) {
    TitleSequenceEffect* effect = AttractSequence();
    if (title == nullptr || effect == nullptr || title->state() != TitleMenu::kPressAnyKey ||
        title->sequenceShown() || !effect->ended || !effect->waitTimer->IsSet() ||
        MusicOnChannel(TitleSequenceEffect::kMusicChannel) == TitleSequenceEffect::kMusicId ||
        MusicOnChannel(kTitleMusicChannel) != SoundManager::kTitleMusicId)
        return nullptr;
    return effect;
}

std::string DescribeRun() {
    return fmt::format(
        "the attract sequence plays behind the title's prompt, music {} on channel {} (the "
        "sequence's picture in place of the backdrop)",
        TitleSequenceEffect::kMusicId, TitleSequenceEffect::kMusicChannel);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::SystemPathsStages() {
    // Start-up and the title, then the idle title's sequence twice over and the main menu past it.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("title");
        made.push_back({{"sys-sequence", "the attract sequence",
                         "the title left at its prompt to play its attract sequence after its wait", 1500},
                        &Playthrough::SystemSequencePlaying});
        made.push_back({{"sys-sequence-stopped", "the sequence ended",
                         "a key to end the sequence and bring the title's music and wait back", 300},
                        &Playthrough::SystemSequenceStopped});
        made.push_back({{"sys-sequence-again", "the sequence again",
                         "the title left at its prompt again to play the sequence once more", 1500},
                        &Playthrough::SystemSequenceReplayed});
        made.push_back({{"sys-title-menu", "the title's main menu",
                         "a key to end the sequence and the next to open the title's main menu", 600},
                        &Playthrough::SystemSequenceMainMenu});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::SystemSequencePlaying() {
    if (SequencePlaying(IdleTitle()) == nullptr)
        return std::nullopt;
    return DescribeRun();
}

std::optional<std::string> Playthrough::SystemSequenceStopped() {
    const TitleSequenceEffect* effect = SequenceWaiting(IdleTitle());
    if (effect == nullptr || !effect->hasPlayed)
        return std::nullopt;
    return fmt::format(
        "the key ended the sequence: the prompt again, music {} gone from channel {}, music {} "
        "on channel {}, and the wait of {} s before the next run",
        TitleSequenceEffect::kMusicId, TitleSequenceEffect::kMusicChannel, SoundManager::kTitleMusicId,
        kTitleMusicChannel, TitleSequenceEffect::kWaitSeconds);
}

std::optional<std::string> Playthrough::SystemSequenceReplayed() {
    if (SequencePlaying(IdleTitle()) == nullptr)
        return std::nullopt;
    return "after the wait, again: " + DescribeRun();
}

std::optional<std::string> Playthrough::SystemSequenceMainMenu() {
    const TitleMenu* title = IdleTitle();
    const TitleSequenceEffect* effect = AttractSequence();
    if (title == nullptr || effect == nullptr || title->state() != TitleMenu::kMainMenu ||
        title->sequenceShown() || effect->waitTimer->IsSet())
        return std::nullopt;
    return fmt::format(
        "the title's main menu is open, the sequence behind it no longer waiting to play; "
        "music {} on channel {}",
        MusicOnChannel(kTitleMusicChannel), kTitleMusicChannel);
}

}  // namespace game
