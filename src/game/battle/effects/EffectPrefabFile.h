#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class AssetStore;
class GameObject;
class Sprite;
}  // namespace eng

namespace game {

// A battle effect described in a data file, so that effects are content: its object tree, the placement
// settings of each object (EffectObjectInfo) and the tracks on them. The asset store builds the effect as a
// prefab from the description (an EffectRoot on the root, the objects below it, each track an EffectTrack).
//
// The file is text, one statement a line; blank lines and lines starting with '#' are skipped. Words after
// the first are `key=value` settings or bare flags:
//   effect [reverse] [replace-anchor]                   the root (at most once; optional)
//   object NAME [parent=NAME] [position=x,y,z] [scale=x,y,z] [side=N] [layout=N] [anchor=N] [start=T]
//          [hit=T] [without-facing]                     an object under the root or an earlier object; any
//                                                       of the placement settings gives it an
//                                                       EffectObjectInfo
//          [weapon-sprites=ADDRESS,...] [holder]        the effect parts an action task fills: the weapon
//                                                       sprites (engine sprite files, by index) of an
//                                                       EffectWeaponSprite drawn by a sprite renderer of the
//                                                       object, and an EffectPrefabHolder
//   track OBJECT kind=N [start=T] [duration=T] [target=N] [object=NAME] [command=WORD] [curve=t:v,...]
//          [loop] [skippable] [keep] [manual] [at-once] [mirror-target] [command-option] [keeps-facing]
//          [holds-object]                               a track (kind 0 to 48, target kind 0 to 3) on an
//                                                       object; a curve key is t:v (straight segments) or
//                                                       t:v:in:out. The kind may be its name in the player
//                                                       kinds' table (EffectPlayerKinds: flash-overlay,
//                                                       fade-color, ...). The material players' values:
//          [flash-color=r,g,b,a] [flash-shade=r,g,b,a] [flash-switch=F] [flash-level=F]
//          [highlight-color=r,g,b,a] [tint-color=r,g,b,a] [gradient=t:r:g:b:a,...] [fade-actor=F]
//          [mosaic-cell=N] [float-scale=F] [sprite-vector=x,y,z,w] [dissolve-curve=t:v,...]
//          [fade-reverse] [gradient-half]
//                                                       and the offset, shake, rotation and shape players':
//          [split-factor=F] [split-ratio=F] [param-int=N] [param-float=F] [offset=x,y] [offset-end=x,y]
//          [offset-curve-x=t:v,...] [offset-curve-y=t:v,...] [offset-mode=0|1] [offset-object=NAME]
//          [depth-offset=F] [rotation=x,y,z] [offset-relative] [offset-local]
//                                                       and the after-image, edge-fade and switch players':
//          [image-cap=N] [image-spacing=F] [image-time-limit=F] [image-fade=F] [image-lifetime=F]
//          [image-alpha=F] [pair-a=N] [pair-b=N] [edge-duration=F] [edge-margins=a,b,c,d] [stepped-peak=F]
//          [stepped-value=N] [switch-delay=F] [switch-on-time=F] [stepped-fade]
//                                                       and the sound player's:
//          [se-id=N]
//                                                       and the path movers' (modes 0 to 5, anchors 0 to
//                                                       11; a scale given is set at begin):
//          [arc-curve-x=t:v,...] [arc-curve-y=t:v,...] [arc-start-mode=N] [arc-end-mode=N] [arc-start=x,y]
//          [arc-end=x,y] [arc-start-offset=x,y] [arc-end-offset=x,y] [arc-anchor=N] [arc-scale=x,y,z]
//          [arc-height=F] [arc-no-fall] [arc-mirror-flip] [arc-hop-in-place]
//          [point-curve-x=t:v,...] [point-curve-y=t:v,...] [point-start-mode=N] [point-end-mode=N]
//          [point-start=x,y] [point-end=x,y] [point-start-offset=x,y] [point-end-offset=x,y]
//          [point-anchor=N] [point-scale=x,y,z]
//                                                       and the object mover's, the multi-unit paths' (entry
//                                                       N: modes, start, end, offsets, duration, delay), the
//                                                       orbit's and the jump's (NAME an object of the
//                                                       effect):
//          [move-curve-x=t:v,...] [move-curve-y=t:v,...] [move-object=NAME] [move-start-anchor=N]
//          [move-end-anchor=N] [move-start-mode=0|1] [move-end-mode=0|1] [move-start=x,y] [move-end=x,y]
//          [move-start-offset=x,y] [move-end-offset=x,y] [move-face-end]
//          [path-count=0..8] [path-follow=NAME] [path-anchors=a,b,...]
//          [path-entry-N=startMode,endMode,sx,sy,ex,ey,sox,soy,eox,eoy,duration,delay] (N below path-count)
//          [orbit-curve-x=t:v,...] [orbit-curve-y=t:v,...] [orbit-duration=F] [orbit-speed=F]
//          [orbit-anchor=N] [jump-curve-ax=t:v,...] [jump-curve-ay=t:v,...] [jump-curve-bx=t:v,...]
//          [jump-curve-by=t:v,...] [jump-duration-a=F] [jump-duration-b=F] [jump-wait=F]
//                                                       and the object, motion and signal players':
//          [create-object=NAME] [create-offset=x,y,z] [create-rotation=x,y,z] [create-scale=x,y,z]
//          [follow-mode=0..2] [follow-prefab=NAME] [follow-existing=NAME] [follow-anchor=N]
//          [follow-frame-time=F] [follow-offset=x,y,z] [follow-rotation=x,y,z] [follow-scale=x,y,z]
//          [follow-flag] [motion=0..64] [end-motion=0..64] [sprite-index=N] [actor-sprite-index=N]
//          [behaviour-value=0..255] [behaviour-flag]
//                                                       (the sprites of the multi-sprite and follow players
//                                                       and the follow variants are set by code)
// Anything else (an unknown word or setting, a number that does not read, a name used twice or unknown,
// a kind or target kind out of range, a track without kind) is a FormatException naming the file and line.
class EffectPrefabFile {
public:
    // The file of an effect prefab at an address: the address with this extension.
    static constexpr const char* kExtension = ".effect.txt";

