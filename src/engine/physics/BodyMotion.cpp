#include "engine/physics/BodyMotion.h"

#include "engine/base/Single.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

/// Short enough that nothing is passed through.
constexpr float LONGEST_MOVE = 0.2f;
constexpr int MOST_MOVES = 32;
constexpr int MOST_PUSHES = 8;
/// An overlap this small is left alone.
constexpr float SLOP = 0.001f;
/// An overlap deeper than this did not come from walking: something appeared on the body.
constexpr float BURIED_DEPTH = 0.3f;
/// How far ground that appears around the feet may lift the body.
constexpr float HIGHEST_LIFT = 1.5f;
/// Up to 60 degrees is ground.
constexpr float GROUND_NORMAL_Y = 0.5f;
constexpr float GROUND_FOLLOW_DEPTH = 0.15f;
/// A body that only moved by rounding errors stays exactly where it is.
constexpr float REST = 0.0005f;

constexpr float ESCAPE_SPACING = 0.5f;
constexpr int ESCAPE_RINGS = 40;
constexpr int ESCAPE_DIRECTIONS = 16;
constexpr float ESCAPE_LIFT = 0.25f;
constexpr float ESCAPE_GROUND_REACH = 4;

bool IsGround(const Contact& contact)
{
    return contact.normal.y >= GROUND_NORMAL_Y;
}

bool IsBuried(const Contact& contact)
{
    return contact.depth > (IsGround(contact) ? HIGHEST_LIFT : BURIED_DEPTH);
}

} // namespace

void BodyMotion::Advance(float seconds)
{
    const int moves = std::min(1 + static_cast<int>(glm::length(velocity) * seconds / LONGEST_MOVE), MOST_MOVES);
    for (int i = 0; i < moves; ++i) {
        const Vec3 before = offset;
        offset += velocity * (seconds / static_cast<float>(moves));
        if (Separate())
            continue;
        // Wedged: go back if that was a free place, or else look for one, and as a last resort rise out.
        offset = before;
        if (const auto contact = Deepest(offset); contact && contact->depth > ESCAPE_LIFT && !Escape())
            offset.y += ESCAPE_LIFT;
        velocity = ZERO;
        break;
    }
    if (glm::length(offset) < REST)
        offset = ZERO;
}

void BodyMotion::FollowGround()
{
    if (onGround || velocity.y > 0)
        return;
    BodyMotion lowered = *this;
    lowered.offset.y -= GROUND_FOLLOW_DEPTH;
    if (lowered.Separate() && lowered.onGround)
        *this = std::move(lowered);
}

std::optional<Contact> BodyMotion::Deepest(Vec3 at) const
{
    const auto contacts = Single<CollisionWorld>().Contacts(*shape, at, CollisionWorld::Kind::Solid);
    const auto deepest = std::ranges::max_element(contacts, {}, &Contact::depth);
    return deepest != contacts.end() && deepest->depth > SLOP ? std::optional(*deepest) : std::nullopt;
}

bool BodyMotion::Separate()
{
    // Deepest first: once the body is out of the floor that it stands on, the edge of the next one no longer touches.
    for (int i = 0; i < MOST_PUSHES; ++i) {
        const auto contact = Deepest(offset);
        if (!contact)
            return true;
        if (IsBuried(*contact))
            return false;
        PushOut(*contact);
    }
    return false;
}

void BodyMotion::PushOut(const Contact& contact)
{
    if (std::ranges::find(touched, contact.collider) == touched.end())
        touched.push_back(contact.collider);

    // Ground pushes straight up, so that nothing slides down it, and walls sideways, so that nothing climbs them.
    Vec3 way = contact.normal;
    if (IsGround(contact)) {
        way = UP;
        onGround = true;
    } else if (contact.normal.y > -GROUND_NORMAL_Y) {
        way = Normalized(ProjectOnPlane(contact.normal, UP));
    }
    offset += way * (contact.depth / glm::dot(way, contact.normal));
    velocity -= way * std::min(glm::dot(velocity, way), 0.0f);
}

bool BodyMotion::Escape()
{
    const Vec3 center = shape->Self().TransformPoint(shape->Center()) + offset;
    for (int ring = 1; ring <= ESCAPE_RINGS; ++ring) {
        const float distance = ESCAPE_SPACING * static_cast<float>(ring);
        for (int i = 0; i < ESCAPE_DIRECTIONS; ++i) {
            // The camera looks along +z, so of equally near places the one in front of the obstacle comes first.
            const Vec3 direction = AngleAxis(360.0f * static_cast<float>(i) / ESCAPE_DIRECTIONS, UP) * -FORWARD;
            const Vec3 shift = direction * distance + UP * ESCAPE_LIFT;
            if (Deepest(offset + shift) || Raycast(center, direction, distance) ||
                !Raycast(center + shift, -UP, ESCAPE_GROUND_REACH))
                continue;
            offset += shift;
            return true;
        }
    }
    return false;
}

} // namespace engine
