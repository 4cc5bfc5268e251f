#pragma once

#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class ChoiceOption;
class NameMapTable;

// The builders of the interface prefabs the asset-name table names: for every prefab name the registry gives
// an address, a builder unless one is registered already or a data file is stored there (the message
// window's views are read from their files). The two cursors get the menu cursor, the title menu group its
// menu, the two entry rows of the list group their rows, every other prefab a plain panel. Called before the
// start-up set loads; a second call adds nothing.
class SamplePrefabs {
public:
    SamplePrefabs() = delete;
    static void RegisterNamed(const NameMapTable& names);
    // Where the pointer reaches the two-button popup's answers on the 1920 x 1080 screen: the first left of
    // the second, in one row clear of the item use screen's lists and button row.
    static constexpr float kPopupButtonY = 400.0f;
    static constexpr float kPopupFirstX = 760.0f;
    static constexpr float kPopupSecondX = 1160.0f;
    static constexpr float kPopupButtonWidth = 200.0f;
    static constexpr float kPopupButtonHeight = 60.0f;

    // The builders of the prefab factory's parts the registry lists (its group of parts), unless one is
    // registered already or a data file is stored there: the two-button popup and the choice popup so far.
    static void RegisterParts();
    // The builders of the field's prefabs the map builder takes (its prefab, effect and map groups), unless
    // one is registered already or a data file is stored there: the map root, plain actors for the actor
    // roles, an actor view, and a map object for the marker and each map object type (type 5's with a
    // sprite renderer, so that the common characters can share its material).
    static void RegisterField();
    // The sample's battle entry effects of their own kinds (the field effect group's names).
    static constexpr const char* kVeilEntryName = "entry_veil";
    static constexpr const char* kChimeEntryName = "entry_chime";
    static constexpr const char* kSparksEntryName = "entry_sparks";
    static constexpr const char* kMirrorEntryName = "entry_mirror";
    static constexpr const char* kShadowEntryName = "entry_shadow";
    // The builder of the entry effect of the name: the short entry's once effect, the veil's animator effect,
    // the chime's signal effect, the sparks' particle effect, the mirror's actor copy effect, the shadow's
    // linked actor effect, and a plain sprite effect for any other name.
    static eng::PrefabCatalog::Builder EntryEffectBuilderOf(const std::string& name);
    // The builders of the battle's prefabs the object spawner loads (every group whose name starts with
    // "battle_"), unless one is registered already or a data file is stored there: the party and enemy unit
    // views with their body renderer, the marker, and a plain object for the stages, the cursor and the
    // enemies' own objects.
    static void RegisterBattle();
    // The two-button popup under the root: its message with an icon, caption, sub-caption and the two
    // answer buttons, placed where the pointer reaches them.
    static void BuildButtonPopup(eng::GameObject* root);
    // Two options side by side under the root, each with its label, click button and cursor anchor, added to
    // the list (the choice popups' and the save slot popups' options).
    static void AddChoiceOptions(eng::GameObject* root, std::vector<eng::Ref<ChoiceOption>>& options);
};

}  // namespace game
