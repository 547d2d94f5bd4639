#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view UNTAGGED = "Untagged";

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer)
{
    return LayerMask{1} << layer;
}

/// Whether a search of a subtree looks at inactive objects.
enum class Inactive { Include, Skip };
/// Which pose stays as it is when an object changes its parent.
enum class Keep { WorldPose, LocalPose };
enum class Space { Self, World };

/// A node of the scene tree, in the world or in the interface: a name, a pose, children and components.
/// A plain pointer or reference to one is good until the end of the frame; keep a `Ref` for longer.
class Object final : public Owner {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& Name() const { return name; }
    Object& SetName(std::string_view value);
    /// Its ancestors' names and its own, joined by "/".
    std::string Path() const;
    std::string_view Tag() const { return tag.empty() ? UNTAGGED : tag; }
    Object& SetTag(std::string_view value);
    bool HasTag(std::string_view value) const { return Tag() == value; }
    /// For cameras and physics, 0..31. A new child starts on its parent's; later changes are not passed down.
    int Layer() const { return layer; }
    Object& SetLayer(int value);
    Object& SetLayerRecursively(int value);

    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return active; }
    Object& SetActive(bool value);

    // The tree. Lookups see inactive objects.

    Object& AddChild(std::string_view childName, Vec3 localPosition = ZERO);
    /// Null at the top of a scene.
    Object* Parent() const { return parent && !parent->isScene ? parent : nullptr; }
    /// The parent for 1, the grandparent for 2, and so on; null above the top.
    Object* Ancestor(int levels) const;
    /// Null moves it to the top of its scene.
    void SetParent(Object* newParent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself too.
    bool IsChildOf(const Object& ancestor) const;
    /// A live view: copy it before adding, moving or immediately destroying children.
    std::span<Object* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is none.
    Object& Child(int index) const;
    /// The child of that name, or the descendant at "a/b/c"; null when there is none.
    Object* Find(std::string_view path) const;
    /// Like `Find`, but throws when there is none.
    Object& At(std::string_view path) const;
    /// The first descendant of that name at any depth.
    Object* FindDescendant(std::string_view descendantName) const;
    /// Visits it and its descendants, parents first.
    void ForEachInSubtree(const std::function<void(Object&)>& visit, Inactive inactive = Inactive::Include);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The pose.

    Vec3 LocalPosition() const { return localPosition; }
    Object& SetLocalPosition(Vec3 value);
    Quat LocalRotation() const { return localRotation; }
    Object& SetLocalRotation(Quat value);
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(localRotation); }
    Object& SetLocalEulerAngles(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    Object& SetLocalScale(Vec3 value);
    Object& SetLocalScale(float value) { return SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Object& SetPosition(Vec3 value);
    Quat Rotation() const { return Posed().worldRotation; }
    Object& SetRotation(Quat value);
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    Object& SetEulerAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }
    /// The product of the scales down the tree, which ignores shear.
    Vec3 WorldScale() const { return Posed().worldScale; }

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    /// Does nothing for a zero direction.
    void SetForward(Vec3 direction, Vec3 up = UP);
    void LookAt(Vec3 point, Vec3 up = UP) { SetForward(point - Position(), up); }
    void Rotate(Vec3 degrees, Space space = Space::Self);

    const Mat4& LocalToWorld() const { return Posed().localToWorld; }
    Vec3 TransformPoint(Vec3 point) const { return LocalToWorld() * Vec4(point, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 point) const;
    /// The same for many points at once, each as it would give.
    void InverseTransformPoints(std::span<Vec3> points) const;
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }
    /// Differs from the last reading whenever the world pose has changed since.
    std::uint32_t PoseStamp() const { return Posed().poseStamp; }

    /// From now on its components get `OnMoved`.
    void ReportMoves() { reportsMoves = true; }

    // Components. Lookups match base classes too.

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* Get() const
    {
        return static_cast<T*>(FindOwn(&Cast<T>));
    }

    /// Throws when there is none.
    template <class T>
    T& Require() const
    {
        if (T* found = Get<T>())
            return *found;
        ThrowMissingComponent(typeid(T));
    }

    template <class T>
    std::vector<T*> GetAll() const
    {
        std::vector<T*> found;
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        return found;
    }

    /// On this object or below it, depth first.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Include) const
    {
        return static_cast<T*>(FindBelow(&Cast<T>, inactive));
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Include)
    {
        std::vector<T*> found;
        CollectBelow(found, inactive);
        return found;
    }

    /// On this object or above it.
    template <class T>
    T* GetInParent() const
    {
        for (const Object* object = this; object; object = object->parent) {
            if (T* found = object->Get<T>())
                return found;
        }
        return nullptr;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

private:
    friend class World;
    using Matcher = void* (*)(Component*);

    template <class T>
    static void* Cast(Component* component)
    {
        return dynamic_cast<T*>(component);
    }

    Object(std::string_view name, Object* parent);

    void Attach(std::unique_ptr<Component> component);
    void* FindOwn(Matcher matcher) const;
    void ForgetLookups() { lookups = {}; }
    void* FindBelow(Matcher matcher, Inactive inactive) const;
    /// Its own and its descendants' components of type `T`, parents first, as `ForEachInSubtree` visits them.
    template <class T>
    void CollectBelow(std::vector<T*>& found, Inactive inactive) const
    {
        if (inactive == Inactive::Skip && !active)
            return;
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        for (std::size_t i = 0; i < children.size(); ++i)
            children[i]->CollectBelow(found, inactive);
    }
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void MarkMoved();
    void ComputePose() const;
    /// A point in the parent's space, in its own, given the conjugate of its local rotation.
    Vec3 IntoOwnSpace(Vec3 inParent, Quat unturn) const;
    const Object& Posed() const
    {
        if (moved)
            ComputePose();
        return *this;
    }

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool active = true;
    bool dying = false;
    bool isScene = false;
    bool reportsMoves = false;
    mutable bool moved = true;
    Object* parent;
    /// Owned.
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    /// What the last few lookups of one component type found, none included. A component's type never changes, so
    /// they hold until a component is added or taken away.
    struct Lookup {
        Matcher matcher = nullptr;
        void* match = nullptr;
    };
    static constexpr std::size_t REMEMBERED_LOOKUPS = 4;
    mutable std::array<Lookup, REMEMBERED_LOOKUPS> lookups{};
    mutable std::uint8_t nextLookup = 0;
    /// Off while it is being taken apart, when components go one by one.
    bool remembersLookups = true;
    /// While a template is being built around the object, the components that wait to be woken.
    std::vector<Component*>* sleepers = nullptr;

    Vec3 localPosition = ZERO;
    Quat localRotation = UNROTATED;
    Vec3 localScale = ONE;
    mutable Mat4 localToWorld{1};
    mutable Quat worldRotation = UNROTATED;
    mutable Vec3 worldScale = ONE;
    mutable std::uint32_t poseStamp = 0;
};

/// A new empty object at the top of the newest scene.
Object& NewObject(std::string_view name);
/// Moves the object to the top of a scene that is never unloaded.
void KeepAcrossScenes(Object& object);

/// Destroys at the end of the frame; until then nothing changes. Null is ignored.
void Destroy(Object* object);
void Destroy(Component* component);
void DestroyChildren(Object& object);
/// Runs the hooks, empties every `Ref` and leaves the tree now. The memory lasts until the end of the frame.
void DestroyImmediate(Object* object);
void DestroyImmediate(Component* component);

/// Active objects only, in the order they got the tag.
Object* FindWithTag(std::string_view tag);
std::vector<Object*> FindAllWithTag(std::string_view tag);

/// The parent of all scenes.
Object& SceneTree();

/// The first `T` on an active object of any scene. It walks the whole tree, so keep the result.
template <class T>
T* FindComponent()
{
    return SceneTree().GetInChildren<T>(Inactive::Skip);
}

} // namespace engine
