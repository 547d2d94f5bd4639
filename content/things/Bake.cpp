/*
 * Writes the things as .glb files under Models/Things; the bakers for ships, aircraft, pickups and
 * props run one after another, and a bare mesh is first wrapped in a model with the single node
 * "Body".
 */
#include "things/Things.h"

namespace content::things {

void Write(Baker& baker, const std::string& name, const Model& model)
{
    baker.Write("Models/Things/" + name + ".glb", ToGlb(model));
}

void Write(Baker& baker, const std::string& name, const Mesh& mesh)
{
    Write(baker, name, Model("Body", mesh));
}

} // namespace content::things

int main(int argc, char** argv)
{
    using namespace content::things;
    return content::RunBaker(argc, argv, [](content::Baker& baker) {
        BakeShips(baker);
        BakeAircraft(baker);
        BakePickups(baker);
        BakeProps(baker);
    });
}
