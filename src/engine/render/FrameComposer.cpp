/*
 * Turns the running cameras, renderers and canvases into an ordered list of passes. Each camera,
 * lowest depth first, gives one pass for the world and then the passes of its own canvases;
 * overlays come last. For the world, `Look` picks and sorts what is in view, and each sighting is
 * drawn into the pass and then moved by its `DrawShift` total. Screen canvases are split into
 * passes wherever the clip or the need for a depth test changes. One `list` serves all canvases,
 * filled afresh for each.
 */
#include "engine/render/FrameComposer.h"

#include "engine/base/Roster.h"
#include "engine/devices/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawShift.h"
#include "engine/render/FlatSource.h"
#include "engine/render/ModelInstance.h"
#include "engine/time/Time.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float OVERLAY_DEPTH = 4000;

template <class T>
std::vector<T*> Running()
{
    // A copy, so the erase leaves the roster itself alone.
    auto members = Roster<T>::Members();
    std::erase_if(members, [](const T* member) { return !member->IsActiveAndEnabled(); });
    return members;
}

/// Changes all that was added to a pass since this was made.
class Additions {
public:
    // Keeps counts rather than pointers, since the vectors may move as they grow. What was in the
    // pass before stays untouched.
    explicit Additions(Pass& pass)
        : pass(pass), meshes(pass.meshes.size()), shadows(pass.shadows.vertices.size()),
          flats(pass.flats.vertices.size())
    {}

    void Move(Vec3 shift) const
    {
        for (MeshDraw& draw : Meshes()) {
            draw.toWorld[3] += Vec4(shift, 0);
            for (Mat4& bone : draw.bones)
                bone[3] += Vec4(shift, 0);
        }
        ForEachVertex([shift](FlatVertex& vertex) { vertex.position += shift; });
    }

    /// Copies the meshes for drawing again, faintly, where something else hides them.
    void SeeThroughCover() const
    {
        constexpr float OPACITY = 0.65f;
        for (const MeshDraw& draw : Meshes()) {
            MeshDraw& copy = pass.seenThrough.emplace_back(draw);
            copy.tint.a *= OPACITY;
            copy.outline = {};
        }
    }

    void Fade(float opacity) const
    {
        for (MeshDraw& draw : Meshes())
            draw.tint.a *= opacity;
        ForEachVertex([opacity](FlatVertex& vertex) { vertex.color.a *= opacity; });
    }

private:
    std::span<MeshDraw> Meshes() const { return std::span(pass.meshes).subspan(meshes); }

    void ForEachVertex(const auto& change) const
    {
        std::ranges::for_each(std::span(pass.shadows.vertices).subspan(shadows), change);
        std::ranges::for_each(std::span(pass.flats.vertices).subspan(flats), change);
    }

    Pass& pass;
    std::size_t meshes;
    std::size_t shadows;
    std::size_t flats;
};

} // namespace

std::vector<Pass> FrameComposer::Compose()
{
    FrameComposer composer;
    auto cameras = Running<Camera>();
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    // If the lowest camera does not wipe the colour, or there is no camera, a black pass goes
    // first so that nothing of an earlier frame shows through.
    if (cameras.empty() || cameras.front()->Clears() != ClearMode::Color)
        composer.passes.push_back({.clip = composer.screen, .clearColor = BLACK, .clearDepth = composer.screen});
    for (const Camera* camera : cameras)
        composer.AddCamera(*camera);
    composer.AddOverlays();
    // The passes are a member of a local object, so without the move they would be copied.
    return std::move(composer.passes);
}

FrameComposer::FrameComposer()
    : screen{{0, 0}, ScreenSize()}, renderers(Running<Renderer>()), canvases(Running<FlatSource>()),
      shifts(Running<DrawShift>())
{
    std::ranges::stable_sort(canvases, {}, &FlatSource::SortingOrder);
    // Goes through all members, not just the running ones: the renderers below a canvas that is
    // switched off must not turn up in the world instead.
    for (const FlatSource* canvas : Roster<FlatSource>::Members()) {
        if (canvas->DrawSpace() != FlatSpace::World)
            screenCanvasObjects.push_back(&canvas->Self());
    }
}

