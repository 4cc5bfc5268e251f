#include "game/ui/managers/SwitchToggle.h"

#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {
void Play(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}
}  // namespace

bool SwitchToggle::IsOn() const {
    return image && onSprite && image->sprite() == onSprite.get();
}

void SwitchToggle::Raise(bool toggled) {
    const std::vector<Listener> listeners = onChanged;
    for (const Listener& listener : listeners)
        if (listener)
            listener(toggled, IsOn());
}

void SwitchToggle::Set(bool on) {
    if (image)
        image->set_sprite(on ? onSprite.get() : offSprite.get());
    Raise(false);
}

void SwitchToggle::Toggle(bool silent) {
    if (image)
        image->set_sprite(IsOn() ? offSprite.get() : onSprite.get());
    if (!silent)
        Play(CommonSe::Confirm);
    Raise(true);
}

void SwitchToggle::Press() {
    if (lockKey.empty() || lockKey == kFreeKey)
        Toggle(false);
    else
        Play(CommonSe::Cursor);  // the refusal sound
}

}  // namespace game
