/*
 * Keeps the scene tree: who is whose child, which objects are active, where they are and which
 * components they carry. Activity is pushed down at once through `SpreadActive`, whereas poses are
 * lazy: a setter only marks the subtree through `MarkMoved`, and the next reading recomputes
 * through `ComputePose`. Each object owns its children and components, and remembers its latest
 * component lookups until the list changes. The free functions at the end pass creation,
 * destruction and tag searches on to `World`.
 */
#include "engine/scene/Object.h"

#include "engine/base/Single.h"
#include "engine/scene/World.h"

#include <ranges>

namespace engine {

// Takes over the parent's state but does not enter itself in the parent's list; `AddChild` does
// that.
Object::Object(std::string_view name, Object* parent) : name(name), parent(parent)
{
    if (!parent)
        return;
    layer = parent->layer;
    active = parent->active;
    dying = parent->dying;
    sleepers = parent->sleepers;
}

Object::~Object()
{
    // Components are destroyed after this body, as members. With remembering off, a lookup made
    // meanwhile cannot keep a pointer to one that is about to go.
    remembersLookups = false;
    ForgetLookups();
    for (Object* child : children)
        delete child;
}

Object& Object::SetName(std::string_view value)
{
    name = std::string(value);
    return *this;
}

std::string Object::Path() const
{
    // The scene's own name is left out, since `Parent()` is null at the top: "b" under the top
    // object "a" gives "a/b".
    return Parent() ? parent->Path() + "/" + name : name;
}

Object& Object::SetTag(std::string_view value)
{
    if (!HasTag(value))
        Single<World>().Retag(*this, value);
    return *this;
}

Object& Object::SetLayer(int value)
{
    layer = value;
    return *this;
}

Object& Object::SetLayerRecursively(int value)
{
    ForEachInSubtree([value](Object& object) { object.SetLayer(value); });
    return *this;
}

Object& Object::SetActive(bool value)
{
    activeSelf = value;
    RefreshActive();
    return *this;
}

void Object::RefreshActive()
{
    if (dying)
        return;
    // The whole subtree changes before any hook can look at it.
    std::vector<Component*> affected;
    SpreadActive(affected);
    // `RefreshRunning` reads the state afresh, so if an earlier hook switched the objects back,
    // the components still to come see no change and stay quiet.
    for (Component* component : affected)
        component->RefreshRunning();
}

void Object::SpreadActive(std::vector<Component*>& affected)
{
    // The parent's `active` already takes in everything above it, so one level is enough.
    const bool shouldBeActive = activeSelf && (!parent || parent->active);
    // Descendants depend on this object only through `active`, so the walk can stop here. A child
    // that was switched off itself stays untouched when its parent goes off.
    if (std::exchange(active, shouldBeActive) == shouldBeActive)
        return;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (Object* child : children)
        child->SpreadActive(affected);
}

Object& Object::AddChild(std::string_view childName, Vec3 position)
{
    return children.emplace_back(new Object(childName, this))->SetLocalPosition(position);
}

Object* Object::Ancestor(int levels) const
{
    Object* ancestor = Parent();
    // `Ancestor(2)` asks the parent for `Ancestor(1)`, which is the grandparent. Zero and negative
    // levels give the parent too.
    return levels <= 1 || !ancestor ? ancestor : ancestor->Ancestor(levels - 1);
}

void Object::SetParent(Object* newParent, Keep keep)
{
    if (dying)
        return;
    if (!newParent) {
        for (newParent = parent; !newParent->isScene;)
            newParent = newParent->parent;
    }
    // `IsChildOf` is also true for the object itself, so this refuses every move that would close
    // a loop in the tree.
    if (newParent->dying || newParent->IsChildOf(*this))
        throw Failure(Path() + " cannot become a child of " + newParent->Path());
    if (newParent == parent)
        return;

    // Read before the object is relinked, because a world pose is computed through the current
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    std::erase(parent->children, this);
    parent = newParent;
    parent->children.push_back(this);
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 outer = parent->WorldScale();
        // A world scale of 6 under an outer scale of 2 becomes a local 3. On an axis where the
        // outer scale is 0 no quotient exists, so the local scale stays.
        SetLocalScale(glm::mix(scale / outer, localScale, glm::equal(outer, ZERO)));
    }
    // A builder may move objects into or out of the template that it is building.
    if (sleepers != parent->sleepers)
        ForEachInSubtree([list = parent->sleepers](Object& object) { object.sleepers = list; });
    // The new parent may differ in activity. This comes last, so the hooks it sets off see the
    // final place and pose.
    RefreshActive();
}

