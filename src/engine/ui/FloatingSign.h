#pragma once

#include <cstdint>

#include "engine/render/Bounds.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace engine {
class Camera;
class MeshRenderer;
class Renderer;
} // namespace engine

// Signs in the world that make room for each other on the screen.
namespace engine::ui {

namespace signs {
class View;
}

/// On a world canvas: while the main camera sees it, it slides across the screen, in its own plane, until it covers
/// no `KeepOut`, no other sign, no mark painted on the ground, its own included, and no `Obstruction` but one that it
/// stands on, and lies wholly on the screen. It goes as short a way as it can, and where no room lies within reach it
/// fades away where it is, until there is room again. Beside another sign it keeps to its own side, in the order in
/// which the two stand across the screen, and it goes over or under one only where neither then hides the other's way
/// down to where it stands, so that each is plainly its own; where that leaves it no room, the signs in its way move
/// aside for it. Once moved, it keeps its place while that is free; it goes home once that is clear, and otherwise back
/// toward it as far as the way is clear. Where it must move, it goes to the nearest room from where it was that stays
/// free for a moment as the view moves on, so that it does not go to and fro while the camera moves. It glides from
/// place to place, unless it would pass over a mark on the way, and shows up where it belongs.
class FloatingSign : public Widget {
public:
    /// Pixels from the bottom left: where the last placement put what it shows. None while it took no part, or found
    /// no room.
    const std::optional<Box>& ScreenBox() const { return placed; }
    /// Pixels from where it stands to where the last placement put it.
    Vec2 Offset() const { return target; }
    /// Slides `tail`, at the middle of its parent's lower edge, along that edge so that it points to where the sign
    /// stands, as far as the edge reaches.
    void AddTail(Rect& tail);
    /// Stretches `link`, a picture on the sign anchored at the middle of its lower edge, from the tip of its first
    /// tail, or that middle, to the middle of its mark as seen, or else to where the sign stands, while it stands so
    /// far from there that the tail alone does not show whose it is; and hides it otherwise.
    void SetLink(Rect& link);
    /// What it stands for, painted on the ground, as a `GroundMark`: its link leads there. Without, that is taken to
    /// lie right below where it stands.
    void SetMark(Renderer& paint);
    /// Whether the last placement found no room for it, so that it is fading away or gone.
    bool IsCrowdedOut() const { return crowdedOut; }
    /// For what is seen only for a moment: it leaves where it stands only to come out from under the keep-outs and
    /// wholly onto the screen, and the other signs take no notice of it, nor it of them.
    void SetPassing(bool value) { passing = value; }

    // What the placement reads of a sign and tells it, once a frame.

    /// The signs that are active and enabled, in the order in which they were first shown. Those that have stopped
    /// being so since the last call are dropped.
    static std::vector<FloatingSign*> Listed();
    bool IsPassing() const { return passing; }
    /// Where it stands, in the world.
    Vec3 Anchor() const;
    /// Its mark, while that shows.
    const Renderer* ShownMark() const;
    /// Whether it shows the way down to what it stands for, with a tail or a link.
    bool LeadsDown() const { return link || !tails.empty(); }
    /// The link, which the placement leaves out of what the sign shows.
    const Object* LinkObject() const { return link ? &link->Self() : nullptr; }
    /// Where the last frame's placement put it, from where it stands; none when it took no part.
    std::optional<Vec2> Held() const;
    /// Pixels from where it stands to where it is shown, on its way to its place.
    Vec2 Shown() const { return shown; }
    /// Notes where it stands on the screen in this frame, and gives how fast that moves, in pixels a second. A step
    /// farther than `most` pixels is a cut, after which it stands still.
    Vec2 Track(Vec2 pixel, float most);
    /// Shrinks it, about where it stands, so that it is seen no larger than `MOST_ENLARGED` times its size on the
    /// screen's own canvas; a camera that comes close would otherwise blow it up.
    void KeepReadableSize(const Camera& camera);
    /// Puts it `pixels` from where it stands, showing in `box`. `glides`: whether it glides there from where it is
    /// shown, rather than goes there at once.
    void MoveBy(Vec2 pixels, const Box& box, const Camera& camera, bool glides);
    /// It found no room, and fades where it is.
    void CrowdOut();
    /// It takes no part, and stands where it belongs.
    void StandStill();

private:
    void Prepare(Painter& painter) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Towards 1 while it has room, and towards 0 while it has none.
    void FadeTowards(float goal);
    /// `moved`: in its parent's space, from where it stands.
    void PointTails(Vec3 moved);
    void StretchLink(const Camera& camera);
    /// Where the link ends, in the world: where its mark is seen, or else where it stands.
    Vec3 LinkEnd(const Camera& camera) const;

