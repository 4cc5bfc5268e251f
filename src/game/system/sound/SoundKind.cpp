/*
 * Turns a sound kind into the text that entry keys, log lines and error messages are built from.
 */
#include "game/system/sound/SoundKind.h"

namespace game {

std::string SoundKindName(SoundKind kind) {
    switch (kind) {
        case SoundKind::Effect:
            return "Effect";
        case SoundKind::ChannelEffect:
            return "ChannelEffect";
        case SoundKind::Music:
            return "Music";
    }
    return std::to_string(static_cast<std::int32_t>(kind));
}

}  // namespace game
