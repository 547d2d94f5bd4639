/*
 * Parses a binary glTF file and hands out its accessors as plain floats. The constructor fills
 * `gltf`, and `Vectors` goes through `Numbers`, which checks shape and range before `ReadNumber`
 * touches a byte. What fails leaves as an exception: a `Failure`, or the one `at` throws for an
 * unknown index.
 */
#include "engine/render/GlbFile.h"

#include "engine/base/Failure.h"

#include <cstring>

namespace engine {
namespace {

// A normalized integer is divided by the largest value of its type: an unsigned byte of 51 gives
// 51 / 255 = 0.2.
template <class T>
float ReadAs(const unsigned char* bytes, bool normalized)
{
    T value;
    // Copied, since the bytes may lie at an address that is not aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor)
{
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(bytes, false);
    default: throw Failure("an accessor has an unknown type");
    }
}

} // namespace

GlbFile::GlbFile(const std::string& bytes)
{
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // Only the first line of the parser's message is kept, or all of it when it has no line break.
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&gltf, &error, &warning, data, static_cast<unsigned>(bytes.size())))
        throw Failure(error.substr(0, error.find('\n')));
}

std::vector<float> GlbFile::Numbers(int accessorIndex, int width) const
{
    const auto& accessor = gltf.accessors.at(accessorIndex);
    const auto& view = gltf.bufferViews.at(accessor.bufferView);
    const auto& bytes = gltf.buffers.at(view.buffer).data;
    const int stride = accessor.ByteStride(view);
    // tinygltf gives -1 for a stride it cannot work out.
    if (stride <= 0 || tinygltf::GetNumComponentsInType(accessor.type) != width)
        throw Failure("an accessor has the wrong shape");

    const std::size_t numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // An empty accessor is refused, so `count - 1` below cannot wrap. Bounding count and start by
    // the buffer first keeps the sum below from overflowing.
    const bool plausible = accessor.count > 0 && std::max(accessor.count, start) <= bytes.size();
    if (!plausible || start + (accessor.count - 1) * stride + numberSize * width > bytes.size())
        throw Failure("an accessor lies outside its buffer");

    std::vector<float> numbers;
    numbers.reserve(accessor.count * width);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (int i = 0; i < width; ++i)
            numbers.push_back(ReadNumber(&bytes[start + element * stride + i * numberSize], accessor));
    }
    return numbers;
}

std::vector<Vec4> GlbFile::Vectors(int accessorIndex, float filler) const
{
    // A 4x4 matrix has 16 numbers, is clamped to 4 here, and is then refused by `Numbers` as the
    // wrong shape.
    const int width = std::clamp(tinygltf::GetNumComponentsInType(gltf.accessors.at(accessorIndex).type), 1, 4);
    const auto numbers = Numbers(accessorIndex, width);
    std::vector<Vec4> vectors(numbers.size() / width, Vec4(filler));
    for (std::size_t i = 0; i < vectors.size(); ++i)
        std::copy_n(&numbers[i * width], width, &vectors[i].x);
    return vectors;
}

} // namespace engine
