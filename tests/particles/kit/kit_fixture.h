#pragma once

#include "particles/glim_stream.h"
#include "particles/kit/glim.h"
#include "particles/kit/quad_stream.h"
#include "tools/authoring/particle/glim_writer.h"

#include <gmock/gmock.h>

#include <cstring>

namespace GlimParticles
{

using Engine::CVector2;
using Engine::CVector3;
using DrawnQuad = std::array<ShortVertex, 4>;

/// Keeps what the kit asks of it. It makes raw buffers, so the interface's default bodies are at work too.
struct RecordingDevice : GlimGraphics::IDevice
{
    struct Buffer : GlimGraphics::IRawVertexBuffer
    {
        std::vector<std::byte> bytes;
        bool discarded = false;
        int lockResult = 0;

        int Lock(int, int, bool discard) override
        {
            discarded = discard;
            return lockResult;
        }
        int Unlock() override { return 0; }
        std::byte* GetData() override { return bytes.data(); }
    };

    struct Batch
    {
        int first;
        int count;
        bool discarded;

        bool operator==(const Batch&) const = default;
    };

    std::vector<Buffer*> buffers;
    std::vector<Batch> batches;
    std::vector<DrawnQuad> quads;
    std::vector<Engine::CMatrix34> transforms;
    std::vector<GlimGraphics::ImageData> images;
    std::pair<GlimGraphics::Blend, GlimGraphics::Blend> blend;
    bool redIsLow = true;

    int SetRenderState(GlimGraphics::RenderState, bool) override { return 0; }
    int SetTexture(int, GlimGraphics::ITexture*) override { return 0; }
    bool GetColorOrder() const override { return redIsLow; }
    int SetBlendFunc(GlimGraphics::Blend source, GlimGraphics::Blend destination) override
    {
        blend = {source, destination};
        return 0;
    }
    int SetTransform(const Engine::CMatrix34& matrix) override
    {
        transforms.push_back(matrix);
        return 0;
    }
    int CreateBitmap(std::unique_ptr<GlimGraphics::IBitmap>& out, const GlimGraphics::ImageData& image) override
    {
        images.push_back(image);
        out = std::make_unique<GlimGraphics::IBitmap>();
        return 0;
    }
    int CreateTexture(std::unique_ptr<GlimGraphics::ITexture>& out, const GlimGraphics::IBitmap&) override
    {
        out = std::make_unique<GlimGraphics::ITexture>();
        return 0;
    }
    int CreateRawVertexBuffer(std::unique_ptr<GlimGraphics::IRawVertexBuffer>& out, int count, int size,
                              std::uint32_t) override
    {
        auto buffer = std::make_unique<Buffer>();
        buffer->bytes.resize(count * size);
        buffers.push_back(buffer.get());
        out = std::move(buffer);
        return 0;
    }
    int DrawRawQuads(GlimGraphics::IRawVertexBuffer& buffer, int first, int count) override
    {
        batches.push_back({first, count, static_cast<Buffer&>(buffer).discarded});
        for (int quad = first; quad < first + count; ++quad)
            std::memcpy(static_cast<void*>(&quads.emplace_back()), buffer.GetData() + quad * sizeof(DrawnQuad),
                        sizeof(DrawnQuad));
        return 0;
    }
};

class KitTest : public testing::Test
{
protected:
    KitTest() { library->Init(device, nullptr); }

    std::unique_ptr<IGlimFile> Load(std::span<const std::uint8_t> bytes)
    {
        Engine::CMemoryStream memory(bytes);
        Particles::CGlimStream stream(memory);
        return library->LoadFromStream(stream);
    }

    /// Adds an effect that shoots to the right, whose record the test may go on to change.
    EmitterTemplate& Describe(const Authoring::ParticleLayer& layer)
    {
        writer.GetDocument().emitters.clear();
        return writer.AddEffect({.name = "effect", .spread = 0, .layers = {layer}});
    }

    IGlimEmitter& Start()
    {
        emitter.reset();
        file = Load(writer.ToBytes());
        file->CreateTextures();
        emitter = file->CreateEmitter("effect");
        time = 0;
        return *emitter;
    }

    void Step(float seconds, int times = 1, CVector3 position = {})
    {
        for (int i = 0; i < times; ++i)
        {
            time += seconds;
            emitter->Move(time, seconds);
            emitter->Update(time, seconds, position, true);
        }
    }

    const std::vector<DrawnQuad>& Draw(int maxParticles = -1)
    {
        device.quads.clear();
        emitter->Render(maxParticles, false);
        return device.quads;
    }

    std::vector<CVector2> DrawnCenters(int maxParticles = -1)
    {
        std::vector<CVector2> centers;
        for (const DrawnQuad& quad : Draw(maxParticles))
            centers.push_back((quad[0].position + quad[2].position).XY() / 2);
        return centers;
    }

    RecordingDevice device;
    std::unique_ptr<IGlimParticleLibrary> library =
        CreateParticleLibrary(kGlimVersion, LibraryFlag::EncodedImages | LibraryFlag::ShortVertices);
    Authoring::CGlimWriter writer;
    std::unique_ptr<IGlimFile> file;
    std::unique_ptr<IGlimEmitter> emitter;
    float time = 0;
};

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.02f && std::abs(arg.y - y) < 0.02f;
}

} // namespace GlimParticles
