#pragma once

#include "people/Person.h"

namespace content {

inline constexpr Color RANGER_SKIN = 0xFFCFA3;
inline constexpr Color RANGER_HAIR = 0x8A4B26;

/// Eyes, nose, cheeks and a smile.
void AddHumanFace(Person& person);
/// Hair and ears.
void AddHair(Person& person, Color color);
/// A shell around the head that leaves a round opening for the face. In the head's space.
Mesh Hood(const Person& person, Color color, float opening = 0.95f);

} // namespace content
