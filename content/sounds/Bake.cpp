/*
 * Fills one playlist with the four groups of clips, then bakes them in a single call.
 */
#include "Playlist.h"
#include "kit/Baker.h"

int main(int argc, char** argv)
{
    return content::RunBaker(argc, argv, [](content::Baker& baker) {
        content::Playlist playlist;
        AddMusic(playlist);
        AddMachines(playlist);
        AddEffects(playlist);
        AddVoices(playlist);
        playlist.Bake(baker);
    });
}
