/*
 * Encodes a Model as binary glTF. The Writer fills a tinygltf model in its constructor, nodes with
 * their meshes and skins first and clips second, and Bytes then serialises it. Vertex data,
 * indices, matrices and key times all go through AddData into one shared buffer, and the parts
 * refer to each other by list index. Skins and clips name their nodes, so the name table must be
 * complete before either is written. Mirroring affects positions, normals, turns, bind matrices
 * and the winding of triangles, and these have to change together.
 */
#include "kit/Glb.h"
#include "kit/GlbSpace.h"

#include <glm/gtc/matrix_transform.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <numeric>
#include <sstream>

namespace content {
namespace {

using namespace gltf;

// glTF links its parts by index, so the index of the new item is what callers need.
template <class T>
int Append(std::vector<T>& list, T item)
{
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

/// The triangles of one material, with equal corners joined.
struct Surface {
    std::vector<Vec3> positions, normals, colors;
    std::vector<glm::u8vec4> joints;
    std::vector<glm::vec4> weights;
    std::vector<std::uint32_t> indices;
    // Maps the rounded values of a vertex to its index in the lists above.
    std::map<std::array<long, 12>, std::uint32_t> known;

    // Appends one corner. Vertices count as equal when they round to the same key, and the first
    // one seen supplies the exact values. With 8191 steps per unit, x = 1 and x = 1.00005 both
    // give 8191 and are joined, while 1.0001 gives 8192. Normal, color and blend use 255 steps.
    void Add(const Vertex& vertex)
    {
        const auto fine = [](float value) { return std::lround(value * 8191); };
        const auto coarse = [](float value) { return std::lround(value * 255); };
        const Vec3 position = vertex.position, normal = vertex.normal, rgb = vertex.color.rgb;
        // The size of `positions` is the index that a new vertex is about to get, so it must be
        // read before anything is pushed.
        const auto [entry, isNew] = known.try_emplace(
            {fine(position.x), fine(position.y), fine(position.z), coarse(normal.x), coarse(normal.y), coarse(normal.z),
             coarse(rgb.r), coarse(rgb.g), coarse(rgb.b), vertex.bones[0], vertex.bones[1], coarse(vertex.blend)},
            static_cast<std::uint32_t>(positions.size()));
        indices.push_back(entry->second);
        if (!isNew)
            return;
        positions.push_back(OtherHand(position));
        normals.push_back(OtherHand(normal));
        colors.push_back(vertex.color.Linear());
        // glTF wants no joint twice, and joint 0 wherever the weight is 0.
        const bool single = vertex.blend <= 0 || vertex.blend >= 1 || vertex.bones[0] == vertex.bones[1];
        const float blend = single ? 0 : vertex.blend;
        // Bones {2, 5} with blend 0.25 give joints 2, 5 and weights 0.75, 0.25. With blend 1 the
        // comparison picks the second bone, giving joints 5, 0 and weights 1, 0. These lists grow
        // for unskinned meshes too, but are not written for them.
        joints.emplace_back(vertex.bones[vertex.blend >= 1], single ? 0 : vertex.bones[1], 0, 0);
        weights.emplace_back(1 - blend, blend, 0, 0);
    }
};

class Writer {
public:
    explicit Writer(const Model& model)
    {
        file.asset.generator = "Fernvale";
        // AddData appends to buffer 0, so it must exist before the nodes are added.
        file.buffers.emplace_back();
        AddNodes(model);
        for (const Clip& clip : model.clips)
            AddClip(clip);
        // glTF allows no buffer of zero bytes, which a model of bare nodes without clips would
        // leave behind.
        if (file.buffers[0].data.empty())
            file.buffers.clear();
    }

    std::string Bytes()
    {
        std::ostringstream out;
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, out, false, true))
            throw std::runtime_error("cannot encode a model");
        return std::move(out).str();
    }

private:
    struct Named {
        int index;
        glm::mat4 matrix;
    };

