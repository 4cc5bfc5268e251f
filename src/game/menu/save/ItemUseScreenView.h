#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class IconLabelView;
class LabeledButton;
class PartyTargetRow;
class RecyclingListView;

// The parts of the pointer item use screen: the banner (build variant 6), the backdrop, the list side (two
// hints, the item list and its cursor parent, the empty text, the item text, the decide, back and detail
// buttons) and the target side (the descriptions, the language pictures, the item's two pictures and name,
// the chosen member's face and name, the hint, the party rows, their cursor parent and the confirm button).
// Every part may be missing. Main thread only.
class ItemUseScreenView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Image> banner;
    eng::Ref<eng::GameObject> backdrop;
    eng::Ref<eng::GameObject> listGroup;
    eng::Ref<eng::GameObject> targetGroup;
    eng::Ref<eng::Text> hintA;
    eng::Ref<eng::Text> hintB;
    eng::Ref<RecyclingListView> itemList;
    eng::Ref<eng::GameObject> itemCursorParent;
    eng::Ref<eng::Text> emptyText;
    eng::Ref<eng::Text> itemText;
    eng::Ref<LabeledButton> decideButton;
    eng::Ref<LabeledButton> cancelButton;
    eng::Ref<LabeledButton> detailToggle;
    // The detail toggle's arrow, turned half round while the description shows.
    eng::Ref<eng::GameObject> toggleArrow;
    eng::Ref<IconLabelView> descriptionWindow;
    eng::Ref<IconLabelView> subDescriptionWindow;
    std::vector<eng::Ref<eng::Image>> variantPictures;
    eng::Ref<eng::Image> previewA;
    eng::Ref<eng::Image> previewB;
    eng::Ref<eng::Text> previewName;
    eng::Ref<eng::Image> targetFace;
    eng::Ref<eng::Text> targetName;
    eng::Ref<eng::Text> targetHint;
    eng::Ref<eng::GameObject> targetCursorParent;
    std::vector<eng::Ref<PartyTargetRow>> targetRows;
    eng::Ref<LabeledButton> confirmButton;

    // HideAll, then ShowAll.
    void Reset();
    // The pictures hidden; the texts hidden, emptied and in the normal colour.
    void HideAll();
    // The pictures and texts activated again, both text windows cleared.
    void ShowAll();
    // The parent of the banner (null without a banner).
    eng::GameObject* GetBannerGroup() const;

    std::string TypeName() const override { return "ItemUseScreenView"; }
};

}  // namespace game
