#pragma once

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"

#include <optional>

namespace engine {

/// Each particle draws its own value between the two.
struct Spread {
    Spread(float value = 0) : min(value), max(value) {}
    Spread(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// Lengths are in the emitter's units and times in seconds, so that it works at any scale and inside a canvas.
struct ParticleSettings {
    /// With neither a sprite nor a mesh, a particle is a soft dot.
    SpritePtr sprite;
    MeshPtr mesh;
    Facing facing = Facing::Camera;
    /// Adds light instead of covering what is behind.
    bool additive = false;

    bool playOnEnable = true;
    bool loop = false;
    /// Of one round of emitting.
    float duration = 1;
    /// Particles at the start of each round.
    int burst = 0;
    float ratePerSecond = 0;
    /// For each world unit that the emitter travels.
    float ratePerDistance = 0;
    int maxParticles = 200;
    /// In `World` they stay behind when the emitter moves.
    Space space = Space::Self;

    /// The half axes of the ellipsoid in which they are born.
    Vec3 area = ZERO;
    Vec3 direction = UP;
    /// Degrees by which they may stray from `direction`; 180 is every way.
    float cone = 180;
    Spread speed = 1;
    /// Downward acceleration.
    float gravity = 0;
    /// The rate at which they lose speed, per second.
    float drag = 0;
    Spread lifetime = 1;
    /// A sprite's width, or a mesh's scale.
    Spread size = 1;
    /// What the size has been multiplied by at the end of life.
    float endScale = 1;
    /// Degrees.
    Spread angle = 0;
    /// Degrees a second.
    Spread spin = 0;
    /// Each particle takes one of these; white when there is none.
    std::vector<Color> colors;
    /// The shares of its life over which a particle fades in and out. A mesh grows and shrinks instead.
    float fadeIn = 0.1f;
    float fadeOut = 0.4f;
};

/// Particles are worked out only when drawn, from the time that has passed, so an idle or unseen system costs nothing.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    /// Starts emitting from the beginning, unless it is looping already.
    void Play();
    /// Stops emitting. Those in the air live on.
    void Stop();
    /// Removes those in the air.
    void Clear();
    /// Whether it is emitting, or what it emitted may still be in the air.
    bool IsPlaying() const;

    Bounds WorldBounds() const override;

    ParticleSettings settings;

private:
    struct Particle {
        float born;
        float lifetime;
        Vec3 origin;
        Vec3 velocity;
        float size;
        float angle;
        float spin;
        Vec3 axis;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Draw(Pass& pass) override;
    void DrawParticle(const Particle& particle, Pass& pass) const;
    void CatchUp();
    int BurstsDueBy(float time) const;
    void EmitBursts(float to);
    void EmitOverTime(float from, float to);
    void EmitAlongPath(float from, float to);
    void Emit(float time, Vec3 worldOffset = ZERO);
    Vec3 RandomDirection(Vec3 around, float degrees);
    float Pick(Spread spread) { return random.Range(spread.min, spread.max); }

    std::vector<Particle> particles;
    Random random;
    // Game times.
    std::optional<float> startTime;
    float stopTime = 0;
    /// Everything due before this has been emitted.
    float emittedUntil = 0;
    std::optional<Vec3> lastPosition;
    float particlesOwed = 0;
    int burstsDone = 0;
};

} // namespace engine
