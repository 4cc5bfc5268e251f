#include "game/battle/effects/EffectPlayerKinds.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "game/battle/effects/DissolvePlayer.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/effects/FadeColorPlayer.h"
#include "game/battle/effects/FlashOverlayPlayer.h"
#include "game/battle/effects/GradientTintPlayer.h"
#include "game/battle/effects/HighlightPlayer.h"
#include "game/battle/effects/KeywordTintPlayer.h"
#include "game/battle/effects/MosaicPlayer.h"
#include "game/battle/effects/OverlayTexturePlayer.h"
#include "game/battle/effects/ScaledFloatPlayer.h"
#include "game/battle/effects/SpriteVectorPlayer.h"
#include "game/battle/effects/SpriteVectorSetPlayer.h"
#include "game/battle/effects/TextureScrollPlayer.h"

namespace game {
namespace {

struct KindEntry {
    std::string_view name;
    std::int32_t kind;
    std::unique_ptr<EffectPlayer> (*make)(std::int32_t kind);
};

template <typename Player>
std::unique_ptr<EffectPlayer> MakePlayer(std::int32_t kind) {
    return std::make_unique<Player>(kind);
}

constexpr std::array kKindTable{
    KindEntry{"dissolve", EffectPlayerKinds::kDissolve, &MakePlayer<DissolvePlayer>},
    KindEntry{"flash-overlay", EffectPlayerKinds::kFlashOverlay, &MakePlayer<FlashOverlayPlayer>},
    KindEntry{"mosaic", EffectPlayerKinds::kMosaic, &MakePlayer<MosaicPlayer>},
    KindEntry{"fade-color", EffectPlayerKinds::kFadeColor, &MakePlayer<FadeColorPlayer>},
    KindEntry{"keyword-tint", EffectPlayerKinds::kKeywordTint, &MakePlayer<KeywordTintPlayer>},
    KindEntry{"overlay-texture", EffectPlayerKinds::kOverlayTexture, &MakePlayer<OverlayTexturePlayer>},
    KindEntry{"gradient-tint", EffectPlayerKinds::kGradientTint, &MakePlayer<GradientTintPlayer>},
    KindEntry{"scaled-float", EffectPlayerKinds::kScaledFloat, &MakePlayer<ScaledFloatPlayer>},
    KindEntry{"texture-scroll", EffectPlayerKinds::kTextureScroll, &MakePlayer<TextureScrollPlayer>},
    KindEntry{"sprite-vector", EffectPlayerKinds::kSpriteVector, &MakePlayer<SpriteVectorPlayer>},
    KindEntry{"highlight", EffectPlayerKinds::kHighlight, &MakePlayer<HighlightPlayer>},
    KindEntry{"sprite-vector-set", EffectPlayerKinds::kSpriteVectorSet, &MakePlayer<SpriteVectorSetPlayer>},
};

}  // namespace

std::optional<std::int32_t> EffectPlayerKinds::Find(std::string_view name) {
    for (const KindEntry& entry : kKindTable)
        if (entry.name == name)
            return entry.kind;
    return std::nullopt;
}

void EffectPlayerKinds::RegisterPlayers() {
    for (const KindEntry& entry : kKindTable)
        EffectTrack::RegisterPlayer(entry.kind,
                                    [make = entry.make, kind = entry.kind] { return make(kind); });
}

}  // namespace game