    Vec3 rest{};
    Vec3 restScale{1};
    bool passing = false;
    /// Pixels, on the way to the placement, and the placement.
    Vec2 shown{};
    Vec2 target{};
    std::optional<Box> placed;
    std::int64_t placedFrame = -2;
    /// Where it stood on the screen, and how fast that moved.
    Vec2 tracked{};
    Vec2 pace{};
    std::int64_t trackedFrame = -2;
    bool isListed = false;
    bool crowdedOut = false;
    float opacity = 1;
    /// And the place of each on its edge while the sign stands where it belongs.
    std::vector<std::pair<Ref<Rect>, float>> tails;
    Ref<Rect> link;
    Ref<Renderer> mark;
};

/// What floating signs leave uncovered: a box about its object, which moves and grows with it but keeps to the world's
/// axes as it turns, or else, on any canvas, what the object paints
/// (its rectangle when it paints nothing of its own; nothing for an empty text).
class KeepOut : public EngineComponent {
public:
    KeepOut() = default;
    explicit KeepOut(const Bounds& box) : box(box) {}

    /// Pixels from the bottom left. None while it is inactive, transparent or flat, or out of the cameras' sight.
    std::optional<Box> ScreenBox() const;
    /// Whether no sign may lead across it to what it stands for, with its tail or its line, as across the top bar.
    bool IsUncrossed() const { return uncrossed; }
    void SetUncrossed(bool value) { uncrossed = value; }

private:
    void OnCreate() override;

    std::optional<Bounds> box;
    bool uncrossed = false;
};

/// Paint on the ground that shows the player where to stand, on the object of its renderer: no floating sign covers it,
/// whosever it is.
class GroundMark : public EngineComponent {
public:
    /// Those that are enabled on active objects, which alone can be seen, in the order they were made.
    static std::vector<GroundMark*> Enabled();

    /// Where it is painted, as seen. None while it is hidden or not in front of the camera.
    std::optional<Box> ScreenBox(const signs::View& view) const;
    const Renderer* Paint() const { return paint.Get(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Renderer> paint;
    /// How many were made before it.
    std::uint64_t madeAfter = 0;
};

/// What stands in the world, such as a building, that floating signs do not cover, but for those that stand on it:
/// it is seen where the meshes below its body are drawn, each as the screen box of its bounds.
class Obstruction : public EngineComponent {
public:
    Obstruction() = default;
    explicit Obstruction(Object& body) : body(&body) {}

    /// Adds where each of its meshes is seen that lies on `screen`, of those that `sight` may see. None while it is
    /// disabled or inactive.
    void AddScreenBoxes(const signs::View& view, const Frustum& sight, const Box& screen, std::vector<Box>& boxes);

private:
    void OnCreate() override;

    Ref<Object> body;
    /// Its meshes, as found in the frame when they were last looked for: a building changes seldom, and then over
    /// a while.
    std::vector<Ref<MeshRenderer>> meshes;
    std::int64_t lookedFor = 0;
    /// Where they stood in the last frame when they were seen: while that is out of sight, they are not.
    Bounds lastSeen;
};

/// The screen boxes of the keep-outs, except those below `except`.
std::vector<Box> KeptOut(const Object* except = nullptr);

/// Makes room on the screen for every floating sign, for the main camera's view. A step of the engine's frame.
void PlaceSigns();

} // namespace engine::ui
