#include "game/system/platform/CameraCapture.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"
#include "game/system/platform/PluginShim.h"
#include "support/EngineTest.h"

namespace {

using eng::WebCamDevice;
using eng::WebCamPicture;
using eng::WebCamTexture;
using game::CameraCapture;

class Host final : public eng::MonoBehaviour {};

class CameraCaptureTest : public EngineTest {
protected:
    std::unique_ptr<CameraCapture> Make() {
        return std::make_unique<CameraCapture>(
            [this](WebCamTexture* texture) { textures.push_back(texture); },
            [this](bool result) { results.push_back(result); }, [this] { ++denied; },
            [this](eng::Vector2 size) { firstFrames.push_back(size); });
    }
    Host* host_ = eng::GameObject::Create("Host")->AddComponent<Host>();
    std::vector<WebCamTexture*> textures;
    std::vector<bool> results;
    int denied = 0;
    std::vector<eng::Vector2> firstFrames;
};

TEST_F(CameraCaptureTest, WithoutADeviceItStaysNotStartedButThePermissionIsGranted) {
    const auto capture = Make();
    EXPECT_TRUE(capture->Request(host_)) << "the answer is the permission, not a picture";
    EXPECT_FALSE(capture->started());
    EXPECT_FALSE(capture->IsReady());
    EXPECT_TRUE(textures.empty());
    EXPECT_EQ(results, std::vector<bool>{true});

    // Permission withheld: asked for when it can be, else denied.
    game::PluginShim::SetForTests(false, true);
    EXPECT_FALSE(capture->Request(host_));
    game::PluginShim::SetForTests(false, false);
    EXPECT_FALSE(capture->Request(host_));
    EXPECT_EQ(denied, 1);
    EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
}

TEST_F(CameraCaptureTest, NextDeviceWrapsOverTheListAndNeedsMoreThanOne) {
    WebCamTexture::SetDevices({{"only"}});
    const auto single = Make();
    single->Request(host_);
    single->NextDevice();
    EXPECT_EQ(single->deviceIndex(), 0);
    EXPECT_EQ(textures.size(), 1u);

    WebCamTexture::SetDevices({{"a"}, {"b"}, {"c"}});
    const auto capture = Make();
    capture->Request(host_);
    std::vector<int> visited;
    for (int i = 0; i < 3; ++i) {
        capture->NextDevice();
        visited.push_back(capture->deviceIndex());
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(capture->texture()->deviceName(), "a");
    EXPECT_TRUE(capture->texture()->isPlaying());
    EXPECT_EQ(textures.size(), 5u);
}

TEST_F(CameraCaptureTest, TheFirstFrameIsToldOncePerPlayOnceAPictureComes) {
    WebCamTexture::SetDevices({{"cam"}}, {WebCamPicture{16, 16, 0, false}});
    const auto capture = Make();
    capture->Request(host_);
    eng::GameObject* display = eng::GameObject::CreateUI("Display");
    for (int i = 0; i < 3; ++i)
        capture->Update({}, display->transform(), nullptr);
    EXPECT_TRUE(firstFrames.empty()) << "16 x 16 is no picture yet";
    EXPECT_FALSE(capture->IsReady());

    capture->texture()->SetPicture({17, 16, 90, false});
    auto* fitter = display->AddComponent<eng::AspectRatioFitter>();
    capture->Update({}, display->transform(), fitter);
    capture->Update({}, display->transform(), fitter);
    EXPECT_EQ(firstFrames, (std::vector<eng::Vector2>{{17, 16}}));
    EXPECT_FLOAT_EQ(fitter->aspectRatio, 17.0f / 16.0f);
    const eng::Quaternion turned = eng::Quaternion::Euler(0, 0, -90);
    EXPECT_NEAR(display->transform()->localRotation().z, turned.z, 1e-6f) << "turned back by the video angle";
    EXPECT_NEAR(display->transform()->localRotation().w, turned.w, 1e-6f);

    // From now on the device delivers that picture whenever it plays.
    WebCamTexture::SetDevices({{"cam"}}, {WebCamPicture{17, 16, 90, false}});
    capture->Stop();
    capture->Play();
    capture->Update({}, display->transform(), fitter);
    EXPECT_EQ(firstFrames.size(), 2u);
}

TEST_F(CameraCaptureTest, MirroringFollowsTheDeviceAndTheTargetFlag) {
    const struct {
        bool front;
        bool vmirror;
        bool throughRect;
        eng::Vector3 scale;
        float uvHeight;
    } cases[] = {
        {true, true, false, {-1, -1, 1}, 1}, {true, false, false, {-1, 1, 1}, 1},
        {false, true, false, {1, -1, 1}, 1}, {false, false, false, {1, 1, 1}, 1},
        {true, true, true, {-1, 1, 1}, -1},  {false, false, true, {1, 1, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.front << c.vmirror << c.throughRect);
        WebCamTexture::SetDevices({WebCamDevice{"cam", c.front}}, {WebCamPicture{640, 480, 0, c.vmirror}});
        const auto capture = Make();
        capture->Request(host_);
        eng::GameObject* display = eng::GameObject::CreateUI("Display");
        auto* image = display->AddComponent<eng::RawImage>();
        capture->Update({image, c.throughRect}, display->transform(), nullptr);
        EXPECT_EQ(display->transform()->localScale(), c.scale);
        EXPECT_EQ(image->uvRect.height, c.uvHeight);
    }
}

TEST_F(CameraCaptureTest, ReleaseStartsOverAndALostPermissionReleases) {
    WebCamTexture::SetDevices({{"cam"}});
    const auto capture = Make();
    capture->Request(host_);
    capture->CheckPermission();
    EXPECT_TRUE(capture->started());
    game::PluginShim::SetForTests(false, true);
    capture->CheckPermission();
    EXPECT_FALSE(capture->started());
    EXPECT_EQ(capture->texture(), nullptr);
    EXPECT_EQ(results.back(), false);
    game::PluginShim::SetForTests(true, true);
    capture->Request(host_);
    EXPECT_TRUE(capture->started());
    EXPECT_EQ(textures.size(), 2u);
    capture->Dispose();
    EXPECT_EQ(capture->texture(), nullptr);
}

}  // namespace
