#pragma once

#include "people/Person.h"

/// Things that several figures wear. Hats are in the space of `Person::PutOn`.
namespace content::wardrobe {

Mesh BrimmedHat(const Person& person, Color color, Color band, float brim = 1.45f, float height = 0.72f);
Mesh TopHat(const Person& person, Color color, Color band);
Mesh Cap(const Person& person, Color color, Color peak);
/// The flat-topped cap of a uniform.
Mesh PeakedCap(const Person& person, Color color, Color peak);
Mesh Beret(const Person& person, Color color);
Mesh Toque(const Person& person);
Mesh SailorHat(const Person& person);
Mesh Crown(int sides = 10);
/// A small round knob, such as a nose or a bobble, with few faces.
Mesh Bead(float radius);

void AddBackpack(Person& person, Color color);
void AddCape(Person& person, Color color, const Material& material = {});
void AddScarf(Person& person, Color color);
void AddShirtAndTie(Person& person, Color tie);
void AddBowTie(Person& person, Color color);
void AddButtons(Person& person, Color color, float x = 0);
void AddDungarees(Person& person, Color color);
void AddGlasses(Person& person, Color frame);
void AddSunglasses(Person& person);

// Whole outfits that both a visitor and the avatar may wear.
void DressAsChef(Person& person);
void DressAsSailor(Person& person);
void DressAsScientist(Person& person);

} // namespace content::wardrobe
