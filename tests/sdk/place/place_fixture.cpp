#include "tests/sdk/place/place_fixture.h"

#include "tools/authoring/particle/glim_writer.h"
#include "tools/authoring/sprite/sprite_file_writer.h"

using namespace Authoring;

namespace Testing
{
namespace
{

Picture Halves(uint32_t left, uint32_t right)
{
    Picture picture(8, 8, left);
    FillRect(picture, {4, 0, 8, 8}, right);
    return picture;
}

void WriteSprites(const std::string& path)
{
    CSpriteFileWriter writer;
    for (const auto& [name, color] : {std::pair{"red", kRed}, {"green", kGreen}, {"blue", kBlue}, {"white", kWhite}})
        writer.AddFrame(name, Halves(color, color)).trim = false;
    writer.AddFrame("halves", Halves(kRed, kGreen)).trim = false;
    writer.AddFrame("trimmed", Halves(0, kGreen));
    writer.AddFrame("blink", Halves(kRed, kRed));
    writer.AddFrame("blink", Halves(kBlue, kBlue)).frameRate = 1;
    writer.Save(path);
}

void WriteParticles(const std::string& path, float radius)
{
    CGlimWriter writer;
    writer.AddShape("square", Halves(kWhite, kWhite));
    writer.AddEffect({.name = "dot",
                      .radius = radius,
                      .layers = {{.shape = "square", .burst = 1, .life = 100, .size = 12, .opacityOverLife = 1}}});
    writer.Save(path);
}

} // namespace

PlaceFixture::PlaceFixture(const TestGraphics::Factory& driver)
    : graphics({.gameWidth = 120, .gameHeight = 100}, nullptr, driver)
{
    QuadModifier::Register();
    WriteSprites(content.Path(kSprites));
    WriteParticles(content.Path(kParticles), kParticleRadius);
}

Engine::CRefPointer<CPlaceFile> PlaceFixture::Load(PlaceLoadMode mode)
{
    place.Save(content.Path("room.place"));
    return holder->Load("room.place", mode);
}

MeshBuilder PlaceFixture::AddQuad(const ObjectList& list, std::string_view name, std::string_view sprite)
{
    const MeshBuilder mesh = list.Mesh(name);
    mesh.AddModifier<QuadModifier>().sprite = &place.SpriteReference(kSprites, sprite);
    return mesh;
}

const QuadModifier& PlaceFixture::ModifierOf(const CPlaceFile& file, std::string_view mesh)
{
    const auto& object = dynamic_cast<PlaceSDK::CPlaceMeshObject&>(file.GetObject(mesh).GetObject());
    return dynamic_cast<const QuadModifier&>(*object.GetModifiers().at(0));
}

} // namespace Testing
