#include "engine/core/archive.h"
#include "particles/kit/glim_exception.h"
#include "tests/particles/kit/kit_fixture.h"
#include "tests/support/content_folder.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"

namespace GlimParticles
{
namespace
{

using Testing::ThrowsWith;
using DocumentTest = KitTest;

/// Lays a file out word by word. Every curve is a constant that tells its position in its record.
class HandMadeFile
{
public:
    explicit HandMadeFile(std::uint32_t version) : m_version(version)
    {
        m_out.WriteBytes("GLIM", 4);
        Words({version, 0, 0, 0, 0, 1});
        AddShape();
        Words({1});
        AddEmitter();
        Words({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    }

    std::vector<std::uint8_t> Bytes() const { return m_stream.CopyBytes(); }

private:
    void Words(std::initializer_list<std::uint32_t> words) { m_out.WriteBytes(words.begin(), 4 * words.size()); }
    void Floats(std::initializer_list<float> floats) { m_out.WriteBytes(floats.begin(), 4 * floats.size()); }

    void Curves(int first, int last)
    {
        for (int position = first; position <= last; ++position)
        {
            Words({1});
            Floats({0, static_cast<float>(position)});
            Words({9, 9, 9, 9, 9, 0});
        }
    }

    void AddShape()
    {
        if (m_version < 0x28000)
            Words({1});
        m_out.WriteString("dot");
        Words({7});
        if (m_version >= 0x28000)
            Words({0, 1});
        Words({4, 0xAABBCCDD});
        Floats({3, 5});
        Words({2});
        Floats({12});
        m_out.WriteBytes("\1\0\1", m_version >= 0x25000 ? 3 : 2);
    }

    void AddEmitter()
    {
        Curves(1, m_version >= 0x25000 ? 14 : 13);
        Curves(15, 16);
        Floats({3, -4});
        Curves(18, 18);
        Words({1});
        AddLayer();
        m_out.WriteString("spark");
        Floats({0.1f, 0.2f, 0.3f, 0.4f});
        Words({1, 6});
        if (m_version >= 0x25000)
            Words({8});
        Words({1, 0, 3, 1});
        Curves(29, 31);
        Words({1});
        Floats({77});
    }

    void AddLayer()
    {
        Words({1, 7});
        m_out.WriteString("layer");
        Words({1, 1, 45, 0, 1, 0x21, 1});
        Floats({0, 1, 0.5f, 0.25f, 1});
        Words({2, 1});
        Curves(11, m_version >= 0x26000 ? 29 : 26);
        Curves(30, m_version >= 0x27000 ? 37 : 36);
        Floats({0.5f});
        Words({1});
        Curves(40, 42);
        Words({0, 2});
        Floats({1, 2, 3});
        Curves(46, 54);
        Words({0, 0, 9});
        Curves(58, 60);
        Floats({-1, 1});
    }

    std::uint32_t m_version;
    Engine::CMemoryStream m_stream;
    Engine::CArchive m_out{m_stream, Engine::CArchive::Mode::Write};
};

Document Read(const std::vector<std::uint8_t>& bytes)
{
    Engine::CMemoryStream stream{std::span(bytes)};
    const auto document = Engine::CArchive(stream, Engine::CArchive::Mode::Read).Read<Document>();
    EXPECT_EQ(stream.BytesLeft(), 0);
    return document;
}

std::vector<float> Values(std::initializer_list<Curve> curves)
{
    std::vector<float> values;
    for (const Curve& curve : curves)
        values.push_back(curve(0));
    return values;
}

std::vector<float> Values(std::initializer_list<ParticleProperty> properties)
{
    std::vector<float> values;
    for (const ParticleProperty& property : properties)
        values.insert(values.end(), {property.value(0), property.variation(0), property.overLife(0)});
    return values;
}

TEST_F(DocumentTest, ReadsEveryFieldOfAHandMadeFile)
{
    const Document document = Read(HandMadeFile(0x28000).Bytes());
    const Shape& shape = document.shapes.at(0);
    EXPECT_EQ(std::tie(shape.name, shape.id, shape.loopCount, shape.frameRate),
              std::tuple(Engine::CString("dot"), 7u, 2, 12.0f));
    EXPECT_TRUE(shape.reverse && !shape.pingPong && shape.randomStartFrame);
    EXPECT_EQ(shape.frames.at(0).height, 5);

    const EmitterTemplate& e = document.emitters.at(0);
    EXPECT_THAT(Values({e.lifeFactor, e.sizeFactor, e.rateFactor, e.spinFactor, e.speedFactor, e.opacityFactor,
                        e.turbulenceFactor, e.emissionAngle, e.emissionSpread, e.gravityFactor, e.particleScale,
                        e.shapeRotation, e.shapeWidth, e.shapeHeight, e.colorBlend, e.windFactor, e.orbitFactor,
                        e.attractionFactor, e.meshSpinFactor}),
                testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 29, 30, 31));
    EXPECT_EQ(std::tie(e.gridX, e.gridY, e.templateFactor, e.wind.y, e.color.b), std::tuple(6, 8, 77.0f, -4.0f, 0.3f));
    EXPECT_TRUE(e.ordered && e.sideA && !e.sideB && e.Is3D() && e.shape == EmitterShape::EllipseArea &&
                e.subEmitterMode == SubEmitterMode::AtDeath);

    const Layer& l = e.layers.at(0);
    EXPECT_THAT(Values({l.life, l.lifeVariation, l.rate, l.rateVariation, l.coneAngleA, l.coneAngleB}),
                testing::ElementsAre(11, 18, 15, 20, 46, 47));
    EXPECT_THAT(Values({l.size, l.spin, l.speed, l.opacity, l.turbulence, l.height}),
                testing::ElementsAre(12, 19, 23, 13, 54, 26, 14, 22, 25, 16, 37, 36, 17, 21, 24, 27, 28, 29));
    EXPECT_THAT(Values({l.gravity, l.wind, l.orbit, l.attraction, l.meshSpin}),
                testing::ElementsAre(30, 32, 31, 33, 34, 35, 48, 50, 52, 49, 51, 53, 58, 59, 60));
    EXPECT_EQ(
        std::tie(*l.shapeId, l.angleOffsetDegrees, l.flags, l.burstCount, l.attachment, l.pivot.x, l.fixedAngles.z),
        std::tuple(7u, 45, 0x21u, 9, 0.5f, -1.0f, 3.0f));
    EXPECT_TRUE(l.additive && !l.mirrorU && l.flipV && l.reverseOrder && !l.useAlpha && l.color.randomPick &&
                l.color.repeat == 2);
}

TEST_F(DocumentTest, OlderVersionsFillInWhatTheyLack)
{
    const std::pair<std::uint32_t, std::vector<float>> cases[] = {{0x24000, {26, 26, 6, 12, 19, 23, 0}},
                                                                  {0x25FFF, {13, 14, 8, 12, 19, 23, 0}},
                                                                  {0x26000, {13, 14, 8, 27, 28, 29, 0}},
                                                                  {0x27000, {13, 14, 8, 27, 28, 29, 37}}};
    for (const auto& [version, expected] : cases)
    {
        writer.GetDocument() = Read(HandMadeFile(version).Bytes());
        for (const Document& document : {writer.GetDocument(), Read(writer.ToBytes())})
        {
            const EmitterTemplate& e = document.emitters.at(0);
            const Layer& l = e.layers.at(0);
            EXPECT_EQ(Values({e.shapeWidth, e.shapeHeight, static_cast<float>(e.gridY), l.height.value,
                              l.height.variation, l.height.overLife, l.opacity.variation}),
                      expected)
                << version;
            EXPECT_EQ(document.shapes.at(0).randomStartFrame, version >= 0x25000);
        }
    }
}

TEST_F(DocumentTest, RefusesWhatIsNotAValidFile)
{
    const auto refuses = [&](std::vector<std::uint8_t> bytes, const char* message) {
        EXPECT_THAT([&] { Load(bytes); }, ThrowsWith<CGlimException>(message));
    };
    refuses({'G', 'L', 'U', 'M'}, "Invalid .glim file ID");
    refuses({'G', 'L', 'I', 'M', 0}, "Cannot read 4 bytes");
    refuses(HandMadeFile(0x23FFF).Bytes(), "old Glim editor");
    refuses(HandMadeFile(0x28001).Bytes(), "new Glim editor");
    std::vector<std::uint8_t> padded = writer.ToBytes();
    padded.push_back(0);
    refuses(padded, "Invalid or corrupted .glim file ");

    const Testing::ContentFolder content;
    content.Write("padded.glim", padded);
    EXPECT_THAT([&] { library->LoadFromFile("padded.glim"); },
                ThrowsWith<CGlimException>("corrupted .glim file 'padded.glim'"));
    EXPECT_THAT([&] { library->LoadFromFile("none.glim"); },
                ThrowsWith<CGlimException>("Unable to open .glim file 'none.glim'"));
    EXPECT_THAT([] { CreateParticleLibrary(0x10110, 3); }, ThrowsWith<CGlimException>("(DLL = 1.1.16, SDK = 1.1.15)"));
}

TEST_F(DocumentTest, DamagedFilesLoadAndRunOrThrow)
{
    writer.AddShape("dot", Engine::Graphics::CBitmapData(1, 1)).frameRate = 10;
    writer.AddShape("dot", Engine::Graphics::CBitmapData(1, 1));
    Document& document = writer.GetDocument();
    document.meshes.push_back(
        {.vertices = {{0, 0, 0}}, .triangles = {{0, 0, 0}}, .channels = {{{{0, 0}}, {{0, 0, 0}}}}});
    document.meshReferences.emplace_back();
    Describe({.shape = "dot", .burst = 1, .life = 0.1f, .speed = 5, .turbulence = 1}).layers[0].meshes.resize(2);
    Testing::ExpectSurvivesDamage(writer.ToBytes(), [&](std::span<const std::uint8_t> bytes) {
        emitter.reset();
        file = Load(bytes);
        file->CreateTextures();
        emitter = file->CreateEmitter("effect");
        Step(0.06f, 2);
        Draw(100);
    });
}

} // namespace
} // namespace GlimParticles
