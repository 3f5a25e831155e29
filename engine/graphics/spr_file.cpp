#include "engine/graphics/spr_file.h"

#include "engine/core/log.h"
#include "engine/core/resource_path.h"
#include "sdk/spr/sprite_packer.h"

namespace Engine::Graphics
{
namespace
{

class CEngineSpriteSet final : public SprSDK::CSprSpriteSet
{
public:
    explicit CEngineSpriteSet(CSprFile& file) : m_file(file) {}

    std::unique_ptr<SprSDK::CAnimBitmap> CreateImage() override { return std::make_unique<SprFile::CImage>(*this); }
    std::unique_ptr<SprSDK::CSprite> CreateSprite() override
    {
        return std::make_unique<SprFile::CAnimSprite>(*this, m_file);
    }

private:
    CSprFile& m_file;
};

void MovePixelsIntoBitmap(SprFile::CImage& image)
{
    image.bitmap->Assign(std::move(image.GetData()));
}

} // namespace

CSprFile::CSprFile(CGraphics& graphics, std::string_view name)
    : m_graphics(graphics), m_name(NormalizeResourcePath(name)), m_set(std::make_unique<CEngineSpriteSet>(*this)),
      m_textures(graphics)
{
}

CSprFile::~CSprFile() = default;

SprFile::CAnimSprite* CSprFile::LookupAnimSprite(std::string_view name) const
{
    return static_cast<SprFile::CAnimSprite*>(m_set->FindSprite(name));
}

SprFile::CAnimSprite& CSprFile::FindAnimSprite(std::string_view name) const
{
    SprFile::CAnimSprite* sprite = LookupAnimSprite(name);
    if (!sprite)
        throw CException("Can't find anim sprite '%s' in '%s'", name, m_name);
    return *sprite;
}

void CSprFile::SetImagesUsed(bool used)
{
    for (int index = 0; index < GetImageCount(); ++index)
        GetImage(index).used = used;
}

void CSprFile::Read(CArchive& archive)
{
    m_set->ReadFile(archive);
}

void CSprFile::Build(const SprSDK::CSprProject& project)
{
    SprSDK::SpritePacker::Pack(project, *m_set);
    m_builtInMemory = true;
    for (int index = 0; index < GetImageCount(); ++index)
        MovePixelsIntoBitmap(GetImage(index));
}

bool CSprFile::CreateTextures(CStream& stream, const void* mappedBase)
{
    return PrepareImages(&stream, mappedBase);
}

bool CSprFile::CreateTextures()
{
    return PrepareImages(nullptr, nullptr);
}

bool CSprFile::PrepareImages(CStream* stream, const void* mappedBase)
{
    const ScopedLogSection section("CSprFile::CreateTextures(...)");
    CLog::Instance().WriteLine("File : %s", m_name);
    bool complete = true;
    for (int index = 0; index < GetImageCount(); ++index)
    {
        if (stream)
            LoadImagePixels(GetImage(index), *stream, mappedBase);
        complete &= CreateImageTexture(GetImage(index));
    }
    return complete;
}

void CSprFile::LoadImagePixels(SprFile::CImage& image, CStream& stream, const void* mappedBase)
{
    image.bitmap->ReleasePixels();
    if (!image.used)
        return;
    image.LoadImageFromSprFile(stream, mappedBase);
    MovePixelsIntoBitmap(image);
}

bool CSprFile::CreateImageTexture(SprFile::CImage& image)
{
    if (!image.used)
    {
        m_textures.Remove(image.texture.Get());
        image.texture.Reset();
        return true;
    }
    if (!image.texture)
    {
        image.texture = m_textures.Create(DescribeTexture(image));
        return image.HasTexture();
    }
    if (!image.HasTexture())
        image.texture->GetTexture()->Restore();
    return true;
}

TextureDesc CSprFile::DescribeTexture(const SprFile::CImage& image) const
{
    const SprSDK::CompressionProfile& profile = *image.GetProfile();
    TextureDesc desc{.source = image.bitmap,
                     .releaseSourcePixels = !m_builtInMemory,
                     .alphaBits = profile.alphaBits,
                     .colorDither = profile.colorDither,
                     .alphaDither = profile.alphaDither};
    for (const auto& sprite : m_set->GetSprites())
        if (sprite->UsesImage(image))
        {
            desc.releaseSourcePixels &= sprite->releasePixels;
            desc.mipmaps |= sprite->mipmaps;
        }
    return desc;
}

} // namespace Engine::Graphics
