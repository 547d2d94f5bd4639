#pragma once

#include "Signal.h"

#include <functional>
#include <string>

namespace content {

class Baker;

/// How loud a clip is baked, in decibels of `Signal::Loudness`. The game plays them all at full volume, together.
enum class Level { Patter = -29, Quiet = -24, Music = -21, Normal = -19, Loud = -16 };

/// The clips to bake, each with its recipe.
class Playlist {
public:
    using Channels = std::vector<Signal>;

    void Add(std::string address, Level level, std::function<Channels()> make);
    void AddOneShot(std::string address, Level level, std::function<Signal()> make);
    void AddLoop(std::string address, Level level, double seconds, std::function<Signal()> make);

    void Bake(Baker& baker) const;

private:
    struct Clip {
        std::string address;
        Level level;
        std::function<Channels()> make;
    };

    std::vector<Clip> clips;
};

void AddMusic(Playlist& playlist);
void AddEffects(Playlist& playlist);
void AddVoices(Playlist& playlist);
void AddMachines(Playlist& playlist);

} // namespace content
