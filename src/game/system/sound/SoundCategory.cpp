/*
 * Wraps one engine category: the constructor looks up its handle by id, and every later call goes
 * through that handle. Stop, Suspend and Resume leave the stored volume untouched.
 */
#include "game/system/sound/SoundCategory.h"

#include <utility>

#include "engine/native/sound/Vorn.h"

namespace game {

SoundCategory::SoundCategory(CategoryInfo categoryInfo) : info(std::move(categoryInfo)) {
    // Uses `info.id`, since the parameter has already been moved from.
    eng::vorn::vornGetCategoryHandle(&handle, info.id);
}

void SoundCategory::SetVolume(float value) {
    SetVolume(value, 0.0f);
}

void SoundCategory::SetVolume(float value, float seconds) {
    volume = value;
    eng::vorn::vornCategorySetVolume(handle, value, seconds);
}

void SoundCategory::Stop(float seconds) {
    eng::vorn::vornCategoryStop(handle, seconds);
}

void SoundCategory::Suspend(float seconds) {
    eng::vorn::vornCategorySuspend(handle, seconds);
}

void SoundCategory::Resume(float seconds) {
    eng::vorn::vornCategoryResume(handle, seconds);
}

}  // namespace game
