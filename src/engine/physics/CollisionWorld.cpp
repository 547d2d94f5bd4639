/*
 * Keeps a tree of the bounds of all colliders that count, and answers which of them lie in a
 * volume, along a segment or in contact with a shape. Changes are only collected as they come in.
 * Each query first takes them over, which removes the collider's old leaf and inserts a new one,
 * then searches the tree by bounds. Exact overlap is a second step, done by Bullet on one pair of
 * shapes at a time.
 */
#include "engine/physics/CollisionWorld.h"

namespace engine {
namespace {

constexpr float SMALLEST_SCALE = 1e-5f;

struct ProxyCollector : btDbvt::ICollide {
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { proxies.push_back(static_cast<ColliderProxy*>(leaf->data)); }

    std::vector<ColliderProxy*> Sorted()
    {
        // Numbers are handed out when a collider is first placed, and this sort makes results
        // follow them rather than the shape of the tree.
        std::ranges::sort(proxies, {}, &ColliderProxy::serial);
        return std::move(proxies);
    }

    std::vector<ColliderProxy*> proxies;
};

struct DeepestContact : btCollisionWorld::ContactResultCallback {
    explicit DeepestContact(const btCollisionObject& probe) : probe(probe) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        // Bullet's distance is negative in an overlap, so -0.03 is a depth of 0.03. As the depth
        // starts at 0, points that are merely near never count.
        if (-point.getDistance() > contact.depth) {
            contact.depth = -point.getDistance();
            // Bullet's normal points from the second object toward the first. It is turned round
            // when the probe came second, so that it leads out of the collider either way.
            contact.normal = FromBullet(point.m_normalWorldOnB) * (first->getCollisionObject() == &probe ? 1.f : -1.f);
        }
        return 0;
    }

    const btCollisionObject& probe;
    Contact contact;
};

btDbvtVolume BoundsOf(const btCollisionObject& object)
{
    btVector3 low;
    btVector3 high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    return btDbvtVolume::FromMM(low, high);
}

} // namespace

void CollisionWorld::Remove(Collider& collider)
{
    // Clearing the leaf as it is taken makes a second call harmless.
    if (collider.proxy && collider.proxy->leaf)
        tree.remove(std::exchange(collider.proxy->leaf, nullptr));
}

void CollisionWorld::TakeOverChanges()
{
    for (Collider* collider : changed) {
        if (!collider)
            continue;
        // Cleared before the collider is placed, so that its next change is noted again.
        collider->changePending = false;
        // The old leaf must go first: Place overwrites the pointer to it, and it would stay in the
        // tree for good.
        Remove(*collider);
        if (collider->IsActiveAndEnabled())
            Place(*collider);
    }
    changed.clear();
}

void CollisionWorld::Place(Collider& collider)
{
    const Object& object = collider.Self();
    const Vec3 scale = object.WorldScale();
    // One axis scaled to almost nothing is enough to leave the collider without a leaf, and so out
    // of every query.
    if (glm::any(glm::lessThan(glm::abs(scale), Vec3(SMALLEST_SCALE))))
        return;
    // The proxy outlives being switched off, so a collider keeps its number and its place in the
    // results.
    if (!collider.proxy)
        collider.proxy.reset(new ColliderProxy{collider, nextSerial++});
    ColliderProxy& proxy = *collider.proxy;
    // The exchange stands first so that the flag is cleared even when the scale differs too. A
    // collider that only moved keeps its shape.
    if (std::exchange(collider.shapeOutdated, false) || proxy.shapeScale != scale) {
        proxy.shape = collider.MakeShape(scale);
        proxy.shapeScale = scale;
        proxy.object.setCollisionShape(proxy.shape.get());
    }
    const Quat turn = object.Rotation();
    proxy.object.setWorldTransform(
        btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(object.TransformPoint(collider.center))));
    proxy.leaf = tree.insert(BoundsOf(proxy.object), &proxy);
}

ColliderProxy* CollisionWorld::ProxyOf(Collider& collider)
{
    TakeOverChanges();
    return collider.proxy && collider.proxy->leaf ? collider.proxy.get() : nullptr;
}

Vec3 CollisionWorld::MiddleOf(Collider& collider)
{
    const ColliderProxy* proxy = ProxyOf(collider);
    return proxy ? FromBullet(BoundsOf(proxy->object).Center()) : ZERO;
}

std::vector<ColliderProxy*> CollisionWorld::Within(const btDbvtVolume& volume)
{
    TakeOverChanges();
    ProxyCollector collector;
    tree.collideTV(tree.m_root, volume, collector);
    return collector.Sorted();
}

std::vector<ColliderProxy*> CollisionWorld::Along(const btVector3& from, const btVector3& to)
{
    TakeOverChanges();
    ProxyCollector collector;
    btDbvt::rayTest(tree.m_root, from, to, collector);
    return collector.Sorted();
}

std::optional<Contact> CollisionWorld::Penetration(btCollisionObject& probe, ColliderProxy& proxy)
{
    DeepestContact result(probe);
    result.contact.collider = &proxy.collider;
    pairTester.contactPairTest(&probe, &proxy.object, result);
    return result.contact.depth > 0 ? std::optional(result.contact) : std::nullopt;
}

std::vector<Contact> CollisionWorld::Contacts(Collider& collider, Vec3 offset, Kind kind)
{
    std::vector<Contact> contacts;
    // This also takes over pending changes, so the pose copied below is up to date.
    const ColliderProxy* own = ProxyOf(collider);
    if (!own)
        return contacts;
    btCollisionObject probe;
    probe.setCollisionShape(own->shape.get());
    probe.setWorldTransform(own->object.getWorldTransform());
    probe.getWorldTransform().getOrigin() += ToBullet(offset);
    for (ColliderProxy* other : Within(BoundsOf(probe))) {
        const Object& object = other->collider.Self();
        if (other->collider.IsTrigger() != (kind == Kind::Trigger) ||
            ignored[collider.Self().Layer()][object.Layer()] || object.IsChildOf(collider.Self()))
            continue;
        if (const auto contact = Penetration(probe, *other))
            contacts.push_back(*contact);
    }
    return contacts;
}

std::vector<Collider*> CollisionWorld::TriggersMeeting(const Collider& body, const btDbvtVolume& volume)
{
    std::vector<Collider*> triggers;
    for (ColliderProxy* other : Within(volume)) {
        const Object& object = other->collider.Self();
        // Only bounds have been compared here, so a trigger in the list need not overlap the
        // body's shape.
        if (other->collider.IsTrigger() && !ignored[body.Self().Layer()][object.Layer()] &&
            !object.IsChildOf(body.Self()))
            triggers.push_back(&other->collider);
    }
    return triggers;
}

void CollisionWorld::SetLayersCollide(int first, int second, bool collide)
{
    // Kept the same both ways round, so that a query may look a pair up in either order. A layer
    // outside the table throws.
    ignored.at(first).set(second, !collide);
    ignored.at(second).set(first, !collide);
}

} // namespace engine
