/*
 * Runs a baker as a command-line program and keeps the asset folder in step with what it makes.
 * `RunBaker` lets `bake` write through `Baker::Write`, which records each name. Those names then
 * decide which files of the last manifest are deleted, and become the next manifest.
 */
#include "kit/Baker.h"

#include <fmt/format.h>

#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <vector>

namespace content {
namespace {

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
        throw std::runtime_error("cannot write " + path.string());
}

void RemoveStale(const Baker& baker, const std::filesystem::path& assetFolder, const std::filesystem::path& manifest)
{
    // Without a manifest, as on a first run, the loop ends at once and nothing is removed.
    std::ifstream previous(manifest);
    for (std::string file; std::getline(previous, file);) {
        // A run that wrote nothing leaves a manifest of one blank line, which would otherwise
        // stand for the asset folder itself.
        if (!file.empty() && !baker.Written().contains(file))
            std::filesystem::remove(assetFolder / file);
    }
}

} // namespace

Baker::Baker(std::filesystem::path sourceFolder, std::filesystem::path assetFolder)
    : sourceFolder(std::move(sourceFolder)), assetFolder(std::move(assetFolder))
{}

void Baker::Write(const std::string& file, std::string_view bytes)
{
    const auto path = assetFolder / file;
    {
        // Guards the set of names and the making of folders. The bytes are written after it is
        // released, so threads do not wait for each other's files.
        const std::scoped_lock lock(mutex);
        if (!written.insert(file).second)
            throw std::runtime_error(file + " is made twice");
        std::filesystem::create_directories(path.parent_path());
    }
    WriteFile(path, bytes);
}

int RunBaker(int argc, char** argv, const std::function<void(Baker&)>& bake)
{
    if (argc != 4) {
        fmt::print(stderr, "usage: {} SOURCE_FOLDER ASSET_FOLDER MANIFEST\n", argv[0]);
        return 2;
    }
    try {
        Baker baker(argv[1], argv[2]);
        bake(baker);
        // Has to come before the manifest is overwritten, since it reads the old one. If `bake`
        // throws, neither step runs and the old manifest stays.
        RemoveStale(baker, argv[2], argv[3]);
        WriteFile(argv[3], fmt::format("{}\n", fmt::join(baker.Written(), "\n")));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    constexpr int THREADS = 4;
    std::atomic<std::size_t> next = 0;
    // Declared after `next`, which the threads use by reference: on an exception the futures go
    // first, and each waits for its thread.
    std::vector<std::future<void>> workers;
    for (int i = 0; i < THREADS; ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        }));
    }
    for (auto& worker : workers)
        worker.get();
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

} // namespace content
