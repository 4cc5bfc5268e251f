/*
 * Creates an engine instrument from a bank item, plain or positioned, and plays it, optionally
 * tied to a piece of music. Both play methods create the item first, because the play call and the
 * timing queries work on the handle that creation writes.
 */
#include "game/system/sound/InstrumentObject.h"

#include "engine/native/sound/Vorn.h"

namespace game {

namespace vorn = eng::vorn;

void InstrumentObject::CreateItem() {
    if (!positioned) {
        vorn::vornBankCreateInstrument(bankHandle, &handle, itemIndex, -1);
        return;
    }
    const SoundPosition& at = RequirePosition();
    vorn::vornLayCreateDynamicInstrumentObject(&handle, bankHandle, static_cast<std::uint32_t>(itemIndex),
                                               -1);
    vorn::vornSoundSetPosition(handle, at.x, at.y, at.z, 0);
}

void InstrumentObject::Play(float fadeSeconds, float /*startValue*/) {
    CreateItem();
    // The start value has no use here. Without a followed piece, 0 is passed as the music handle.
    vorn::vornInstrumentPlay(handle, followMusic ? followMusic->handle : 0, playArgument1, playArgument2,
                             fadeSeconds);
}

void InstrumentObject::PlayWith(const MusicObject* music, std::int32_t a, std::int32_t b, float fadeSeconds) {
    CreateItem();
    // Piece and arguments come from the call alone; followMusic and the stored play arguments are
    // neither read nor changed.
    vorn::vornInstrumentPlay(handle, music != nullptr ? music->handle : 0, a, b, fadeSeconds);
}

float InstrumentObject::GetPlaySec() const {
    return vorn::vornInstrumentGetPlaySec(handle);
}

float InstrumentObject::GetQuantizedPlaySec() const {
    return vorn::vornInstrumentGetQuantizedPlaySec(handle);
}

TimingRecord InstrumentObject::GetQuantizedTiming() const {
    return vorn::vornInstrumentGetQuantizedTiming(handle);
}

}  // namespace game
