/*
 * Turns binary glTF bytes back into a Model. tinygltf parses the bytes, then the node tree is
 * walked from the roots of scene 0, with meshes built on the way, and the clips follow. Numbers
 * leave the buffers through one function that accepts a single, tightly packed layout. Indices
 * found in the parsed file are resolved with at(), so one that is out of range throws. Mirroring
 * twice changes nothing, so the conversions that the writer applied are applied again here to undo
 * them.
 */
#include "kit/Glb.h"
#include "kit/GlbSpace.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>

namespace content {
namespace {

using namespace gltf;

// Copies the items of an accessor out of its view. The accessor's own offset and the view's stride
// are not consulted, so the view must hold these items and nothing else.
template <class T>
std::vector<T> Data(const tinygltf::Model& file, int accessorIndex)
{
    const tinygltf::Accessor& accessor = file.accessors.at(accessorIndex);
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& data = file.buffers.at(view.buffer).data;
    // Four Vec3 items need a view of exactly 48 bytes. The check has to precede the copy, which
    // uses the length of the view for both source and target.
    if (view.byteLength != accessor.count * sizeof(T) || view.byteOffset + view.byteLength > data.size())
        throw std::runtime_error("the model is not laid out as the baker writes it");
    std::vector<T> items(accessor.count);
    std::memcpy(items.data(), data.data() + view.byteOffset, view.byteLength);
    return items;
}

// tinygltf leaves a list empty when the file omits the property, so components without a number
// keep those of `vector`. Three numbers replace x, y and z and leave w.
glm::vec4 VectorOr(const std::vector<double>& numbers, glm::vec4 vector)
{
    for (int i = 0; i < std::min(4, static_cast<int>(numbers.size())); ++i)
        vector[i] = static_cast<float>(numbers[i]);
    return vector;
}

Material ReadMaterial(const tinygltf::Material& material)
{
    const glm::vec4 color = VectorOr(material.pbrMetallicRoughness.baseColorFactor, glm::vec4(1));
    // Emission is one number that the writer repeats in three channels, so x is enough to recover
    // it.
    return {material.name, Color::FromLinear(color), color.a, VectorOr(material.emissiveFactor, {}).x,
            material.extensions.contains(UNLIT)};
}

std::vector<Vertex> ReadVertices(const tinygltf::Model& file, const std::map<std::string, int>& attributes)
{
    const auto positions = Data<Vec3>(file, attributes.at("POSITION"));
    const auto normals = Data<Vec3>(file, attributes.at("NORMAL"));
    const auto colors = Data<Vec3>(file, attributes.at("COLOR_0"));
    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < positions.size(); ++i)
        vertices.push_back({OtherHand(positions[i]), OtherHand(normals.at(i)), Color::FromLinear(colors.at(i))});
    // Without joints the vertices keep their default bones. With them, the weights run (1 - blend,
    // blend, 0, 0), so y of the weights is the blend.
    if (attributes.contains("JOINTS_0")) {
        const auto joints = Data<glm::u8vec4>(file, attributes.at("JOINTS_0"));
        const auto weights = Data<glm::vec4>(file, attributes.at("WEIGHTS_0"));
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            vertices[i].bones = {joints.at(i).x, joints.at(i).y};
            vertices[i].blend = weights.at(i).y;
        }
    }
    return vertices;
}

// Each index becomes a full corner again, so vertices that were joined in the file are separate in
// the mesh.
Mesh ReadMesh(const tinygltf::Model& file, const tinygltf::Node& node)
{
    Mesh mesh{.materials = {}};
    for (const tinygltf::Primitive& primitive : file.meshes.at(node.mesh).primitives) {
        const auto vertices = ReadVertices(file, primitive.attributes);
        const auto indices = Data<std::uint32_t>(file, primitive.indices);
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            // The material is appended after its triangles, so the present size of the list is the
            // index it will get.
            Triangle triangle{.material = mesh.materials.size()};
            for (std::size_t i = 0; i < 3; ++i)
                triangle.corners[i] = vertices.at(indices[first + CORNER_ORDER[i]]);
            mesh.triangles.push_back(triangle);
        }
        mesh.materials.push_back(ReadMaterial(file.materials.at(primitive.material)));
    }
    // The order of the joints is kept because the bone numbers in the vertices index this list.
    if (node.skin >= 0) {
        for (const int joint : file.skins.at(node.skin).joints)
            mesh.bones.push_back(file.nodes.at(joint).name);
    }
    return mesh;
}

// Works depth first: the subtree of `node` is complete before `parent` gains its next child, so
// the reference is not used after that.
void ReadNodes(const tinygltf::Model& file, const std::vector<int>& indices, Node& parent)
{
    for (const int index : indices) {
        const tinygltf::Node& read = file.nodes.at(index);
        Node& node = parent.Add(read.name, read.mesh >= 0 ? ReadMesh(file, read) : Mesh{});
        // glTF orders a quaternion x, y, z, w, while Quat takes w first.
        const glm::vec4 turn = OtherHand(Channel::Rotation, VectorOr(read.rotation, {0, 0, 0, 1}));
        node.placement = {OtherHand(VectorOr(read.translation, {})), Quat(turn.w, turn.x, turn.y, turn.z),
                          VectorOr(read.scale, glm::vec4(1))};
        ReadNodes(file, read.children, node);
    }
}

Track ReadTrack(const tinygltf::Model& file, const tinygltf::AnimationChannel& channel,
                const tinygltf::AnimationSampler& sampler)
{
    const auto path = std::find(CHANNEL_PATHS.begin(), CHANNEL_PATHS.end(), channel.target_path);
    // The position of the path in CHANNEL_PATHS is the value of the Channel, so the two must list
    // the channels in the same order.
    Track track{file.nodes.at(channel.target_node).name, static_cast<Channel>(path - CHANNEL_PATHS.begin()),
                Data<float>(file, sampler.input)};
    if (track.channel == Channel::Rotation) {
        track.values = Data<glm::vec4>(file, sampler.output);
    } else {
        for (const Vec3 value : Data<Vec3>(file, sampler.output))
            track.values.emplace_back(value, 0);
    }
    for (glm::vec4& value : track.values)
        value = OtherHand(track.channel, value);
    return track;
}

} // namespace

Model FromGlb(std::string_view bytes)
{
    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<unsigned>(bytes.size())))
        throw std::runtime_error("not a model: " + error);

    Model model;
    ReadNodes(file, file.scenes.at(0).nodes, model);
    for (const tinygltf::Animation& animation : file.animations) {
        Clip clip{animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels)
            clip.tracks.push_back(ReadTrack(file, channel, animation.samplers.at(channel.sampler)));
        model.clips.push_back(std::move(clip));
    }
    return model;
}

} // namespace content
