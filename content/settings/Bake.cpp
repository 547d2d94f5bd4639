/*
 * Copies two JSON files from the source folder into the bake as they are, under their own names.
 */
#include "kit/Baker.h"

int main(int argc, char** argv)
{
    return content::RunBaker(argc, argv, [](content::Baker& baker) {
        for (const char* file : {"settings.json", "remote-flags.json"})
            baker.Write(file, content::ReadFile(baker.SourceFolder() / file));
    });
}
