#include "sdk/place/engine_sprite_lib.h"

#include "engine/graphics/spr_file_manager.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

class CEngineSpriteFile final : public SprSDK::CPlaceSpriteFile
{
public:
    CEngineSpriteFile(std::string_view name, CRefPointer<SprResourceHolder> holder)
        : CPlaceSpriteFile(name), m_holder(std::move(holder))
    {
    }

    ~CEngineSpriteFile() override
    {
        if (m_file)
            m_holder->Unload(*m_file);
    }

    CSprFile* GetLoadedFile() const { return m_file.Get(); }

    void LoadThroughHolder(bool deferred)
    {
        if (m_file)
            return;
        m_file = m_holder->LoadSprFile(GetName(), deferred);
        MatchReferences(m_file->GetSpriteSet());
        for (const auto& reference : GetReferences())
        {
            if (auto* sprite = static_cast<SprFile::CAnimSprite*>(reference->GetSprite()))
                reference->SetDrawParams(sprite->AddInstance());
        }
    }

private:
    CRefPointer<SprResourceHolder> m_holder;
    CRefPointer<CSprFile> m_file;
};

} // namespace

CEngineSpriteLib::CEngineSpriteLib(CGraphics& graphics) : m_holder(MakeRef<SprResourceHolder>(graphics)) {}

CEngineSpriteLib::~CEngineSpriteLib() = default;

void CEngineSpriteLib::LoadFiles(bool deferred)
{
    for (const auto& file : GetFiles())
        static_cast<CEngineSpriteFile&>(*file).LoadThroughHolder(deferred);
}

std::vector<CSprFile*> CEngineSpriteLib::GetLoadedFiles() const
{
    std::vector<CSprFile*> loaded;
    for (const auto& file : GetFiles())
    {
        if (CSprFile* sprFile = static_cast<const CEngineSpriteFile&>(*file).GetLoadedFile())
            loaded.push_back(sprFile);
    }
    return loaded;
}

std::unique_ptr<SprSDK::CPlaceSpriteFile> CEngineSpriteLib::CreateFile(std::string_view name)
{
    return std::make_unique<CEngineSpriteFile>(name, m_holder);
}
