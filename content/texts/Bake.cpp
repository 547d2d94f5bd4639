/*
 * Merges each language folder's JSON files into one dictionary, checks it against the English one
 * and writes it out as a single localization file.
 */
#include "kit/Baker.h"
#include "kit/Dictionary.h"

namespace {

namespace fs = std::filesystem;

constexpr auto ORIGINAL_LANGUAGE = "en";

content::Dictionary ReadLanguage(const fs::path& folder)
{
    content::Dictionary dictionary(folder.filename());
    // A directory is listed in no set order, so the files go through a sorted set to be merged in
    // the same order each time.
    for (const auto& file : std::set<fs::path>(fs::directory_iterator(folder), fs::directory_iterator())) {
        if (file.extension() == ".json")
            dictionary.Merge(file.filename(), content::ReadFile(file));
    }
    return dictionary;
}

void BakeTexts(content::Baker& baker)
{
    const auto original = ReadLanguage(baker.SourceFolder() / ORIGINAL_LANGUAGE);
    // The original's folder is among these, so English is written here too.
    for (const auto& folder : fs::directory_iterator(baker.SourceFolder())) {
        if (!folder.is_directory())
            continue;
        const auto dictionary = ReadLanguage(folder.path());
        dictionary.CheckAgainst(original);
        baker.Write(fmt::format("Localization/{}.json", folder.path().filename().string()), dictionary.ToJson());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return content::RunBaker(argc, argv, BakeTexts);
}
