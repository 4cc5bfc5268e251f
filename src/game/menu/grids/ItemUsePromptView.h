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
class KeyGuideBar;
class MemberNameRow;
class RecyclingListView;
class VerticalListScroller;

// The visual parts of the item-use prompt. The item picture, the second picture and the member detail image
// are required (the show step works on their objects); any other part may be missing and is then skipped.
class ItemUsePromptView : public eng::MonoBehaviour {
public:
    // Prefab settings, the list side.
    eng::Ref<eng::Image> backdropImage;
    eng::Ref<eng::GameObject> listPanel;
    eng::Ref<eng::GameObject> memberPanel;
    eng::Ref<RecyclingListView> itemList;
    // Beside the item list's scroll rect: whether the list scrolls at all, and the scrollbar's fade.
    eng::Ref<VerticalListScroller> itemScroller;
    eng::Ref<eng::GameObject> itemCursorParent;
    eng::Ref<eng::Text> headerA;
    eng::Ref<eng::Text> headerB;
    eng::Ref<eng::Text> descriptionLabel;
    eng::Ref<eng::Text> emptyLabel;
    eng::Ref<eng::GameObject> upArrow;
    eng::Ref<eng::GameObject> downArrow;
    eng::Ref<KeyGuideBar> itemGuide;
    eng::Ref<eng::GameObject> guideHome;
    // The member side: the chosen item's status and name, its pictures, the member under the cursor.
    eng::Ref<IconLabelView> itemStatus;
    eng::Ref<IconLabelView> itemName;
    eng::Ref<eng::Image> itemPicture;
    eng::Ref<eng::Image> itemSecondPicture;
    eng::Ref<eng::Text> itemPictureName;
    eng::Ref<eng::Image> memberDetailImage;
    eng::Ref<eng::Text> memberDetailName;
    std::vector<eng::Ref<eng::Image>> languageImages;
    std::vector<eng::Ref<MemberNameRow>> memberRows;
    eng::Ref<eng::GameObject> memberCursorParent;
    eng::Ref<eng::Text> memberTitle;
    eng::Ref<KeyGuideBar> memberGuide;

    // Reset, then Show, then the two icon labels cleared.
    void Init();
    // The header, description, empty-list, picture name, member detail name and member title labels hidden,
    // in the normal text colour and empty; the three pictures and every language image hidden.
    void Reset();
    // Those labels and the three pictures' objects shown again.
    void Show();
    // The backdrop image's parent: shown with the member side.
    eng::GameObject* GetHomeObject() const;

    std::string TypeName() const override { return "ItemUsePromptView"; }

private:
    std::vector<eng::Text*> Labels() const;
};

}  // namespace game
