/*
 * Shows a unit's reaction sprites and plays their sounds from three tables: no-effect, first and
 * second. Each table pairs a list of marks with sprite sets at the same positions. The Play
 * methods blank the sprite, choose an index and play its sound; the matching Show methods later
 * draw whatever that stored index points to, so a Play has to come first. Update keeps polling the
 * sets until they have loaded.
 */
#include "game/battle/time/UnitReactionPlayer.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/core/RandomUtil.h"
#include "game/state/owned/BattleUnit.h"
#include "game/system/sound/SoundManager.h"

namespace game {

// Returns null when the unit's view is absent, is not a GameObject or lacks this component, so
// callers have to check the result.
UnitReactionPlayer* UnitReactionPlayer::Of(const BattleUnit& unit) {
    auto* view = dynamic_cast<eng::GameObject*>(unit.GetView().get());
    return view == nullptr ? nullptr : view->GetComponent<UnitReactionPlayer>();
}

// Rebuilds the sets in the same order as the marks, so one index serves both lists. An unchanged
// list returns early and keeps sets that are already loaded. The stored index is not reset here;
// the range checks in the Play and Show methods cover that.
void UnitReactionPlayer::SetMarks(std::vector<std::int32_t>& stored, std::vector<ReactionSpriteSet>& sets,
                                  const std::vector<std::int32_t>& marks) {
    if (stored == marks)
        return;
    stored = marks;
    sets.clear();
    for (std::int32_t mark : marks) {
        ReactionSpriteSet set;
        set.Load(mark);
        sets.push_back(std::move(set));
    }
}

void UnitReactionPlayer::SetNoEffectMarks(const std::vector<std::int32_t>& marks) {
    SetMarks(noEffectMarks, noEffectSets, marks);
}
void UnitReactionPlayer::SetFirstMarks(const std::vector<std::int32_t>& marks) {
    SetMarks(firstMarks, firstSets, marks);
}
void UnitReactionPlayer::SetSecondMarks(const std::vector<std::int32_t>& marks) {
    SetMarks(secondMarks, secondSets, marks);
}

void UnitReactionPlayer::PlaySound(const ReactionSpriteSet& set) {
    // A sound id of 0 or less means the set is silent.
    if (set.GetSoundId() > 0)
        SoundManager::Instance()->PlaySe(set.GetSoundId());
}

void UnitReactionPlayer::PlayNoEffect() {
    // Blanking comes before the empty check, so an old sprite and its tint disappear even when
    // there is nothing new to play.
    ApplySprite(nullptr, 0);
    if (noEffectMarks.empty())
        return;
    noEffectIndex = RandomUtil::Range(static_cast<int>(noEffectMarks.size()));
    if (static_cast<std::size_t>(noEffectIndex) < noEffectSets.size())
        PlaySound(noEffectSets[noEffectIndex]);
}

void UnitReactionPlayer::PlayMark(const std::vector<std::int32_t>& marks,
                                  const std::vector<ReactionSpriteSet>& sets, std::int32_t mark,
                                  std::int32_t& index) {
    ApplySprite(nullptr, 0);
    if (marks.empty())
        return;
    const auto found = std::find(marks.begin(), marks.end(), mark);
    // With marks 4, 9, 12, mark 9 gives index 1 and plays the sound of sets[1]. An unlisted mark
    // such as 7 gives -1, which plays nothing and makes the later Show return at once. If a mark
    // is listed twice, the first position is used.
    index = found == marks.end() ? -1 : static_cast<std::int32_t>(found - marks.begin());
    if (index >= 0 && static_cast<std::size_t>(index) < sets.size())
        PlaySound(sets[index]);
}

void UnitReactionPlayer::PlayFirst(std::int32_t mark) {
    PlayMark(firstMarks, firstSets, mark, firstIndex);
}
void UnitReactionPlayer::PlaySecond(std::int32_t mark) {
    PlayMark(secondMarks, secondSets, mark, secondIndex);
}

void UnitReactionPlayer::Show(const std::vector<std::int32_t>& marks,
                              const std::vector<ReactionSpriteSet>& sets, std::int32_t index,
                              std::int32_t placement, std::int32_t sprite, std::int32_t flashMark) {
    if (marks.empty() || index < 0)
        return;
    // An index left over from a longer table shows nothing.
    if (static_cast<std::size_t>(index) >= sets.size())
        return;
    const ReactionSpriteSet& set = sets[index];
    const ReactionPlacement where = set.GetPlacement(placement);
    ApplySprite(set.GetSprite(sprite), flashMark);
    Place(where);
}

void UnitReactionPlayer::ShowNoEffect(std::int32_t flashMark) {
    Show(noEffectMarks, noEffectSets, noEffectIndex, 1, 0, flashMark);
}
// Uses the index chosen by PlayNoEffect, as ShowNoEffect does, but with the set's placement 2 and
// sprite 1, so both views belong to the same reaction.
void UnitReactionPlayer::ShowNoEffectAlternate(std::int32_t flashMark) {
    Show(noEffectMarks, noEffectSets, noEffectIndex, 2, 1, flashMark);
}
void UnitReactionPlayer::ShowFirst() {
    Show(firstMarks, firstSets, firstIndex, 1, 0, 0);
}
void UnitReactionPlayer::ShowSecond() {
    Show(secondMarks, secondSets, secondIndex, 1, 0, 0);
}

// A null sprite leaves the renderer with nothing to draw. A missing renderer or material throws,
// and in Show that happens before Place has moved anything.
void UnitReactionPlayer::ApplySprite(eng::Sprite* sprite, std::int32_t flashMark) {
    if (!spriteRenderer)
        throw eng::NullReferenceException(
            "UnitReactionPlayer::ApplySprite: the reaction has no sprite renderer");
    spriteRenderer->set_sprite(sprite);
    eng::Material* material = spriteRenderer->material();
    if (material == nullptr)
        throw eng::NullReferenceException(
            "UnitReactionPlayer::ApplySprite: the sprite renderer has no material");
    // The tint is put back to neutral on every call, so a flash mark of 0, or one that no entry
    // lists, cannot keep the colours of the previous reaction.
    material->SetColor(kTintColorA, eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
    material->SetColor(kTintColorB, eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    material->SetFloat(kTintAmountA, 0.0f);
    material->SetFloat(kTintAmountB, 0.0f);
    if (flashMark == 0)
        return;
    // Scales byte channels to the 0 to 1 range: 255, 51, 0 becomes 1.0, 0.2, 0.0. Alpha stays 0.
    const auto colour = [](const std::array<std::int32_t, 3>& rgb) {
        return eng::Color(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 0.0f);
    };
    // The loop does not stop at a match, so if several entries list the mark, the last one sets
    // the colours.
    for (const BattleLoopSeams::FlashColour& entry : BattleLoopSeams::FlashColours()) {
        if (std::find(entry.marks.begin(), entry.marks.end(), flashMark) == entry.marks.end())
            continue;
        material->SetColor(kTintColorA, colour(entry.first));
        material->SetColor(kTintColorB, colour(entry.second));
        material->SetFloat(kTintAmountA, 1.5f);
        material->SetFloat(kTintAmountB, 2.0f);
    }
}

// The offset moves this object and the anchor moves the renderer's own transform, both in local
// space. The rotation is only stored in placedRotation and is not applied here.
void UnitReactionPlayer::Place(const ReactionPlacement& placement) {
    transform()->set_localPosition(eng::Vector3(placement.offset.x, placement.offset.y, -1.0f));
    placedRotation = placement.rotation;
    if (spriteRenderer)
        spriteRenderer->transform()->set_localPosition(
            eng::Vector3(placement.anchor.x, placement.anchor.y, 0.0f));
}

// Each table is checked separately. One set still loading makes every set in its table be polled,
// while an empty table counts as loaded and costs nothing.
void UnitReactionPlayer::Update() {
    for (std::vector<ReactionSpriteSet>* sets : {&noEffectSets, &firstSets, &secondSets}) {
        const bool loaded = std::all_of(sets->begin(), sets->end(),
                                        [](const ReactionSpriteSet& set) { return set.IsLoaded(); });
        if (!loaded)
            for (ReactionSpriteSet& set : *sets)
                set.Poll();
    }
}

}  // namespace game
