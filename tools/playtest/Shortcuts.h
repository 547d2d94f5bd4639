#pragma once

#include "playtest/Playthrough.h"

// Ways to set a game up for a test or a picture without playing it. Each is also a verb of scripts.
namespace playtest {

void SetCoins(double balance);
void SetDiamonds(double balance);
/// Gives the experience that the next level lacks.
void GainLevel();
/// Stands the avatar on the floor there.
void PutAvatar(float x, float z);
/// Settles it too, if a nest is named.
void AddDino(const std::string& species, const std::string& nestID = "");
/// Puts new fossils into the backpack.
void AddFossils(int count);
/// The site of that id, whether or not it shows. Its plot must be in the scene.
engine::Object& DigSite(const std::string& relicID);
/// Stands the avatar on a dig site until the egg is out and its game takes taps.
void DigUpEgg(Playthrough& play, const std::string& relicID);
/// Stands the avatar in the zone where the building is used.
void VisitConstruction(const std::string& id);

// These rewrite the save and start the game again, so keep no pointer across them. They give no experience.

/// From level 7 on there is no tutorial.
void SetLevel(Playthrough& play, int level);
/// Opens the plots and those that lead to them. With `upgraded`, the named ones reach their highest level.
void OpenPlots(Playthrough& play, const std::vector<std::string>& ids, bool upgraded = false);
/// Builds the constructions at level 1, with the plots and constructions that they presume.
void Build(Playthrough& play, const std::vector<std::string>& ids);
/// Every plot, pen and building, with attendants, dinosaurs in every pen and full wallets.
void FullPark(Playthrough& play);

} // namespace playtest
