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

/// A wall that leaves less than this share of the walk along it is met head-on, and a step that gets less far than this
/// share of the walk has stopped.
constexpr float HEAD_ON = 0.05f;
/// The cosine of 15 degrees: a face met more nearly head-on than this is what the body steps aside along.
constexpr float NEARLY_HEAD_ON = 0.966f;
/// The cosine of about 11 degrees: steered farther off its way than this, a body leaves the way aside that it took.
constexpr float SAME_WAY = 0.98f;
/// What the body can get past by stepping no farther aside than this, it goes round when it meets it head-on, as a
/// person steps round a post, or along a row of posts to the nearest gap. A wall is longer.
constexpr float FARTHEST_ASIDE = 4;
/// Less than any body is wide, so that nothing between two probes is missed.
constexpr float ASIDE_STEP = 0.25f;
constexpr int ASIDE_STEPS = static_cast<int>(FARTHEST_ASIDE / ASIDE_STEP);
/// How far a gap must be free ahead to be a way past rather than a niche.
constexpr float GAP_DEPTH = 1;
/// Probes look aside this far back from where the body stands, out of the notch between two things that it may have
/// stopped in.
constexpr float PROBE_BACK = 0.15f;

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

} // namespace

void BodyMotion::Advance(float seconds)
{
    walk = Level(velocity);
    const float pace = glm::length(walk);
    const bool detouring = walksRound && KeepsToDetour();
    if (detouring)
        velocity = detour.aside * pace + UP * velocity.y;
    Travel(seconds);
    // What a wall took off the way is walked along it, once; not where a second wall left nothing to walk along.
    if (const float speed = glm::length(Level(velocity)); std::exchange(slid, false) && speed > HEAD_ON * pace) {
        const float lost = pace * seconds - glm::length(Level(offset));
        if (lost > SLOP)
            Travel(lost / speed);
        slid = false;
    }
    if (walksRound && pace > 0 && !wedged) {
        const float least = HEAD_ON * pace * seconds;
        if (detouring && glm::length(Level(offset)) < least)
            detour = {};
        // Also where it shuffles to and fro in a notch.
        else if (!detouring && glm::dot(offset, walk / pace) < least && headOn != ZERO && ChooseDetour()) {
            velocity = detour.aside * pace + UP * velocity.y;
            Travel(seconds);
        }
        // It is still steered ahead, whichever way it stepped.
        if (detour.IsOn() && !wedged)
            velocity = walk + UP * velocity.y;
    }
    if (wedged)
        detour = {};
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
        wedged = true;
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
    if (!walksRound || way.y != 0)
        return;
    if (headOn == ZERO || glm::dot(way, walk) < glm::dot(headOn, walk)) {
        headOn = way;
        headOnMiddle = Single<CollisionWorld>().MiddleOf(*contact.collider);
    }
    Slide(way);
}

void BodyMotion::Slide(Vec3 way)
{
    const float pace = glm::length(walk);
    const Vec3 along = Level(velocity);
    // Head-on there is no way along to keep to: once it has stopped, it looks aside for one.
    if (pace <= 0 || glm::dot(walk, way) >= 0 || glm::length(along) < HEAD_ON * pace)
        return;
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

bool BodyMotion::KeepsToDetour()
{
    if (!detour.IsOn())
        return false;
    const bool sameWay = glm::dot(Normalized(walk), Normalized(detour.walk)) >= SAME_WAY;
    // Once nothing stands ahead, it walks on.
    if (!sameWay || !MeetsWall(offset + detour.ahead * GAP_DEPTH)) {
        detour = {};
        return false;
    }
    return true;
}

bool BodyMotion::ChooseDetour()
{
    const Vec3 way = Normalized(walk);
    // Along the face that it met, when it met one nearly head-on; in a notch or a corner, across its way.
    const Vec3 ahead = glm::dot(-headOn, way) >= NEARLY_HEAD_ON ? -headOn : way;
    const Vec3 right = glm::cross(UP, ahead);
    const auto rightWay = WayPast(ahead, right), leftWay = WayPast(ahead, -right);
    if (!rightWay && !leftWay)
        return false;
    // Of two as near, the one on the side of the middle of what it met that it stands, or else on its right.
    const Vec3 center = shape->Self().TransformPoint(shape->Center()) + offset;
    const bool leftOfMiddle = glm::dot(center - headOnMiddle, right) < -SLOP;
    const bool goesRight = !leftWay || (rightWay && (*rightWay < *leftWay || (*rightWay == *leftWay && !leftOfMiddle)));
    detour = {walk, ahead, goesRight ? right : -right};
    return true;
}

std::optional<float> BodyMotion::WayPast(Vec3 ahead, Vec3 aside) const
{
    const Vec3 back = offset - ahead * PROBE_BACK;
    const Vec3 center = shape->Self().TransformPoint(shape->Center());
    for (int step = 1; step <= ASIDE_STEPS; ++step) {
        const float distance = ASIDE_STEP * static_cast<float>(step);
        const Vec3 at = back + aside * distance;
        if (MeetsWall(at))
            return std::nullopt;
        // A gap is a way past only where there is ground to walk on.
        const Vec3 past = at + ahead * (PROBE_BACK + GAP_DEPTH);
        if (!MeetsWall(past) && Raycast(center + past, -UP, ESCAPE_GROUND_REACH))
            return distance;
    }
    return std::nullopt;
}

bool BodyMotion::MeetsWall(Vec3 at) const
{
    return std::ranges::any_of(Single<CollisionWorld>().Contacts(*shape, at, CollisionWorld::Kind::Solid),
                               [](const Contact& contact) { return !IsGround(contact) && contact.depth > SLOP; });
}

} // namespace engine
