#pragma once

#include "catalogue/Species.h"
#include "dinos/Anatomy.h"

namespace content {

const Breed& BreedOf(const SpeciesGroup& group);
/// A group's breed, or one of the wild isle's.
const Breed& BreedNamed(std::string_view name);
/// Rare animals wear jewel colours that no common one has.
const Coat& RareCoatOf(const SpeciesGroup& group);
/// The pterosaur that circles the park with a diamond.
Breed CourierBreed();

} // namespace content
