/*
 * Builds a model from the bytes of a binary glTF file. `ModelReader` reads the materials first,
 * then walks the nodes and their meshes, and last reads the clips: meshes pick materials by index,
 * and tracks look up the places that the walk gave to nodes. Positions, normals, rotations,
 * matrices, keys and the winding of triangles are all mirrored on the way in, and they must stay
 * in step. With an address, each mesh part also gets a source that reads its arrays from the file
 * again.
 */
#include "engine/render/Model.h"

#include "engine/assets/Assets.h"
#include "engine/base/Failure.h"
#include "engine/render/Gamma.h"
#include "engine/render/GlbFile.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <numeric>

namespace engine {
namespace {

// glTF is right-handed. Multiplying by these mirrors it in x.
constexpr Vec4 MIRROR_POINT{-1, 1, 1, 1};
// In the order x, y, z, w. A quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0,
// 0.707), the opposite turn; one about x stays as it is.
constexpr Vec4 MIRROR_ROTATION{1, -1, -1, 1};

// Mirrors on both sides, so the result takes mirrored points to mirrored points. A move by (2, 0,
// 0) becomes one by (-2, 0, 0), and the identity stays the identity.
Mat4 Mirrored(const Mat4& transform)
{
    const Mat4 mirror = glm::scale(Mat4(1), Vec3(MIRROR_POINT));
    return mirror * transform * mirror;
}

// Overwrites only as many components as there are numbers: {2, 3, 4} over (1, 1, 1, 1) gives (2,
// 3, 4, 1), and an empty list gives the fallback.
Vec4 VectorOr(const std::vector<double>& numbers, Vec4 fallback)
{
    std::copy_n(numbers.begin(), std::min<std::size_t>(numbers.size(), 4), &fallback.x);
    return fallback;
}

ModelNode ReadPose(const tinygltf::Node& source)
{
    ModelNode node;
    // A node holds either a whole matrix or separate parts. The matrix is mirrored before it is
    // split, and its skew and perspective are dropped.
    if (source.matrix.size() == 16) {
        Vec3 skew;
        Vec4 perspective;
        const Mat4 transform = Mirrored(glm::make_mat4(source.matrix.data()));
        glm::decompose(transform, node.scale, node.rotation, node.position, skew, perspective);
        return node;
    }
    const Vec4 rotation = VectorOr(source.rotation, {0, 0, 0, 1}) * MIRROR_ROTATION;
    node.position = VectorOr(source.translation, Vec4(0)) * MIRROR_POINT;
    node.rotation = QuatFromXyzw(rotation.x, rotation.y, rotation.z, rotation.w);
    // Not mirrored: a factor along x is the same on either side.
    node.scale = VectorOr(source.scale, Vec4(1));
    return node;
}

MaterialPtr ReadMaterial(const tinygltf::Material& source)
{
    // glTF gives the base colour in linear values, while a `Material` holds sRGB.
    auto material =
        std::make_shared<Material>(FromLinear(VectorOr(source.pbrMetallicRoughness.baseColorFactor, Vec4(1))));
    material->name = source.name;
    // Of the emissive colour only green counts, as the strength: (0.2, 0.8, 0.1) gives 0.8.
    material->emission = VectorOr(source.emissiveFactor, Vec4(0)).g;
    material->unlit = source.extensions.contains("KHR_materials_unlit");
    // Replaces what the constructor took from the alpha: a colour with alpha 0.5 stays opaque
    // unless the file asks for blending.
    material->translucent = source.alphaMode == "BLEND";
    return material;
}

// Weights (0.2, 0.6, 0, 0) come out as 0.6 / 0.8 = 0.75 and 0.2 / 0.8 = 0.25, with their joints in
// the same order. When all are zero the loop ends at once, and the vertex follows bone 0 with full
// weight.
VertexBones SortedBones(Vec4 joints, Vec4 weights, std::size_t boneCount)
{
    std::array order{0, 1, 2, 3};
    std::ranges::stable_sort(order, std::greater(), [&](int i) { return weights[i]; });
    const float total = weights.x + weights.y + weights.z + weights.w;
    VertexBones result;
    for (int i = 0; i < 4 && weights[order[i]] > 0; ++i) {
        const float joint = joints[order[i]];
        // Written as a negation so that NaN is refused too. The limit of 256 is there because a
        // bone's index is stored in eight bits.
        if (!(joint >= 0 && joint < static_cast<float>(std::min<std::size_t>(boneCount, 256))))
            throw Failure("a vertex follows an unknown bone");
        result.bones[i] = static_cast<std::uint8_t>(joint);
        result.weights[i] = weights[order[i]] / total;
    }
    return result;
}

// Without indices the vertices are taken in order, three to a triangle. Each triangle (a, b, c)
// leaves as (a, c, b), and `at` throws when the count is not a multiple of three.
std::vector<std::uint32_t> ReadIndices(const GlbFile& file, const tinygltf::Primitive& primitive,
                                       std::size_t vertexCount)
{
    std::vector<std::uint32_t> indices;
    if (primitive.indices < 0) {
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
    } else {
        const auto numbers = file.Numbers(primitive.indices, 1);
        indices.reserve(numbers.size());
        for (const float index : numbers) {
            if (!(index >= 0 && index < static_cast<float>(vertexCount)))
                throw Failure("a triangle uses an unknown vertex");
            indices.push_back(static_cast<std::uint32_t>(index));
        }
    }
    // Mirroring turned every triangle inside out.
    for (std::size_t i = 0; i < indices.size(); i += 3)
        std::swap(indices.at(i + 1), indices.at(i + 2));
    return indices;
}

MeshPart::Arrays ReadArrays(const GlbFile& file, const tinygltf::Primitive& primitive, std::size_t boneCount)
{
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
        throw Failure("a mesh is not made of triangles");
    const auto positions = file.Vectors(primitive.attributes.at("POSITION"));
    // A missing attribute is filled with the usual value for every vertex. One that is there but
    // narrower than four takes only the usual w, so a colour of three numbers gets alpha 1. One
    // with fewer elements than the positions throws in the loop below.
    const auto attribute = [&](const std::string& name, Vec4 usual) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::vector(positions.size(), usual)
                                                   : file.Vectors(found->second, usual.w);
    };
    const auto normals = attribute("NORMAL", Vec4(UP, 0));
    const auto colors = attribute("COLOR_0", Vec4(1));
    const auto joints = attribute("JOINTS_0", Vec4(0));
    const auto weights = attribute("WEIGHTS_0", Vec4(0));