    struct Object {
        std::size_t line = 0;
        std::string name;
        std::string parent;
        eng::Vector3 position = eng::Vector3::zero();
        eng::Vector3 scale = eng::Vector3::one();
        bool hasInfo = false;
        std::int32_t side = 0;
        std::int32_t layout = 0;
        std::int32_t anchor = 5;
        float start = 0.0f;
        float hit = 0.0f;
        bool withoutFacing = false;
        // The addresses of the weapon sprites, in index order; none for an object without the weapon part.
        std::vector<std::string> weaponSprites;
        bool holder = false;
    };
    struct Track {
        std::size_t line = 0;
        std::string object;
        std::int32_t kind = 0;
        // The settings as read; targetObject is set when the prefab is built, from targetName.
        EffectTrackSettings settings;
        std::string targetName;
        // The object offsetObject names, set when the prefab is built.
        std::string offsetName;
        // The objects the object players' settings name (move-object, path-follow, create-object,
        // follow-prefab, follow-existing), by setting; set when the prefab is built.
        std::map<std::string, std::string> objectNames;
    };
    struct Description {
        std::string file;
        bool reverse = false;
        bool replaceAnchor = false;
        std::vector<Object> objects;
        std::vector<Track> tracks;
    };

    // Reads a description; `file` names the text in errors.
    static Description Parse(std::string_view text, const std::string& file);
    // The sprite of an address; null when there is none.
    using SpriteSource = std::function<eng::Sprite*(const std::string& address)>;
    // Builds the effect on the root: its EffectRoot, the objects in file order with their parts and their
    // tracks. The weapon sprites come from the source (null entries without one).
    static void Build(const Description& description, eng::GameObject* root,
                      const SpriteSource& sprites = {});
    // Reads the effect file of the prefab address (address + kExtension) from the store and registers the
    // prefab's builder under the address, whose builds load the weapon sprites from the current engine's
    // store. A missing file, or a weapon sprite the store lacks, is a FileNotFoundException, a file that does
    // not read the FormatException of Parse; nothing is registered then.
    static void Register(const eng::AssetStore& store, const std::string& address);
};

}  // namespace game