void FrameComposer::AddCamera(const Camera& camera)
{
    const Object& eye = camera.Self();
    const Vec3 shift = ShiftOf(eye);
    // Moving the camera by `shift` is the same as moving the world by `-shift`. A camera below a
    // shifted body gets the same shift as the body, so the two keep their distance on screen.
    Pass pass{.view = {glm::translate(camera.WorldToClip(), -shift), eye.Position() + shift, eye.Rotation()},
              .clip = screen};
    for (const Sighting& sighting : Look(pass.view, camera.CullingMask())) {
        const Additions added(pass);
        if (sighting.renderer)
            Draw(*sighting.renderer, pass);
        else
            AddWorldCanvas(*sighting.canvas, pass);
        if (sighting.shift != ZERO)
            added.Move(sighting.shift);
        // Comes after the move, so that the copies are shifted as well.
        if (sighting.renderer && sighting.renderer->IsSeenThroughCover())
            added.SeeThroughCover();
    }

    if (camera.Clears() == ClearMode::Color)
        pass.clearColor = camera.BackgroundColor();
    // Flats leave no depth, so a camera that sees nothing else can do without the clear and the test.
    const bool isSolid = !pass.meshes.empty() || pass.sea;
    if (camera.Clears() == ClearMode::Color || (camera.Clears() == ClearMode::Depth && isSolid))
        pass.clearDepth = screen;
    // A camera that clears nothing is tested even with flats alone, because the depth left by
    // earlier passes may hide them.
    pass.depthTested = isSolid || camera.Clears() == ClearMode::Nothing;
    passes.push_back(std::move(pass));

    // A canvas travels with its camera, so neither is shifted.
    const Viewpoint canvasView{camera.WorldToClip(), eye.Position(), eye.Rotation(), eye.Rotation()};
    for (FlatSource* canvas : canvases) {
        if (canvas->DrawSpace() == FlatSpace::Camera && canvas->DrawCamera() == &camera)
            AddScreenCanvas(*canvas, canvasView);
    }
}

void FrameComposer::AddOverlays()
{
    const Vec2 size = screen.max;
    const Viewpoint view{glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -OVERLAY_DEPTH, OVERLAY_DEPTH)};
    for (FlatSource* canvas : canvases) {
        if (canvas->DrawSpace() == FlatSpace::Overlay)
            AddScreenCanvas(*canvas, view);
    }
}

std::vector<FrameComposer::Sighting> FrameComposer::Look(const Viewpoint& view, LayerMask layers) const
{
    const Frustum frustum(view.worldToClip);
    const Vec3 ahead = view.rotation * FORWARD;
    std::vector<Sighting> sightings;
    const auto isInLayers = [layers](const Component& seen) { return (layers & MaskOf(seen.Self().Layer())) != 0; };
    const auto note = [&](const auto& seen, Sighting sighting) {
        if (!frustum.Sees(seen.WorldBounds()) || IsOnScreenCanvas(seen.Self()))
            return;
        sighting.shift = ShiftOf(seen.Self());
        sighting.sortingOrder = seen.SortingOrder();
        sighting.distance = glm::dot(seen.Self().Position() - view.position, ahead);
        sightings.push_back(sighting);
    };

    for (Renderer* renderer : renderers) {
        if (!isInLayers(*renderer) || renderer->Alpha() <= 0)
            continue;
        // Must come before `note`, which reads bounds that posing may change.
        PoseIfSeen(*renderer, frustum);
        note(*renderer, {.renderer = renderer});
    }
    for (FlatSource* canvas : canvases) {
        if (canvas->DrawSpace() == FlatSpace::World && isInLayers(*canvas))
            note(*canvas, {.canvas = canvas});
    }
    // The lower sorting order goes first, and within one order the farthest: distances of 5 and 20
    // give the keys -5 and -20, so the one at 20 is drawn before the one at 5. Equal keys keep
    // their order, with renderers before canvases.
    std::ranges::stable_sort(sightings, {},
                             [](const Sighting& each) { return std::pair(each.sortingOrder, -each.distance); });
    return sightings;
}

void FrameComposer::AddWorldCanvas(FlatSource& canvas, Pass& pass)
{
    Fill(canvas);
    for (const auto& command : list.Commands()) {
        // Other commands are passed over. Renderers below a world canvas reach the pass through
        // `Look`.
        if (command.kind == DrawList::Command::Kind::Triangles)
            pass.flats.Add(command.sprite, list.VerticesOf(command));
    }
}

void FrameComposer::AddScreenCanvas(FlatSource& canvas, const Viewpoint& view)
{
    using Kind = DrawList::Command::Kind;
    Fill(canvas);
    // The innermost clip is last. The screen at the bottom is never popped, so a surplus `PopClip`
    // does nothing.
    std::vector<PixelArea> clips{screen};
    const std::size_t firstPass = passes.size();
    // Goes on with the last pass while the clip and the depth test stay the same, but never with
    // one from before this canvas. Text, a model and text again under one clip thus make three
    // passes. The reference holds only until the next pass is added.
    const auto passFor = [&](bool depthTested) -> Pass& {
        if (passes.size() == firstPass || passes.back().depthTested != depthTested ||
            passes.back().clip != clips.back())
            passes.push_back({.view = view, .clip = clips.back(), .depthTested = depthTested});
        return passes.back();
    };

    for (const auto& command : list.Commands()) {
        if (command.kind == Kind::PushClip)
            clips.push_back(AreaOf(std::array{command.clip.corner, command.clip.opposite}, view).Within(clips.back()));
        else if (command.kind == Kind::PopClip)
            clips.resize(std::max<std::size_t>(clips.size() - 1, 1));
        else if (command.kind == Kind::Triangles)
            passFor(false).flats.Add(command.sprite, list.VerticesOf(command));
        else
            AddCanvasRenderer(command, passFor(true));
    }
    // A pass opened for renderers may have got no mesh, for instance when they were out of view.
    // It then needs neither the test nor the clear.
    for (Pass& pass : std::span(passes).subspan(firstPass)) {
        if (pass.meshes.empty()) {
            pass.depthTested = false;
            pass.clearDepth = {};
        }
    }
}

