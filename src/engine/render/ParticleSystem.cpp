/*
 * Emits and draws particles without stepping them each frame: a particle keeps only its values
 * from birth, and DrawParticle works out its place, size and colour from its age. Draw first calls
 * CatchUp, which drops the dead and emits what came due since emittedUntil, in bursts, over time
 * and along the emitter's path, backdated to when it was due. Play, Stop and Clear steer this
 * through the time marks that CatchUp reads.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Single.h"
#include "engine/render/Pass.h"
#include "engine/time/Time.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// After this many seconds unseen, nobody knows which way the emitter came.
constexpr float LONGEST_KNOWN_PATH = 0.25f;

struct ParticleSeeds {
    Random random;
};

/// How far a particle has come, for each unit of its first speed.
float Travel(float age, float drag)
{
    // The integral of a speed that decays as exp(-drag * t): with a drag of 2, a first speed of 1
    // gives 0.43 after one second and never more than 0.5.
    return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
}

/// How far it has fallen, for each unit of gravity.
float Fall(float age, float drag)
{
    return drag > 0 ? (age - Travel(age, drag)) / drag : age * age / 2;
}

float Ramp(float value, float length)
{
    return length > 0 ? Clamp01(value / length) : 1;
}

} // namespace

void ParticleSystem::Play()
{
    const float now = GameTime();
    if (startTime && settings.loop && now < stopTime)
        return;
    // Seeded only when no start is recorded, so a replay before that is cleared carries on the
    // same sequence.
    if (!startTime)
        random = Random(Single<ParticleSeeds>().random.NextBits());
    startTime = emittedUntil = now;
    stopTime = settings.loop ? std::numeric_limits<float>::infinity() : now + settings.duration;
    // Forgotten so that the first draw after a restart lays no trail from an old position.
    lastPosition.reset();
    burstsDone = 0;
}

void ParticleSystem::Stop()
{
    // The minimum keeps an earlier end: what ended at 5 s and is stopped at 8 s still ended at 5.
    stopTime = std::min(stopTime, GameTime());
}

void ParticleSystem::Clear()
{
    particles.clear();
    // Once stopped, forgetting the start makes IsPlaying false at once; OnDisable calls Stop first
    // for this. While still emitting, bursts already due count as done, except at the very moment
    // of the start.
    if (GameTime() >= stopTime)
        startTime.reset();
    else if (startTime && GameTime() > *startTime)
        burstsDone = BurstsDueBy(GameTime());
    emittedUntil = GameTime();
}

bool ParticleSystem::IsPlaying() const
{
    return startTime && GameTime() < stopTime + settings.lifetime.max;
}

void ParticleSystem::OnEnable()
{
    if (settings.playOnEnable)
        Play();
}

void ParticleSystem::OnDisable()
{
    Stop();
    Clear();
}

Bounds ParticleSystem::WorldBounds() const
{
    if (!IsPlaying())
        return {};
    const float life = settings.lifetime.max;
    // Adds up the farthest of each movement over the longest life, as if all pointed the same way.
    const float reach = glm::length(settings.area) + std::abs(settings.speed.max) * Travel(life, settings.drag) +
                        std::abs(settings.gravity) * Fall(life, settings.drag) +
                        settings.size.max * std::max(1.0f, settings.endScale);
    const float worldReach = reach * std::abs(Self().WorldScale().x);
    Bounds bounds = Bounds::Around(Self().Position(), worldReach);
    // In World space particles do not follow the emitter, so the box also reaches back to where
    // the first in the list was born.
    if (settings.space == Space::World && !particles.empty())
        bounds.Include(Bounds::Around(particles.front().origin, worldReach));
    return bounds;
}

void ParticleSystem::Draw(Pass& pass)
{
    CatchUp();
    for (const Particle& particle : particles)
        DrawParticle(particle, pass);
}

void ParticleSystem::CatchUp()
{
    const float now = GameTime();
    // The dead go first, to make room under maxParticles.
    std::erase_if(particles, [now](const Particle& particle) { return now >= particle.born + particle.lifetime; });
    // Anything born longer ago than the longest lifetime is dead by now, so a long time unseen
    // costs no more than one lifetime of emitting.
    const float from = std::max(emittedUntil, now - settings.lifetime.max);
    const float to = std::min(now, stopTime);
    EmitBursts(to);
    EmitOverTime(from, to);
    if (lastPosition && now - emittedUntil < LONGEST_KNOWN_PATH)
        EmitAlongPath(from, to);
    // Both marks move last: the check above needs the old time, and EmitAlongPath the old
    // position.
    emittedUntil = now;
    lastPosition = Self().Position();
}

int ParticleSystem::BurstsDueBy(float time) const
{
    // With a duration of 2, five seconds after the start gives 2 + 1 = 3 rounds, begun at 0, 2 and
    // 4.
    return settings.loop && settings.duration > 0 ? static_cast<int>((time - *startTime) / settings.duration) + 1 : 1;
}

void ParticleSystem::EmitBursts(float to)
{
    const int due = BurstsDueBy(to);
    // The round under way one longest lifetime ago is the earliest that can still have particles
    // in the air.
    const int firstAlive = BurstsDueBy(GameTime() - settings.lifetime.max) - 1;
    for (int round = std::max(burstsDone, firstAlive); round < due; ++round) {
        for (int i = 0; i < settings.burst; ++i)
            Emit(*startTime + static_cast<float>(round) * settings.duration);
    }
    burstsDone = due;
}

void ParticleSystem::EmitOverTime(float from, float to)
{
    // Counts the particles due strictly before a time, so adjoining intervals neither repeat nor
    // miss one. At 10 a second, 0.05 to 0.25 gives counts of 1 and 3: numbers 1 and 2, born at 0.1
    // and 0.2. A rate of 0 never enters the loop, so nothing is divided by it.
    const auto countBy = [this](float time) {
        return static_cast<int>(std::ceil((time - *startTime) * settings.ratePerSecond));
    };
    for (int i = countBy(from); i < countBy(to); ++i)
        Emit(*startTime + static_cast<float>(i) / settings.ratePerSecond);
}

void ParticleSystem::EmitAlongPath(float from, float to)
{
    if (to <= from)
        return;
    const Vec3 wayBack = *lastPosition - Self().Position();
    // The fraction is carried over: 0.5 units at 5 a unit owe 2.5, so two are emitted and 0.5
    // waits.
    particlesOwed += glm::length(wayBack) * settings.ratePerDistance;
    const float whole = std::floor(particlesOwed);
    particlesOwed -= whole;
    const int count = std::min(static_cast<int>(whole), settings.maxParticles);
    for (int i = 0; i < count; ++i) {
        // A count of 2 gives shares of 0 and 0.5: one at the emitter, one halfway back in both
        // time and place.
        const float share = static_cast<float>(i) / static_cast<float>(count);
        Emit(Lerp(to, from, share), wayBack * share);
    }
}

void ParticleSystem::Emit(float time, Vec3 worldOffset)
{
    const float lifetime = Pick(settings.lifetime);
    if (std::ssize(particles) >= settings.maxParticles || time + lifetime <= GameTime())
        return;
    // The cube root spreads births evenly through the ellipsoid; without it they would crowd in
    // the middle. The initialisers draw from `random` in the order written, so reordering them
    // changes what a seed gives.
    Particle particle{
        .born = time,
        .lifetime = lifetime,
        .origin = RandomDirection(UP, 180) * std::cbrt(random.Range(0, 1)) * settings.area,
        .velocity = RandomDirection(settings.direction, settings.cone) * Pick(settings.speed),
        .size = Pick(settings.size),
        .angle = Pick(settings.angle),
        .spin = Pick(settings.spin),
        .axis = RandomDirection(UP, 180),
        .color =
            settings.colors.empty() ? WHITE : settings.colors[random.Next(static_cast<int>(settings.colors.size()))],
    };
    if (settings.space == Space::World) {
        particle.origin = Self().TransformPoint(particle.origin) + worldOffset;
        // A w of 0 turns and scales the velocity but leaves out the emitter's position.
        particle.velocity = Self().LocalToWorld() * Vec4(particle.velocity, 0);
    }
    particles.push_back(particle);
}

Vec3 ParticleSystem::RandomDirection(Vec3 around, float degrees)
{
    // An even choice of cosine covers the cone's cap evenly; 180 degrees gives -1 to 1, the whole
    // sphere.
    const float ahead = random.Range(std::cos(glm::radians(degrees)), 1);
    const float turn = random.Range(0, glm::two_pi<float>());
    const float aside = std::sqrt(std::max(0.0f, 1 - ahead * ahead));
    return Quat(FORWARD, Normalized(around)) * Vec3(aside * std::cos(turn), aside * std::sin(turn), ahead);
}

void ParticleSystem::DrawParticle(const Particle& particle, Pass& pass) const
{
    const float age = GameTime() - particle.born;
    const float share = age / particle.lifetime;
    const float scale = Self().WorldScale().x;
    const Vec3 flown = particle.origin + particle.velocity * Travel(age, settings.drag);
    // Added in world space, after the emitter's own transform, so that turning the emitter does
    // not turn gravity.
    const Vec3 fallen = pass.view.lightRotation * -UP * (settings.gravity * scale * Fall(age, settings.drag));
    const Vec3 position = (settings.space == Space::World ? flown : Self().TransformPoint(flown)) + fallen;
    const float size = particle.size * scale * Lerp(1, settings.endScale, share);
    // With a fadeIn of 0.1 and a fadeOut of 0.4, a share of 0.05 gives 0.5 * 1 and a share of 0.8
    // gives 1 * 0.5.
    const float presence = Ramp(share, settings.fadeIn) * Ramp(1 - share, settings.fadeOut);
    const float angle = particle.angle + particle.spin * age;
    const Color color = particle.color * Tint();

    if (settings.mesh) {
        const Mat4 pose = glm::translate(Mat4(1), position) * glm::mat4_cast(AngleAxis(angle, particle.axis));
        // The pass holds the materials as a span, so this renderer's list must stay unchanged
        // while the pass is in use.
        pass.meshes.push_back({settings.mesh, Materials(), glm::scale(pose, Vec3(size * presence)), {}, color});
        return;
    }
    const SpritePtr& sprite = settings.sprite ? settings.sprite : SoftDot();
    // Keeps the picture's proportions: 64 by 32 pixels at size 2 gives half sides of 1 and 0.5.
    const Vec2 half = Vec2(sprite->Width(), sprite->Height()) * (size / 2 / static_cast<float>(sprite->Width()));
    const Quat turn =
        PictureRotation(settings.facing, Self().Rotation(), pass.view.rotation) * AngleAxis(angle, FORWARD);
    pass.flats.AddPicture(sprite, position, turn * RIGHT * half.x, turn * UP * half.y,
                          color.WithAlpha(color.a * presence), settings.additive);
}

} // namespace engine
