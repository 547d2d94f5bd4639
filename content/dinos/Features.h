#pragma once

namespace content {

class Figure;

/// What makes each outline: horns, plates, sails, crests and wings.
namespace features {

void Triceratops(Figure& figure);
void Stegosaurus(Figure& figure);
void Velociraptor(Figure& figure);
void Parasaurolophus(Figure& figure);
void Ankylosaurus(Figure& figure);
void Plesiosaurus(Figure& figure);
void Pteranodon(Figure& figure);
void Tyrannosaurus(Figure& figure);
void Carnotaurus(Figure& figure);
void Styracosaurus(Figure& figure);
void Dilophosaurus(Figure& figure);
void Brachiosaurus(Figure& figure);
void Spinosaurus(Figure& figure);
void Quetzalcoatlus(Figure& figure);
void Dimetrodon(Figure& figure);
void Compsognathus(Figure& figure);
void Pachycephalosaurus(Figure& figure);
void Therizinosaurus(Figure& figure);
void Gallimimus(Figure& figure);
void Archaeopteryx(Figure& figure);
void Amargasaurus(Figure& figure);
void Diplodocus(Figure& figure);
void Smilodon(Figure& figure);
void Mammoth(Figure& figure);
/// Of the wild isle, and of no nest.
void Protoceratops(Figure& figure);

} // namespace features
} // namespace content