void FrameComposer::AddCanvasRenderer(const DrawList::Command& command, Pass& pass) const
{
    // Outlines and lively poses reach a little beyond the bounds.
    constexpr float MARGIN = 0.3f;
    Renderer& renderer = *command.renderer;
    if (!renderer.IsActiveAndEnabled() || renderer.Alpha() * command.opacity <= 0)
        return;
    const Frustum frustum(pass.view.worldToClip);
    PoseIfSeen(renderer, frustum);
    // Read after posing, as in `Look`.
    const Bounds bounds = renderer.WorldBounds();
    if (!frustum.Sees(bounds))
        return;

    const Additions added(pass);
    Draw(renderer, pass);
    added.Fade(command.opacity);
    const PixelArea area = AreaOf(bounds.Grown(MARGIN).Corners(), pass.view);
    // Wiping the depth here keeps the world from hiding the model, while renderers in the same
    // pass still hide each other. The area grows to a box around all of them: (100, 100) to (200,
    // 200) with (300, 150) to (400, 250) gives (100, 100) to (400, 250).
    PixelArea& cleared = pass.clearDepth;
    cleared = cleared.IsEmpty() ? area : PixelArea{glm::min(cleared.min, area.min), glm::max(cleared.max, area.max)};
}

void FrameComposer::Fill(FlatSource& canvas)
{
    // This ends the commands of the canvas before, so they must have been used by now.
    list.Clear();
    Guarded([&] { canvas.Fill(list); });
}

void FrameComposer::PoseIfSeen(const Renderer& renderer, const Frustum& frustum)
{
    // A part's own bounds are stale until the model is posed, so the whole model decides.
    constexpr float ROOM_TO_MOVE = 0.5f;
    ModelInstance* model = renderer.model;
    if (!model || !model->poseForDrawing)
        return;
    // The bounds are in the model's own units, so they are grown first and then brought into the
    // world. A model 2 long gets a margin of 1 on each side.
    if (frustum.Sees(model->GetModel().bounds.Grown(ROOM_TO_MOVE).Transformed(model->Self().LocalToWorld())))
        model->PrepareToDraw();
}

void FrameComposer::Draw(Renderer& renderer, Pass& pass)
{
    renderer.drawnFrame = FrameCount();
    renderer.Draw(pass);
}

bool FrameComposer::IsOnScreenCanvas(const Object& object) const
{
    // Starts with the object itself, as a renderer may sit on the canvas's own object.
    for (const Object* above = &object; above; above = above->Parent()) {
        if (std::ranges::count(screenCanvasObjects, above) > 0)
            return true;
    }
    return false;
}

Vec3 FrameComposer::ShiftOf(const Object& object) const
{
    Vec3 total = ZERO;
    // Nested shifts add up: (0.1, 0, 0) on a parent and (0, 0.05, 0) on its child move the child
    // by (0.1, 0.05, 0).
    for (const DrawShift* shift : shifts) {
        if (object.IsChildOf(shift->Self()))
            total += shift->offset;
    }
    return total;
}

PixelArea FrameComposer::AreaOf(std::span<const Vec3> points, const Viewpoint& view) const
{
    Bounds seen;
    for (const Vec3 point : points) {
        const Vec4 clip = view.worldToClip * Vec4(point, 1);
        // A point beside or behind the eye has no place on the screen, so the whole screen is
        // taken instead of too small an area. Written this way round, the test also catches a NaN.
        if (!(clip.w > 0))
            return screen;
        // Brings -1..1 to 0..1 and cuts it to the screen: a clip x of 0 becomes 0.5, which is
        // pixel 960 on a width of 1920.
        seen.Include(glm::clamp(Vec3(clip) / clip.w / 2.0f + 0.5f, 0.0f, 1.0f));
    }
    const Vec2 size = screen.max;
    return {glm::round(Vec2(seen.min) * size), glm::round(Vec2(seen.max) * size)};
}

} // namespace engine