bool Object::IsChildOf(const Object& ancestor) const
{
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Object& Object::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw MissingReference(fmt::format("{} has no child {}", Path(), index));
    return *children[index];
}

Object* Object::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    // "a/b/c" looks for "a" here and hands "b/c" to that child. Only the first child named "a" is
    // tried, even if a later one of the same name has the rest of the path.
    const auto child = std::ranges::find(children, path.substr(0, slash), &Object::name);
    if (child == children.end())
        return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

Object& Object::At(std::string_view path) const
{
    if (Object* found = Find(path))
        return *found;
    throw MissingReference(fmt::format("{} has no child {}", Path(), path));
}

Object* Object::FindDescendant(std::string_view descendantName) const
{
    for (Object* child : children) {
        // A child's whole branch is searched before its next sibling, so a deep match in the first
        // branch wins over a direct child further on.
        if (Object* found = child->name == descendantName ? child : child->FindDescendant(descendantName))
            return found;
    }
    return nullptr;
}

void Object::ForEachInSubtree(const std::function<void(Object&)>& visit, Inactive inactive)
{
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (inactive == Inactive::Skip && !active)
        return;
    visit(*this);
    // Counts by index because `visit` may add children, which would invalidate iterators. Those
    // added at the end are visited too.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->ForEachInSubtree(visit, inactive);
}

int Object::SiblingIndex() const
{
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Object::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    std::erase(parent->children, this);
    // The index counts without this object, which has just been taken out. Of three children two
    // remain, so an index of 5 is clamped to 2 and puts it last.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

void Object::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Object& Object::SetLocalPosition(Vec3 value)
{
    if (std::exchange(localPosition, value) != value)
        MarkMoved();
    return *this;
}

Object& Object::SetLocalRotation(Quat value)
{
    if (value != localRotation) {
        // Kept at unit length because the conjugate serves as the inverse throughout.
        localRotation = glm::normalize(value);
        MarkMoved();
    }
    return *this;
}

Object& Object::SetLocalScale(Vec3 value)
{
    if (std::exchange(localScale, value) != value)
        MarkMoved();
    return *this;
}

Object& Object::SetPosition(Vec3 value)
{
    return SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Object& Object::SetRotation(Quat value)
{
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    return SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void Object::SetForward(Vec3 direction, Vec3 up)
{
    if (Normalized(direction) != ZERO)
        SetRotation(LookRotation(direction, up));
}

void Object::Rotate(Vec3 degrees, Space space)
{
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation * Euler(degrees));
    else
        SetRotation(Euler(degrees) * Rotation());
}

Vec3 Object::InverseTransformPoint(Vec3 point) const
{
    if (isScene)
        return point;
    // Goes up to the scene first and undoes one object's pose on each way back. With a position of
    // 1 and a scale of 2 on an axis, 5 becomes (5 - 1) / 2 = 2. A matrix inverse would fail on a
    // zero scale.
    const Vec3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    return IntoOwnSpace(inParent, glm::conjugate(localRotation));
}

void Object::InverseTransformPoints(std::span<Vec3> points) const
{
    // Down from the top of the tree, as for a single point.
    std::vector<const Object*> above;
    for (const Object* each = this; each && !each->isScene; each = each->parent)
        above.push_back(each);
    for (const Object* each : above | std::views::reverse) {
        // Most objects are only shifted from their parents: taking the shift away is all that turning back by
        // nothing and dividing by one would leave of the whole step.
        if (each->localRotation == UNROTATED && each->localScale == ONE) {
            if (each->localPosition != ZERO) {
                for (Vec3& point : points)
                    point -= each->localPosition;
            }
            continue;
        }
        const Quat unturn = glm::conjugate(each->localRotation);
        for (Vec3& point : points)
            point = each->IntoOwnSpace(point, unturn);
    }
}

Vec3 Object::IntoOwnSpace(Vec3 inParent, Quat unturn) const
{
    const Vec3 unturned = unturn * (inParent - localPosition);
    // Dividing by a zero scale gives infinity or NaN on that axis; the boolean `mix` picks 0 there
    // instead of blending.
    return glm::mix(unturned / localScale, ZERO, glm::equal(localScale, ZERO));
}

void Object::MarkMoved()
{
    // Whatever lies below a moved object is marked already.
    if (std::exchange(moved, true))
        return;
    if (reportsMoves) {
        for (const auto& component : components)
            component->OnMoved();
    }
    for (Object* child : children)
        child->MarkMoved();
}

void Object::ComputePose() const
{
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    // The columns are the rotated axes, each stretched by its scale, then the position: a point is
    // scaled, turned and shifted in that order.
    localToWorld = Mat4(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0),
                        Vec4(axes[2] * localScale.z, 0), Vec4(localPosition, 1));
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent && !parent->isScene) {
        // Posing the parent first also clears its mark. So no clean object lies below a marked one
        // within a scene, and `MarkMoved` may stop at the first mark it meets.
        const Object& outer = parent->Posed();
        localToWorld = outer.localToWorld * localToWorld;
        worldRotation = outer.worldRotation * localRotation;
        worldScale *= outer.worldScale;
    }
    moved = false;
    // Counts recomputations, not changes: three moves between two readings raise it by one.
    ++poseStamp;
}

