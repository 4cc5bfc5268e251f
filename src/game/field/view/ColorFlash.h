#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace eng {
class Material;
}

namespace game {

class FieldActor;

// A timed colour flash on a set of materials: its angle (degrees) runs on a half sine wave up to 180 at its
// speed, and every update colours the materials from the base colour (white) toward the flash colour of its
// kind by f = |sin(angle)|, with the blend 1 - f.
class ColorFlash {
public:
    static constexpr const char* kFlashColorProperty = "_FlashColor";
    static constexpr const char* kFlashBlendProperty = "_FlashBlend";
    // The speed SetFast gives, in degrees a second.
    static constexpr float kFastSpeed = 1000.0f;

    // 0 white, 1 yellow, 2 green, 3 purple; KeyNotFoundException naming any other kind.
    explicit ColorFlash(std::int32_t kind);

    // Back to the base colour at angle 90 (the full flash colour on the next update).
    void Restart();
    void SetFast() { speed_ = kFastSpeed; }
    bool IsDone() const { return angle_ >= 180.0f; }
    // The base colour with blend 1 on every material.
    void ApplyBase(const std::vector<eng::Ref<eng::Material>>& materials);
    // Advances the angle by the frame's time and colours the materials.
    void Update(const std::vector<eng::Ref<eng::Material>>& materials);

    const eng::Color& GetBaseColor() const { return baseColor_; }
    const eng::Color& GetFlashColor() const { return flashColor_; }
    const eng::Color& GetCurrentColor() const { return currentColor_; }
    float GetAngle() const { return angle_; }
    float GetSpeed() const { return speed_; }

private:
    void Paint(const std::vector<eng::Ref<eng::Material>>& materials, float blend) const;

    eng::Color baseColor_;
    eng::Color flashColor_;
    eng::Color currentColor_;
    float angle_ = 0.0f;
    float speed_ = 0.0f;
};

// Drives one flash at a time on the materials its owner gives: started fast from angle 90, updated once a
// frame until the flash is done. Stop paints the base colour back; Release lets go of everything and writes
// nothing. The step controller owns one and hands it to its step handlers, which start their own flash on
// the player's materials.
class ColorFlashPlayer {
public:
    void SetMaterials(std::vector<eng::Ref<eng::Material>> materials) { materials_ = std::move(materials); }
    void Start(std::shared_ptr<ColorFlash> flash);
    // One frame of the running flash; the run ends once the flash is done.
    void Update();
    void Stop();
    bool IsIdle() const { return flash_ == nullptr || flash_->IsDone(); }
    void Release();

    const std::vector<eng::Ref<eng::Material>>& GetMaterials() const { return materials_; }
    const std::shared_ptr<ColorFlash>& GetFlash() const { return flash_; }

    // The materials of the actor's renderers (its own and its children's), each made the renderer's own.
    static std::vector<eng::Ref<eng::Material>> MaterialsOf(const FieldActor& actor);

private:
    std::vector<eng::Ref<eng::Material>> materials_;
    std::shared_ptr<ColorFlash> flash_;
};

}  // namespace game
