#pragma once

#include "engine/core/referenced.h"
#include "sdk/place/sprite_lib.h"

namespace Engine::Graphics
{
class CGraphics;
class CSprFile;
class SprResourceHolder;
} // namespace Engine::Graphics

/// A sprite library whose files are loaded through the sprite-file manager, so that its sprites can be drawn.
class CEngineSpriteLib final : public SprSDK::CSprSpriteLib
{
public:
    explicit CEngineSpriteLib(Engine::Graphics::CGraphics& graphics);
    ~CEngineSpriteLib() override;

    /// Loads the files that are not loaded yet and gives every reference with a sprite its draw parameters.
    void LoadFiles(bool deferred);
    /// In the order of the list.
    std::vector<Engine::Graphics::CSprFile*> GetLoadedFiles() const;

private:
    std::unique_ptr<SprSDK::CPlaceSpriteFile> CreateFile(std::string_view name) override;

    Engine::CRefPointer<Engine::Graphics::SprResourceHolder> m_holder;
};