    // Takes two passes. The first gives each node an index and the second writes the links, since
    // a child or a bone may come later in the visit than the node that refers to it.
    void AddNodes(const Model& model)
    {
        std::map<const Node*, int> indices;
        model.Visit([&](const Node& node, const glm::mat4& matrix) {
            indices[&node] = Append(file.nodes, Placed(node));
            // emplace keeps the first entry, so when two nodes share a name, bones and tracks find
            // the one visited first.
            named.emplace(node.name, Named{indices[&node], matrix});
        });
        model.Visit([&](const Node& node, const glm::mat4&) {
            // This reference stays valid because the second pass appends meshes, skins and data,
            // but no nodes.
            tinygltf::Node& written = file.nodes[indices[&node]];
            for (const Node& child : node.children)
                written.children.push_back(indices[&child]);
            if (!node.mesh.triangles.empty())
                written.mesh = AddMesh(node);
            if (!node.mesh.bones.empty())
                written.skin = AddSkin(node.mesh);
        });
        tinygltf::Scene scene;
        for (const Node& child : model.children)
            scene.nodes.push_back(indices[&child]);
        file.defaultScene = Append(file.scenes, scene);
    }

    // Leaves out what equals the glTF default. The reader fills the same defaults in again.
    static tinygltf::Node Placed(const Node& node)
    {
        const auto& [position, rotation, scale] = node.placement;
        tinygltf::Node written;
        written.name = node.name;
        if (position != Vec3(0))
            written.translation = {-position.x, position.y, position.z};
        if (rotation != NO_TURN)
            written.rotation = {rotation.x, -rotation.y, -rotation.z, rotation.w};
        if (scale != Vec3(1))
            written.scale = {scale.x, scale.y, scale.z};
        return written;
    }

    // Sorts the triangles into one surface per material, then writes the surfaces in order of
    // slot. The sort is stable, so materials with equal slots keep their order in the mesh.
    int AddMesh(const Node& node)
    {
        const Mesh& mesh = node.mesh;
        std::vector<Surface> surfaces(mesh.materials.size());
        for (const Triangle& triangle : mesh.triangles) {
            // Mirroring reverses the winding, so the corners are taken in the order 0, 2, 1 to
            // keep the front faces in front.
            for (const std::size_t corner : CORNER_ORDER)
                surfaces[triangle.material].Add(triangle.corners[corner]);
        }
        std::vector<std::size_t> order(surfaces.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](auto a, auto b) { return mesh.materials[a].slot < mesh.materials[b].slot; });

        tinygltf::Mesh written;
        written.name = node.name;
        for (const std::size_t index : order) {
            // A material without triangles gets no primitive. AddSurface relies on this, as it
            // reads the first position.
            if (!surfaces[index].indices.empty())
                written.primitives.push_back(AddSurface(surfaces[index], mesh.materials[index], !mesh.bones.empty()));
        }
        return Append(file.meshes, written);
    }

