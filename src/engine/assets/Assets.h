#pragma once

#include "engine/base/Failure.h"
#include "engine/base/Single.h"
#include "engine/data/Record.h"

#include <filesystem>
#include <unordered_map>

// An asset's address is its path below the asset folder without the extension. An asset type has
//
//     static constexpr std::string_view EXTENSION;
//     T(std::string_view address, std::string bytes);    // throws when the bytes are damaged
namespace engine {

bool HasAssetFile(std::string_view address, std::string_view extension);
/// Where the asset's file lies; empty for an address that would leave the asset folder.
std::filesystem::path AssetFilePath(std::string_view address, std::string_view extension);
std::optional<std::string> ReadAssetFile(std::string_view address, std::string_view extension);
/// The addresses directly in `folder` that have the extension, sorted.
std::vector<std::string> ListAssetFiles(std::string_view folder, std::string_view extension);
/// What follows the address's last slash.
std::string_view AssetName(std::string_view address);

/// The text of a JSON asset; none when it is missing.
inline std::optional<std::string> FindTextAsset(std::string_view address)
{
    return ReadAssetFile(address, ".json");
}

/// Reads a JSON asset as a `T`, anew on each call. Throws when it is missing or does not fit.
template <class T>
T ReadJsonAsset(std::string_view address)
{
    std::string error = "it is missing";
    if (const auto text = FindTextAsset(address)) {
        if (auto value = FromJson<T>(*text, &error))
            return std::move(*value);
    }
    throw MissingAsset("cannot read " + std::string(address) + ": " + error);
}

namespace detail {

template <class T>
struct AssetCache {
    std::unordered_map<std::string, std::shared_ptr<const T>> loaded;
};

} // namespace detail

/// Loads an asset once and shares it. Null when it is missing; a damaged one is also reported, once.
template <class T>
std::shared_ptr<const T> FindAsset(std::string_view address)
{
    const auto [entry, isNew] = Single<detail::AssetCache<T>>().loaded.try_emplace(std::string(address));
    auto& asset = entry->second;
    if (!isNew)
        return asset;
    try {
        if (auto bytes = ReadAssetFile(address, T::EXTENSION))
            asset = std::make_shared<T>(address, std::move(*bytes));
    } catch (const std::exception& error) {
        ReportFailure("damaged asset " + std::string(address) + ": " + error.what());
    }
    return asset;
}

/// Like `FindAsset`, for an asset that has to exist: a missing one is reported too.
template <class T>
std::shared_ptr<const T> LoadAsset(std::string_view address)
{
    auto asset = FindAsset<T>(address);
    if (!asset && !HasAssetFile(address, T::EXTENSION))
        ReportFailure("missing asset " + std::string(address) + std::string(T::EXTENSION));
    return asset;
}

/// Everything in a folder: the sprites of a sheet, or the clips of a label.
template <class T>
std::vector<std::shared_ptr<const T>> LoadAssets(std::string_view folder)
{
    std::vector<std::shared_ptr<const T>> assets;
    for (const auto& address : ListAssetFiles(folder, T::EXTENSION)) {
        if (auto asset = FindAsset<T>(address))
            assets.push_back(std::move(asset));
    }
    return assets;
}

} // namespace engine