    // Sized exactly: the park holds a great many of these.
    MeshPart::Arrays arrays;
    arrays.vertices.reserve(positions.size());
    // Without bones the skin stays empty, which is how a part is known to be rigid.
    if (boneCount > 0)
        arrays.skin.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        arrays.vertices.push_back({positions[i] * MIRROR_POINT, normals.at(i) * MIRROR_POINT, colors.at(i)});
        if (boneCount > 0)
            arrays.skin.push_back(SortedBones(joints.at(i), weights.at(i), boneCount));
    }
    arrays.indices = ReadIndices(file, primitive, positions.size());
    return arrays;
}

/// The arrays of one primitive, read from the model's file once more.
MeshPart::Arrays RereadArrays(const std::string& address, int mesh, int primitive, std::size_t boneCount)
{
    const auto bytes = ReadAssetFile(address, Model::EXTENSION);
    if (!bytes)
        throw Failure(address + " is gone");
    // Parses the whole file for a single primitive, so each part that was let go costs a full
    // parse when it is next read.
    const GlbFile file(*bytes);
    return ReadArrays(file, file.gltf.meshes.at(mesh).primitives.at(primitive), boneCount);
}

// Lives only while the Model's constructor runs, and fills that model through a reference.
class ModelReader {
public:
    ModelReader(std::string_view address, const std::string& glb, Model& model)
        : file(glb), model(model), address(address.empty() ? nullptr : std::make_shared<const std::string>(address))
    {}

    void Read()
    {
        std::ranges::transform(file.gltf.materials, std::back_inserter(materials), ReadMaterial);
        // tinygltf gives -1 when the file names no default scene, and the first one is taken then.
        // A file without scenes throws.
        for (const int top : file.gltf.scenes.at(std::max(file.gltf.defaultScene, 0)).nodes)
            ReadNode(top, -1, Mat4(1));
        for (const auto& animation : file.gltf.animations)
            model.clips.push_back(ReadClip(animation));
    }

private:
    // Goes depth first and adds a node before its children, so a parent's index is lower than
    // theirs.
    void ReadNode(int index, int parent, const Mat4& parentToRoot)
    {
        const auto& source = file.gltf.nodes.at(index);
        const int place = static_cast<int>(model.nodes.size());
        // A node reached twice, through two parents or a loop, throws here, which also keeps the
        // recursion from running for ever.
        if (!placeOfNode.emplace(index, place).second)
            throw Failure("the nodes are not a tree");

        ModelNode node = ReadPose(source);
        node.name = source.name;
        node.parent = parent;
        const Mat4 toRoot =
            glm::scale(glm::translate(parentToRoot, node.position) * glm::mat4_cast(node.rotation), node.scale);
        if (source.mesh >= 0) {
            // Nodes with the same mesh and skin share one `Mesh`. The same mesh under another skin
            // is read separately, as its bones differ.
            MeshPtr& shared = meshes[{source.mesh, source.skin}];
            if (!shared)
                shared = ReadMesh(source);
            node.mesh = shared;
            // Covers the meshes where the nodes' own poses put them, with no clip applied.
            model.bounds.Include(shared->bounds.Transformed(toRoot));
        }
        model.nodes.push_back(std::move(node));
        for (const int child : source.children)
            ReadNode(child, place, toRoot);
    }

