#pragma once

#include "sdk/place/message_reporter.h"
#include "sdk/place/place_document.h"
#include "tools/authoring/place/object_builders.h"

#include <filesystem>
#include <span>

namespace Engine::Scene
{
class CScene;
}

namespace Authoring
{

/// Makes a whole ".place" file. It needs no graphics and opens none of the files that the place names.
/// Failures are thrown as Engine::CException.
///
///     CPlaceWriter place(1024, 768);
///     const LayerBuilder room = place.Layer("room");
///     room.Sprite("wall", "spr/hall.spr", "wall").Box(0, 0, 1024, 768);
///     room.Sprite("key", "spr/hall.spr", "key").Box(300, 410, 64, 24).Property("Hint", "under the rug");
///     room.Group("candles").Emitter("flame", "glim/fire.glim", "candle").At(512, 200);
///     place.Layer("camera").Camera("camera").Box(0, 0, 1024, 768);
///     place.Save(folder / "hall.place");
class CPlaceWriter
{
public:
    /// The design size in pixels.
    CPlaceWriter(int width, int height);
    /// Starts from an existing file.
    explicit CPlaceWriter(std::span<const std::uint8_t> bytes);
    ~CPlaceWriter();

    /// The layer of that name, added above the others at first use.
    LayerBuilder Layer(std::string_view name);
    /// The first object of that name, in groups too. Throws when there is none.
    PlainBuilder Object(std::string_view name);
    /// An entry of the sprite list, for modifiers.
    SprSDK::CFileChunk& SpriteReference(std::string_view spriteFile, std::string_view spriteName);

    template <class T>
    void Property(std::string_view name, T value)
    {
        Detail::SetProperty(m_document.GetProperties(), name, std::move(value));
    }

    PlaceSDK::CPlaceDocument& GetDocument() { return m_document; }
    /// Empty at first: a place without animation.
    Engine::Scene::CScene& GetScene() { return *m_scene; }

    std::vector<std::uint8_t> ToBytes();
    /// Creates missing folders.
    void Save(const std::filesystem::path& path);

private:
    void CompleteCameras();

    PlaceSDK::CErrorCollector m_errors;
    SprSDK::CSprSpriteLib m_sprites;
    PlaceSDK::CPlaceDocument m_document;
    Engine::CRefPointer<Engine::Scene::CScene> m_scene;
    bool m_isNew = true;
};

} // namespace Authoring
