/*
 * Supplies code-built views for the overlay hosts. Register sets up the component copiers, then
 * resolves each host's group and key to an address and puts a builder in the prefab catalogue
 * there. The builders run later, each receiving a root object on which it adds components and
 * child objects and links them together. The copiers do not depend on the registry's store, but
 * the address lookups do, so the store check stands between them.
 */
#include "game/app/SampleOverlayPrefabs.h"

#include <string>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/app/SampleItemUsePrefab.h"
#include "game/app/SampleTimeLimitPrefabs.h"
#include "game/app/UiChild.h"
#include "game/menu/grids/MenuFramePrefabCopies.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/MemberNameRow.h"
#include "game/menu/lists/MemberRenameScreen.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/messages/BannerOverlayHost.h"
#include "game/ui/managers/CountdownOverlayHost.h"
#include "game/ui/managers/FadeTextBanner.h"
#include "game/ui/managers/NoticeBannerPanel.h"
#include "game/ui/managers/PanelOverlayHost.h"
#include "game/ui/managers/PanelPrefabCopies.h"
#include "game/ui/managers/TextSequenceOverlay.h"
#include "game/ui/managers/TimeLimitPrefabCopies.h"
#include "game/ui/panels/SequenceLinesPanel.h"
#include "game/ui/panels/TimedNoticeLines.h"
#include "game/ui/panels/TimedNoticeLinesView.h"

namespace game {

namespace {

// The rename screen's rows: the sample's formation holds four members at most.
constexpr int kRenameRows = 4;
// The text sequence panel's lines, stacked downwards from the panel's top.
constexpr int kSequenceLines = 4;
// The pitch is also used as each line's height, so neighbouring lines touch without overlapping.
constexpr float kSequenceLinePitch = 56.0f;
constexpr float kSequenceLineWidth = 1280.0f;

// Resolves in two steps: the name table turns the group and key into a name, and the registry
// turns that name into an address. A miss at either step leaves the catalogue unchanged and does
// not stop the remaining views from being registered.
void RegisterOverlayView(const char* group, const char* key, eng::PrefabCatalog::Builder builder) {
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(group, key);
    if (name.empty())
        return;
    std::string address;
    try {
        address = ObjectRegistry::Instance().GetAddress(group, name);
    } catch (const FileNotFoundException&) {
        return;  // the host's load reports it
    }
    const eng::AssetStore& store = eng::Engine::Current().assets();
    // A stored asset takes precedence over the built view. Both spellings are tried: for an
    // address "ui/a", either "ui/a" or "ui/a.json" in the store keeps the builder out.
    if (!address.empty() && !eng::PrefabCatalog::Contains(address) && !store.Exists(address) &&
        !store.Exists(address + ".json"))
        eng::PrefabCatalog::Register(address, std::move(builder));
}

}  // namespace

void SampleOverlayPrefabs::Register() {
    RegisterTimeLimitPrefabCopiers();
    RegisterPanelPrefabCopiers();
    RegisterMenuFramePrefabCopiers();
    SequenceLinesPanel::RegisterCopiers();
    if (!ObjectRegistry::Instance().HasStore())
        return;
    RegisterOverlayView(CountdownOverlayHost::kPrefabGroup, CountdownOverlayHost::kPrefabKey,
                        SampleTimeLimitPrefabs::BuildDisplay);
    RegisterOverlayView(BannerOverlayHost::kPrefabGroup, BannerOverlayHost::kPrefabKey, BuildBanner);
    RegisterOverlayView(TextSequenceOverlay::kPrefabGroup, TextSequenceOverlay::kPrefabKey,
                        BuildSequencePanel);
    RegisterOverlayView(PanelOverlayHost::kPrefabGroup, PanelOverlayHost::kPrefabKey, BuildMemberRename);
}

void SampleOverlayPrefabs::BuildBanner(eng::GameObject* root) {
    // The banner is built on the same root first, because the panel added next needs a pointer to
    // it.
    FadeTextBanner* shown = FadeTextBanner::Build(root);
    root->AddComponent<NoticeBannerPanel>()->banner = shown;
}

void SampleOverlayPrefabs::BuildSequencePanel(eng::GameObject* root) {
    auto* view = root->AddComponent<TimedNoticeLinesView>();
    auto* shown = root->AddComponent<TimedNoticeLines>();
    shown->view = view;
    // The three components share the root and form a chain: the panel refers to the timed lines,
    // and these refer to the view that holds the labels and canvas groups filled in below.
    root->AddComponent<SequenceLinesPanel>()->lines = shown;
    for (int i = 0; i < kSequenceLines; ++i) {
        eng::GameObject* line = UiChild(root, "Line");
        // The offset is negative because lines go downwards: for i = 0 to 3, y is 0, -56, -112 and
        // -168.
        PlaceUiObject(line, 0.0f, -kSequenceLinePitch * static_cast<float>(i), kSequenceLineWidth,
                      kSequenceLinePitch);
        // The lines show over every scene: a pointer goes through them to what lies below.
        auto* label = line->AddComponent<eng::Text>();
        label->set_raycastTarget(false);
        auto* group = line->AddComponent<eng::CanvasGroup>();
        group->set_blocksRaycasts(false);
        // Label and canvas group are appended in the same pass, so the same index in both lists
        // means the same line. Keep the two appends together when changing this loop.
        view->labels.emplace_back(label);
        view->canvasGroups.emplace_back(group);
    }
}

void SampleOverlayPrefabs::BuildMemberRename(eng::GameObject* root) {
    auto* screen = root->AddComponent<MemberRenameScreen>();
    screen->titleText = UiChild(root, "Title")->AddComponent<eng::Text>();
    screen->hintText = UiChild(root, "Hint")->AddComponent<eng::Text>();
    screen->guideAnchor = UiChild(root, "GuideAnchor");
    // The guide bar is created under the anchor rather than the root, so the anchor has to be made
    // first.
    screen->guideBar = UiChild(screen->guideAnchor.get(), "Guide")->AddComponent<KeyGuideBar>();
    eng::GameObject* rows = UiChild(root, "Rows");
    for (int i = 0; i < kRenameRows; ++i)
        screen->rows.emplace_back(BuildMemberNameRow(rows));
}

}  // namespace game
