/*
 * Holds the body proportions, colours, pattern and feature function of each breed, and looks them
 * up by name. Small constexpr builders supply the proportions shared by similar animals, and the
 * table entries pass in or override what differs. Lookups hand out references into constant
 * tables, except for the courier, which gets an altered copy. Rare coats come from a separate
 * short list, chosen by group number.
 */
#include "dinos/Breeds.h"

#include "dinos/Features.h"

#include <map>

namespace content {
namespace {

using enum Plan;
using enum Pattern;

// Positional values follow the field order of Snout, so the fifth one switches on teeth. The beaks
// name their fields in order to skip teeth, which stays false.
constexpr Snout FANGED{0.62f, 0.76f, 0.5f, 0.95f, true};
constexpr Snout NARROW_FANGED{0.75f, 0.6f, 0.42f, 0.72f, true};
constexpr Snout GENTLE{0.4f, 0.7f, 0.44f, 0.95f};
constexpr Snout SHORT_BEAK{.length = 0.65f, .width = 0.52f, .height = 0.36f, .taper = 0.3f, .beak = true};
constexpr Snout LONG_BEAK{.length = 1.6f, .width = 0.5f, .height = 0.38f, .taper = 0.14f, .beak = true};

// The values are positional and must keep the field order of Anatomy: after the snout come neck
// radius, tail tip, tail radius and leg radius. A field inserted in the middle of that struct
// would shift them in this and the next three builders.
constexpr Anatomy Runner(Vec2 head, float headRadius, Snout snout, Vec2 tailTip = {-2.5f, 1.35f})
{
    return {Biped, 1.3f, {0.62f, 0.62f, 0.85f}, 0.3f, head, headRadius, snout, 0.34f, tailTip, 0.34f, 0.25f};
}

// Sturdier than Runner in trunk, tail and legs. The neck radius is a parameter because it varies
// from 0.3 for PotBelly to the default 0.55.
constexpr Anatomy Heavyweight(Vec2 head, float headRadius, Snout snout, float neckRadius = 0.55f)
{
    return {Biped, 1.35f,      {0.82f, 0.82f, 0.98f}, 0.36f, head, headRadius,
            snout, neckRadius, {-2.6f, 1.1f},         0.48f, 0.35f};
}

// A slope of 0.16, as Brachiosaurus has, lifts the front of the trunk by 1.25 * 0.16 = 0.2 above
// its centre, since the trunk reaches 1.25 forward. The other sauropods leave it level.
constexpr Anatomy Sauropod(Vec2 head, Vec2 tailTip, float slope = 0)
{
    return {Quadruped, 1.3f, {0.92f, 0.86f, 1.25f}, slope, head, 0.7f, GENTLE, 0.36f, tailTip, 0.45f, 0.36f};
}

// Stops at the tail radius, so legRadius keeps the 0.33 default of Anatomy.
constexpr Anatomy Glider(Vec2 head, float headRadius, Snout snout, Vec2 tailTip = {-1.35f, 0.8f})
{
    return {Flier, 0.85f, {0.48f, 0.48f, 0.72f}, 0.25f, head, headRadius, snout, 0.24f, tailTip, 0.2f};
}

// Starts from Runner and changes only what a taller animal with a thin neck needs. The trunk radii
// and tail radius are still Runner's, so a change there shows here too.
constexpr Anatomy Ostrich()
{
    Anatomy anatomy = Runner({1.1f, 3.45f}, 0.6f, SHORT_BEAK, {-2.3f, 2});
    anatomy.trunkHeight = 1.7f;
    anatomy.slope = 0.12f;
    anatomy.neckRadius = 0.21f;
    anatomy.legRadius = 0.22f;
    return anatomy;
}

// Takes its slope, tail radius and leg radius from Heavyweight, while the trunk is made rounder
// and set higher, and the tail shorter.
constexpr Anatomy PotBelly()
{
    Anatomy anatomy = Heavyweight({1.05f, 3.5f}, 0.66f, SHORT_BEAK, 0.3f);
    anatomy.trunk = {0.95f, 0.92f, 1};
    anatomy.trunkHeight = 1.45f;
    anatomy.tailTip = {-1.9f, 1.3f};
    return anatomy;
}

// Fields left out of an entry keep the defaults in Anatomy.h: Triceratops names only its snout, so
// it is a quadruped with the default trunk, head and tail. Common coats give four colours and
// leave horn and iris at their defaults. The keys view string literals, which last as long as the
// program, and the map is const, so parallel jobs can read it and references to its entries stay
// valid.
const std::map<std::string_view, Breed> BREEDS{
    {"Triceratops",
     {{.snout = {0.5f, 0.68f, 0.46f, 0.78f}}, {0xFF9440, 0xFFE9B8, 0x22B8B0, 0xE8484E}, Spots, features::Triceratops}},
    {"Stegosaurus",
     {{.trunkHeight = 1.2f,
       .trunk = {0.9f, 0.88f, 1.25f},
       .head = {1.8f, 1.4f},
       .headRadius = 0.7f,
       .snout = GENTLE,
       .neckRadius = 0.44f,
       .tailTip = {-2.8f, 1.35f}},
      {0x2FB9B0, 0xE9FBD0, 0xFF8A3C, 0xFFD23F},
      Spots,
      features::Stegosaurus}},
    {"Velociraptor",
     {Runner({0.95f, 2.35f}, 0.76f, NARROW_FANGED),
      {0x4A9BF0, 0xE6F5FF, 0xFF6048, 0xFFD23F},
      Stripes,
      features::Velociraptor}},
    {"Parasaurolophus",
     {Heavyweight({1.15f, 2.75f}, 0.76f, {0.72f, 0.68f, 0.32f, 1.15f}, 0.4f),
      {0xFFCB3D, 0xFFF6D6, 0xF0564A, 0x35A7E8},
      Stripes,
      features::Parasaurolophus}},
    {"Ankylosaurus",
     {{.trunkHeight = 0.95f,
       .trunk = {1.05f, 0.7f, 1.2f},
       .head = {1.65f, 1.15f},
       .headRadius = 0.72f,
       .snout = {0.35f, 0.8f, 0.44f, 1},
       .tailTip = {-2.5f, 1.2f},
       .tailRadius = 0.36f},
      {0xF0B869, 0xFFF1CC, 0xA8603A, 0x4F8FBF},
      Spots,
      features::Ankylosaurus}},
    {"Plesiosaurus",
     {{Swimmer, 0.55f, {0.95f, 0.66f, 1.2f}, 0, {1.55f, 2.45f}, 0.68f, GENTLE, 0.3f, {-2.4f, 0.75f}, 0.36f},
      {0x5C7CF0, 0xE2F2FF, 0xA6F0F0, 0xFFB3D1},
      Spots,
      features::Plesiosaurus}},
    {"Pteranodon",
     {Glider({0.85f, 1.55f}, 0.62f, LONG_BEAK),
      {0xEF6A4C, 0xFFEBCF, 0xFFD08A, 0x6FD6E0},
      Stripes,
      features::Pteranodon}},
    {"Tyrannosaurus",
     {Heavyweight({0.95f, 2.65f}, 1, FANGED),
      {0x23A76C, 0xF6F0B0, 0xFF8A3C, 0xFFDE4A},
      Stripes,
      features::Tyrannosaurus}},
    {"Carnotaurus",
     {Heavyweight({1, 2.5f}, 0.92f, {0.32f, 0.78f, 0.52f, 1, true}),
      {0xEC5245, 0xFFE0B8, 0x7A2E48, 0xFFB83D},
      Stripes,
      features::Carnotaurus}},
    {"Styracosaurus",
     {{.snout = {0.55f, 0.64f, 0.46f, 0.72f}},
      {0x4FA8E0, 0xEAF7FF, 0xFFD23F, 0xFF7A59},
      Stripes,
      features::Styracosaurus}},
    {"Dilophosaurus",
     {Runner({1, 2.45f}, 0.74f, NARROW_FANGED),
      {0xC4DB3A, 0xFFFBD6, 0xF5533F, 0xFF9F2E},
      Spots,
      features::Dilophosaurus}},
    {"Brachiosaurus",
     {Sauropod({1.5f, 4.2f}, {-2.7f, 1}, 0.16f),
      {0x62B4F0, 0xEDF8FF, 0x3470C9, 0xFFE07A},
      Spots,
      features::Brachiosaurus}},
    {"Spinosaurus",
     {Heavyweight({1.45f, 2.3f}, 0.78f, {1.25f, 0.56f, 0.38f, 0.85f, true}, 0.46f),
      {0x2E95A8, 0xE0F7E8, 0xFF6B4A, 0xFFC93C},
      Stripes,
      features::Spinosaurus}},
    {"Quetzalcoatlus",
     {Glider({1.05f, 2.3f}, 0.62f, LONG_BEAK),
      {0xFAF0DE, 0xFFFFFF, 0x22A9C4, 0xF0564A},
      Stripes,
      features::Quetzalcoatlus}},
    {"Dimetrodon",
     {{.trunkHeight = 0.82f,
       .trunk = {0.75f, 0.56f, 1.2f},
       .head = {1.65f, 1.12f},
       .headRadius = 0.72f,
       .snout = FANGED,
       .neckRadius = 0.42f,
       .tailTip = {-2.8f, 0.65f},
       .tailRadius = 0.34f,
       .legRadius = 0.27f},
      {0xD9734A, 0xFFE6C0, 0xFFD84A, 0x4AD6C0},
      Spots,
      features::Dimetrodon}},
    {"Compsognathus",
     {Runner({0.85f, 2.35f}, 0.88f, {0.35f, 0.55f, 0.38f, 0.7f}, {-2.5f, 1.9f}),
      {0x4FDCA8, 0xF6FFE0, 0x1D8A8A, 0xFF8A5C},
      Stripes,
      features::Compsognathus}},
    {"Pachycephalosaurus",
     {Heavyweight({1, 2.45f}, 0.85f, {0.32f, 0.6f, 0.42f, 0.75f}, 0.45f),
      {0xF2846B, 0xFFEAD6, 0x5AB8F0, 0xFFE07A},
      Spots,
      features::Pachycephalosaurus}},
    {"Therizinosaurus", {PotBelly(), {0x7C93B8, 0xF4F1E8, 0xFFF3D6, 0xFF9F6B}, Stripes, features::Therizinosaurus}},
    {"Gallimimus", {Ostrich(), {0xFF93AE, 0xFFF0F0, 0xD9407A, 0x4FC3F7}, Stripes, features::Gallimimus}},
    {"Archaeopteryx",
     {Glider({0.75f, 1.55f}, 0.68f, SHORT_BEAK, {-1.6f, 0.85f}),
      {0x2F7FE0, 0xFFF3C4, 0xFF7043, 0x3EE0B8},
      Spots,
      features::Archaeopteryx}},
    {"Amargasaurus",
     {Sauropod({2.35f, 2.75f}, {-2.9f, 1.3f}),
      {0xF5B53F, 0xFFF3CF, 0xD6455D, 0x2A9DB5},
      Stripes,
      features::Amargasaurus}},
    {"Diplodocus",
     {Sauropod({2.9f, 3.05f}, {-4.1f, 2.2f}), {0x8E96E8, 0xF0EEFF, 0xFFD86B, 0x5CE0C8}, Stripes, features::Diplodocus}},
    {"Smilodon",
     {{.trunkHeight = 1.1f,
       .trunk = {0.7f, 0.66f, 1.05f},
       .head = {1.25f, 1.95f},
       .headRadius = 0.9f,
       .snout = {0.2f, 0.6f, 0.4f, 1},
       .tailTip = {-1.7f, 1.7f},
       .tailRadius = 0.17f,
       .legRadius = 0.28f},
      {0xFFAE3D, 0xFFF6E3, 0x8A4A26, 0xD9482B},
      Stripes,
      features::Smilodon}},
    {"Mammoth",
     {{.trunkHeight = 1.4f,
       .trunk = {1, 0.98f, 1.2f},
       .slope = 0.12f,
       .head = {1.35f, 2.15f},
       .headRadius = 0.92f,
       .snout = {0, 0.5f, 0.36f, 0.9f},
       .neckRadius = 0.65f,
       .tailTip = {-1.75f, 1},
       .tailRadius = 0.16f,
       .legRadius = 0.4f},
      {0xB0703F, 0xD9A66B, 0x70402A, 0xF2D9A0},
      Stripes,
      features::Mammoth}},
    {"Protoceratops",
     {{.trunkHeight = 0.9f, .trunk = {0.8f, 0.74f, 1.05f}, .snout = {0.42f, 0.6f, 0.5f, 0.7f, false, true}},
      {0xE0B050, 0xFFF3D0, 0x9A6A3A, 0x58C244},
      Spots,
      features::Protoceratops}},
};

// Unlike the common coats, these set all six colours, with horn and iris last.
constexpr Coat RARE_COATS[] = {
    {0xA468F0, 0xF3E2FF, 0x6BF5F0, 0xFF9BE0, palette::WHITE, 0x18C4E0},
    {0x3D3F94, 0x9FA8F5, 0xFF7AD9, 0x7AF0FF, 0xE0E8FF, 0xFF5CC8},
    {0xF7F2FF, 0xFFE0F2, 0xB56BFF, 0x4FD6FF, 0xE6C8FF, 0x9B4DFF},
    {0xE650B8, 0xFFE0F5, 0xFFF06B, 0x8CF5FF, palette::WHITE, 0x7A2EE0},
    {0x4B3A66, 0xA88FC9, 0x7DFFB0, 0xFFB04A, 0xEDE0FF, 0x2EE08A},
};

} // namespace

// The group's name is the key, so each group in the catalogue needs an entry in BREEDS spelled
// exactly the same.
const Breed& BreedOf(const SpeciesGroup& group)
{
    return BreedNamed(group.name);
}

// Group numbers count from 1. With five coats, group 1 takes index 0, group 5 takes index 4 and
// group 6 starts again at 0, so groups whose numbers differ by five share a coat. Adding a coat to
// the list reassigns those of later groups.
const Coat& RareCoatOf(const SpeciesGroup& group)
{
    return RARE_COATS[static_cast<std::size_t>(group.number - 1) % std::size(RARE_COATS)];
}

// An unknown name makes at() throw std::out_of_range, so a misspelled breed stops the lookup
// instead of yielding an empty animal.
const Breed& BreedNamed(std::string_view name)
{
    return BREEDS.at(name);
}

// Works on a copy, so the Pteranodon in the table keeps its own colours. Both markings colours are
// equal, which makes the courier look the same at odd and even levels.
Breed CourierBreed()
{
    Breed breed = BREEDS.at("Pteranodon");
    breed.coat = {0x3F8CE8, 0xEAF7FF, 0xFFD95C, 0xFFD95C};
    return breed;
}

} // namespace content