void Object::Attach(std::unique_ptr<Component> component)
{
    Component& added = *components.emplace_back(std::move(component));
    // A remembered "none" for this type would now be wrong.
    ForgetLookups();
    added.object = this;
    // On a dying object this makes `Wake` return before any hook runs.
    added.dying = dying;
    if (sleepers)
        sleepers->push_back(&added);
    else
        added.Wake();
}

void* Object::FindOwn(Matcher matcher) const
{
    if (remembersLookups) {
        for (const Lookup& lookup : lookups) {
            // Each type has its own `Cast` function, whose address serves as the key. Unused slots
            // hold a null matcher and so match nothing.
            if (lookup.matcher == matcher)
                return lookup.match;
        }
    }
    void* match = nullptr;
    for (const auto& component : components) {
        if ((match = matcher(component.get())))
            break;
    }
    if (remembersLookups) {
        lookups[nextLookup] = {matcher, match};
        // The slots are filled in turn, so a fifth type overwrites the first.
        nextLookup = static_cast<std::uint8_t>((nextLookup + 1) % REMEMBERED_LOOKUPS);
    }
    return match;
}

void* Object::FindBelow(Matcher matcher, Inactive inactive) const
{
    if (inactive == Inactive::Skip && !active)
        return nullptr;
    void* match = FindOwn(matcher);
    for (auto child = children.begin(); !match && child != children.end(); ++child)
        match = (*child)->FindBelow(matcher, inactive);
    return match;
}

void Object::ThrowMissingComponent(const std::type_info& type) const
{
    throw MissingReference(Path() + " has no " + TypeName(type));
}

Object& NewObject(std::string_view name)
{
    return Single<World>().NewestScene().AddChild(name);
}

void KeepAcrossScenes(Object& object)
{
    object.SetParent(&Single<World>().LastingScene());
}

void Destroy(Object* object)
{
    if (object)
        Single<World>().DestroyLater(*object);
}

void Destroy(Component* component)
{
    if (component)
        Single<World>().DestroyLater(*component);
}

void DestroyChildren(Object& object)
{
    // The live view needs no copy, because the children leave the list only at the end of the
    // frame.
    for (Object* child : object.Children())
        Destroy(child);
}

void DestroyImmediate(Object* object)
{
    if (object)
        Single<World>().DestroyNow(*object);
}

void DestroyImmediate(Component* component)
{
    if (component)
        Single<World>().DestroyNow(*component);
}

Object* FindWithTag(std::string_view tag)
{
    const auto objects = Single<World>().Tagged(tag);
    // Tagged objects may be inactive, so the first active one is taken, and null is returned if
    // there is none.
    const auto found = std::ranges::find_if(objects, &Object::IsActive);
    return found == objects.end() ? nullptr : *found;
}

std::vector<Object*> FindAllWithTag(std::string_view tag)
{
    std::vector<Object*> found;
    std::ranges::copy_if(Single<World>().Tagged(tag), std::back_inserter(found), &Object::IsActive);
    return found;
}

Object& SceneTree()
{
    return Single<World>().Tree();
}

} // namespace engine
