/*
 * Draws two triangles that follow the camera across the water, and computes the waves for each
 * pixel without textures. `Draw` hands over the camera's place, the sea's height and color, and a
 * wrapped time. The vertex shader turns these into world positions, from which the fragment shader
 * makes swell, crests and haze. The corners are uploaded once, in the constructor.
 */
#include "platform/gl/SeaPainter.h"

using namespace engine;

namespace platform {
namespace {

// `spot.xy` is the world position, so the waves stay put while the square moves with the camera.
// `spot.z` is the clip w over 420: with a perspective projection, a point 210 deep gives 0.5.
constexpr auto VERTEX_SHADER = R"(
layout(location = 0) in vec2 corner;
uniform mat4 worldToClip;
uniform vec3 centre;
out vec3 spot;

const float REACH = 650.0;
const float HAZE_DISTANCE = 420.0;

void main() {
    vec3 position = centre + vec3(corner.x, 0.0, corner.y) * REACH;
    gl_Position = worldToClip * vec4(position, 1.0);
    spot = vec3(position.xz, gl_Position.w / HAZE_DISTANCE);
})";

// The haze grows with the square of `far`: 0.5 mixes in a quarter, 1 hides the water. Crests are
// gone earlier, from 0.625 on, where 0.75 - far * 1.2 reaches 0.
constexpr auto FRAGMENT_SHADER = R"(
uniform vec3 color;
uniform float time;
in vec3 spot;
out vec4 pixel;

const vec3 TROUGH = vec3(0.84, 0.93, 0.98);
const vec3 SWELL = vec3(1.22, 1.06, 1.02);
const vec3 CREST = vec3(0.86, 0.98, 1.0);
const vec3 HAZE = vec3(0.62, 0.89, 0.94);

// Like a sine of period 1 between 0 and 1, but cheaper.
vec2 wave(vec2 phase) {
    vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

void main() {
    vec2 bent = spot.xy + vec2(3.0, 1.6) * wave(spot.yx * vec2(0.043, 0.037) + time * vec2(0.03, 0.04));
    vec2 broad = wave(vec2(dot(bent, vec2(0.017, 0.041)), dot(bent, vec2(0.131, -0.067))) + time * vec2(0.05, -0.06));
    vec2 fine = wave(vec2(bent.x * 0.5, dot(bent, vec2(0.089, 0.101))) + time * vec2(0.12, 0.04));
    float ridge = abs(fract(bent.y * 0.29 + fine.x * 0.06 + time * 0.07) - 0.5);
    float thickness = broad.y * fine.y * 0.095 - 0.03;
    float crest = clamp((thickness - ridge) * 40.0, 0.0, 1.0);
    float far = min(spot.z, 1.0);
    vec3 water = color * mix(TROUGH, SWELL, broad.x * 0.7 - ridge * 0.3 + fine.y * 0.2 + 0.15);
    water = mix(water, CREST, crest * max(0.75 - far * 1.2, 0.0));
    pixel = vec4(mix(water, HAZE, far * far), 1.0);
})";

constexpr std::array<Vec2, 6> CORNERS{{{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}};
/// Seconds after which every wave is back where it began.
constexpr float WAVE_CYCLE = 100;

} // namespace

SeaPainter::SeaPainter(FrameStats& stats) : stats(stats), program(VERTEX_SHADER, FRAGMENT_SHADER)
{
    square.Upload(std::as_bytes(std::span(CORNERS)), {}, GL_STATIC_DRAW);
}

void SeaPainter::Draw(const SeaDraw& sea, const Viewpoint& view)
{
    program.Use();
    program.Set("worldToClip", view.worldToClip);
    program.Set("centre", Vec3(view.position.x, sea.height, view.position.z));
    program.Set("color", Vec3(sea.color.r, sea.color.g, sea.color.b));
    // Each factor of `time` in the shader is a multiple of 0.01, so 100 seconds shift the phases
    // by whole periods (0.03 gives 3, 0.07 gives 7) and the wrap does not show. A new factor must
    // keep to this. The small value also spares the shader's float precision.
    program.Set("time", std::fmod(sea.time, WAVE_CYCLE));
    square.Bind();
    glDrawArrays(GL_TRIANGLES, 0, CORNERS.size());
    stats.CountDraw(CORNERS.size());
}

} // namespace platform