    tinygltf::Primitive AddSurface(const Surface& surface, const Material& material, bool skinned)
    {
        constexpr int VERTICES = TINYGLTF_TARGET_ARRAY_BUFFER, FLOAT = TINYGLTF_COMPONENT_TYPE_FLOAT;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = AddMaterial(material);
        primitive.indices = AddData(surface.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                    TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        primitive.attributes["POSITION"] = AddData(surface.positions, TINYGLTF_TYPE_VEC3, FLOAT, VERTICES);
        Vec3 low = surface.positions[0], high = low;
        for (const Vec3 position : surface.positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        // glTF demands the bounds of positions. They belong to the accessor just added, so they
        // must be set before the next AddData call.
        file.accessors.back().minValues = {low.x, low.y, low.z};
        file.accessors.back().maxValues = {high.x, high.y, high.z};
        primitive.attributes["NORMAL"] = AddData(surface.normals, TINYGLTF_TYPE_VEC3, FLOAT, VERTICES);
        primitive.attributes["COLOR_0"] = AddData(surface.colors, TINYGLTF_TYPE_VEC3, FLOAT, VERTICES);
        if (skinned) {
            primitive.attributes["JOINTS_0"] =
                AddData(surface.joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, VERTICES);
            primitive.attributes["WEIGHTS_0"] = AddData(surface.weights, TINYGLTF_TYPE_VEC4, FLOAT, VERTICES);
        }
        return primitive;
    }

    // Returns the index of an equal material if one was written before. `materials` and
    // `file.materials` grow in step, so an index into one fits the other.
    int AddMaterial(const Material& material)
    {
        if (const auto found = std::find(materials.begin(), materials.end(), material); found != materials.end())
            return static_cast<int>(found - materials.begin());
        materials.push_back(material);
        const Vec3 linear = material.color.Linear();
        tinygltf::Material written;
        written.name = material.name;
        written.pbrMetallicRoughness.baseColorFactor = {linear.r, linear.g, linear.b, material.alpha};
        // The glTF default is 1, fully metallic, so 0 has to be written out.
        written.pbrMetallicRoughness.metallicFactor = 0;
        written.emissiveFactor.assign(3, material.emission);
        written.alphaMode = material.alpha < 1 ? "BLEND" : "OPAQUE";
        if (material.unlit) {
            written.extensions[UNLIT] = tinygltf::Value(tinygltf::Value::Object());
            // Assigned rather than appended, so the extension is listed once however many
            // materials are unlit.
            file.extensionsUsed = {UNLIT};
        }
        return Append(file.materials, written);
    }

    int AddSkin(const Mesh& mesh)
    {
        const glm::mat4 mirror = glm::scale(glm::mat4(1), {-1, 1, 1});
        tinygltf::Skin skin;
        std::vector<glm::mat4> inverseBinds;
        for (const std::string& bone : mesh.bones) {
            skin.joints.push_back(Lookup(bone).index);
            // `mirror` is its own inverse, so this is the inverse of the mirrored bone matrix. A
            // bone moved to x = 2 stands at -2 in the file, and its inverse bind moves by +2.
            inverseBinds.push_back(mirror * glm::inverse(Lookup(bone).matrix) * mirror);
        }
        skin.inverseBindMatrices = AddData(inverseBinds, TINYGLTF_TYPE_MAT4);
        return Append(file.skins, skin);
    }

    // The sampler indices are local to the animation, so each track appends its sampler there and
    // its channel points to it.
    void AddClip(const Clip& clip)
    {
        tinygltf::Animation animation;
        animation.name = clip.name;
        for (const Track& track : clip.tracks) {
            tinygltf::AnimationSampler sampler;
            sampler.input = AddTimes(track.times);
            sampler.output = AddValues(track);
            tinygltf::AnimationChannel channel;
            channel.sampler = Append(animation.samplers, sampler);
            channel.target_node = Lookup(track.node).index;
            channel.target_path = CHANNEL_PATHS[static_cast<std::size_t>(track.channel)];
            animation.channels.push_back(channel);
        }
        file.animations.push_back(animation);
    }

    // Tracks with identical key times share one accessor, across clips too. The times must be in
    // ascending order and not empty, since the first and last serve as the minimum and maximum
    // that glTF requires.
    int AddTimes(const std::vector<float>& times)
    {
        const auto [entry, isNew] = timeAccessors.try_emplace(times);
        if (isNew) {
            entry->second = AddData(times, TINYGLTF_TYPE_SCALAR);
            file.accessors.back().minValues = {times.front()};
            file.accessors.back().maxValues = {times.back()};
        }
        return entry->second;
    }

    int AddValues(const Track& track)
    {
        std::vector<glm::vec4> values;
        for (const glm::vec4 value : track.values)
            values.push_back(OtherHand(track.channel, value));
        if (track.channel == Channel::Rotation)
            return AddData(values, TINYGLTF_TYPE_VEC4);
        // Positions and scales have three components in glTF, so w is dropped here.
        return AddData(std::vector<Vec3>(values.begin(), values.end()), TINYGLTF_TYPE_VEC3);
    }

    // Appends the items to the buffer and gives them a view and an accessor of their own, the
    // layout that the reader expects. The accessor is added last, so callers can set its bounds
    // through `file.accessors.back()`.
    template <class T>
    int AddData(const std::vector<T>& items, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT,
                int target = 0)
    {
        // All views follow one another in one buffer, so sizes in multiples of 4 keep each offset
        // a multiple of 4. Three positions take 36 bytes, and the next view starts right there.
        static_assert(sizeof(T) % 4 == 0, "views must stay aligned");
        std::vector<unsigned char>& data = file.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = items.size() * sizeof(T);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor accessor;
        accessor.bufferView = Append(file.bufferViews, view);
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = items.size();
        return Append(file.accessors, accessor);
    }

    const Named& Lookup(const std::string& name) const
    {
        const auto found = named.find(name);
        if (found == named.end())
            throw std::runtime_error("the model has no node " + name);
        return found->second;
    }

    tinygltf::Model file;
    std::map<std::string, Named> named;
    std::vector<Material> materials;
    std::map<std::vector<float>, int> timeAccessors;
};

} // namespace

std::string ToGlb(const Model& model)
{
    return Writer(model).Bytes();
}

} // namespace content
