#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/save/CloudScreenParts.h"
#include "game/menu/save/SlotEntryPanel.h"

namespace eng {
class Component;
class Text;
}  // namespace eng

namespace game {
class ButtonPopup;
}

namespace game::save {

// The parts of the cloud sync screen. Missing parts are skipped. Main thread only.
class CloudSyncScreenView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> titleA;
    eng::Ref<eng::Text> titleB;
    CloudButtonPart backButton;
    eng::Ref<eng::Component> extra;

    // Hides and shows the two titles again, so their show animations restart.
    void Replay();
    void ShowTitles();

    std::string TypeName() const override { return "CloudSyncScreenView"; }
};

// The top screen of the cloud-save mode: the upload and the download entry panel side by side, the wait
// popup while the remote copy is read (its button leaves), the failure popup when it cannot be, and the
// back button; it leaves through the caller's onClosed and ignores back while a popup or a compare screen
// is up. Main thread only.
class CloudSyncScreen : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // Prefab settings.
    eng::Ref<CloudSyncScreenView> view;
    eng::Ref<UploadEntryPanel> uploadPanel;
    eng::Ref<DownloadEntryPanel> downloadPanel;

    // Sets the screen up for the compare screens to be made under HOST and leaves it hidden: the caller
    // shows it when it is ready.
    void Open(Action onClosed, eng::GameObject* host);
    void SetUpBackButton();
    void SetTitles();
    void SetRecords(const SlotEntryPanel::RecordMap& records);
    void ShowWaitPopup();
    // Relabels the wait popup as the failure notice; nothing without it.
    void ShowFailurePopup();
    void ClosePopup();
    void RefreshScrollMarks();
    void HideView();
    void ShowView();
    void OnBack();
    void CloseAndReturn();

    ButtonPopup* popup() const { return popup_.get(); }

    std::string TypeName() const override { return "CloudSyncScreen"; }

private:
    void BindPopupButton(std::int32_t caption, std::int32_t label);

    Action onClosed_;
    eng::Ref<ButtonPopup> popup_;
};

}  // namespace game::save
