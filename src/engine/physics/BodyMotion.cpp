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

/// A wall that leaves less than this share of the walk along it is met head-on.
constexpr float HEAD_ON = 0.05f;
/// What is no wider than this across the way, the body goes round when it meets it head-on, as a person steps round a
/// post. A wall is wider.
constexpr float NARROW = 2.5f;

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

Vec3 Level(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

/// How wide the collider's bounds are across a horizontal way.
float WidthAcross(const Contact& contact, Vec3 way)
{
    const Vec3 across = glm::cross(UP, way);
    return 2 * (std::abs(contact.halfSize.x * across.x) + std::abs(contact.halfSize.z * across.z));
}

} // namespace

void BodyMotion::Advance(float seconds)
{
    walk = Level(velocity);
    Travel(seconds);
    // What a wall took off the way is walked along it, once.
    if (const float pace = glm::length(Level(velocity)); std::exchange(slid, false) && pace > 0) {
        const float lost = glm::length(walk) * seconds - glm::length(Level(offset));
        if (lost > SLOP)
            Travel(lost / pace);
        slid = false;
    }
    if (glm::length(offset) < REST)
        offset = ZERO;
}

void BodyMotion::Travel(float seconds)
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
        slid = false;
        break;
    }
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
    if (walksRound && way.y == 0)
        Slide(contact, way);
}

void BodyMotion::Slide(const Contact& contact, Vec3 way)
{
    const float pace = glm::length(walk);
    if (pace <= 0 || glm::dot(walk, way) >= 0)
        return;
    Vec3 along = Level(velocity);
    if (glm::length(along) < HEAD_ON * pace) {
        if (WidthAcross(contact, way) > NARROW)
            return;
        const Vec3 center = shape->Self().TransformPoint(shape->Center()) + offset;
        along = Level(ProjectOnPlane(center - contact.middle, way));
        // Dead centre: round the right of it, as seen walking.
        if (glm::length(along) < SLOP)
            along = glm::cross(way, UP);
    }
    velocity = Normalized(along) * pace + UP * velocity.y;
    slid = true;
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