    MeshPtr ReadMesh(const tinygltf::Node& node) const
    {
        const auto& source = file.gltf.meshes.at(node.mesh);
        auto mesh = std::make_shared<Mesh>();
        mesh->name = source.name;
        if (node.skin >= 0)
            mesh->bones = ReadBones(file.gltf.skins.at(node.skin));
        const std::size_t boneCount = mesh->bones.size();
        for (int index = 0; index < std::ssize(source.primitives); ++index) {
            const auto& primitive = source.primitives[index];
            MeshPart::Source reread;
            if (address) {
                // Captures values and the shared address, not `this`, because the source outlives
                // the reader.
                reread = [address = address, mesh = node.mesh, index, boneCount] {
                    return RereadArrays(*address, mesh, index, boneCount);
                };
            }
            const MeshPart& part = mesh->parts.emplace_back(
                ReadArrays(file, primitive, boneCount),
                primitive.material < 0 ? MakeMaterial(WHITE) : materials.at(primitive.material), std::move(reread));
            for (const MeshVertex& vertex : part.Vertices())
                mesh->bounds.Include(vertex.position);
        }
        return mesh;
    }

    std::vector<MeshBone> ReadBones(const tinygltf::Skin& skin) const
    {
        // Kept in the order of the skin's joints, since the vertices name their bones by place in
        // that list.
        std::vector<MeshBone> bones;
        for (const int joint : skin.joints)
            bones.push_back({file.gltf.nodes.at(joint).name});
        // Without matrices, each `meshToBone` stays the identity.
        if (skin.inverseBindMatrices < 0)
            return bones;
        const auto numbers = file.Numbers(skin.inverseBindMatrices, 16);
        for (std::size_t i = 0; i < bones.size(); ++i)
            bones[i].meshToBone = Mirrored(glm::make_mat4(&numbers.at(16 * i)));
        return bones;
    }

    ModelClip ReadClip(const tinygltf::Animation& animation) const
    {
        ModelClip clip{animation.name};
        for (const auto& channel : animation.channels) {
            // Skips channels for morph weights and those whose node the walk never reached, which
            // has no place in the model.
            if (channel.target_path == "weights" || !placeOfNode.contains(channel.target_node))
                continue;
            clip.tracks.push_back(ReadTrack(channel, animation.samplers.at(channel.sampler)));
            // `Numbers` refuses an empty accessor, so a track has at least one time and `back` is
            // valid. The clip is as long as its longest track.
            clip.length = std::max(clip.length, clip.tracks.back().times.back());
        }
        return clip;
    }

    ModelTrack ReadTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const
    {
        ModelTrack track;
        track.nodeIndex = placeOfNode.at(channel.target_node);
        track.node = model.nodes[track.nodeIndex].name;
        track.stepped = sampler.interpolation == "STEP";
        track.times = file.Numbers(sampler.input, 1);
        Vec4 mirror = MIRROR_POINT;
        if (channel.target_path == "rotation") {
            track.channel = ModelTrack::Channel::Rotation;
            mirror = MIRROR_ROTATION;
        } else if (channel.target_path == "scale") {
            track.channel = ModelTrack::Channel::Scale;
            mirror = Vec4(1);
        }
        // A spline's key lies between its two tangents.
        const bool hasTangents = sampler.interpolation == "CUBICSPLINE";
        const auto values = file.Vectors(sampler.output);
        // With tangents there are three outputs to a key, so key 2 has its value at 3 * 2 + 1 = 7;
        // the tangents themselves are not kept. Too few outputs make `at` throw.
        for (std::size_t i = 0; i < track.times.size(); ++i)
            track.values.push_back(values.at(hasTangents ? 3 * i + 1 : i) * mirror);
        return track;
    }

    GlbFile file;
    Model& model;
    /// Where the file can be read again; null when it came from elsewhere.
    std::shared_ptr<const std::string> address;
    // In the file's order, as primitives refer to them by index.
    std::vector<MaterialPtr> materials;
    /// By the file's mesh and skin.
    std::map<std::pair<int, int>, MeshPtr> meshes;
    // From a node's index in the file to its index in `model.nodes`, which differ when the walk
    // meets nodes in another order.
    std::map<int, int> placeOfNode;
};

} // namespace

Model::Model(std::string_view address, const std::string& glb)
{
    ModelReader(address, glb, *this).Read();
}

// Gives the first clip of that name, or null. The pointer leads into `clips`, so it holds only as
// long as that list is left unchanged.
const ModelClip* Model::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find(clips, name, &ModelClip::name);
    return found == clips.end() ? nullptr : &*found;
}

} // namespace engine
