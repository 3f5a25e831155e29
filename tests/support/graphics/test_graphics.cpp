#include "tests/support/graphics/test_graphics.h"

#include "engine/core/exception.h"
#include "engine/core/loading_task.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/line_batch.h"
#include "engine/graphics/render_queue.h"
#include "engine/graphics/spr_file_manager.h"
#include "engine/image/dirty_rect_grid.h"
#include "tests/support/graphics/screen_reader.h"

#include <cstdlib>

namespace Testing
{
using namespace Engine;
using namespace Engine::Graphics;

void TestListener::ReloadResources()
{
    graphics->GetSprFileManager().CreateTaskSource(LoadingMode::All)->RunAll();
}

TestGraphics::TestGraphics(int width, int height) : TestGraphics({.gameWidth = width, .gameHeight = height}) {}

TestGraphics::TestGraphics(const GraphicsModeParams& mode, TestListener* listener, const Factory& createDriver)
    : m_listener(listener ? *listener : m_defaultListener), m_graphics(createDriver(m_listener.window))
{
    m_listener.graphics = m_graphics.get();
    if (!m_graphics->LoadDriverLibrary() || !m_graphics->Create("Test", mode))
        throw CException("The graphics driver could not be created");
    m_graphics->GetRenderQueue().InitVertices();
    m_graphics->GetRenderQueue().InitItems();
    m_graphics->GetLineBatch().Init();
    if (m_graphics->IsSoftwareRenderer())
        m_graphics->EnableDirtyRegions();

    m_graphics->GetKeyboard().SetDevice(std::make_unique<CWinKeyboard>());
    m_graphics->GetMouse().SetDevice(std::make_unique<CWinMouse>());
    m_graphics->GetMouse().SetSize(m_graphics->GetWidth(), m_graphics->GetHeight());
}

TestGraphics::~TestGraphics()
{
    m_graphics->Destroy();
    m_graphics->FreeDriverLibrary();
    m_listener.graphics = nullptr;
}

void TestGraphics::BeginFrame(uint32_t background)
{
    CGraphics& graphics = *m_graphics;
    graphics.gBeginScene();
    if (CDirtyRectGrid* grid = graphics.GetDirtyGrid())
        grid->Clear();
    graphics.gSetOrtho2D(static_cast<float>(graphics.GetWidth()), static_cast<float>(graphics.GetHeight()), -1.0f,
                         1.0f);
    for (const auto id :
         {RenderSwitch::Lighting, RenderSwitch::DepthTest, RenderSwitch::DepthWrite, RenderSwitch::Blend})
        graphics.DisableState(id);
    graphics.gSetCullMode(CullMode::None);
    graphics.SetAlphaBlendFunc();
    graphics.SetClearColor(CColor::FromRGBA(background));
    graphics.gClear(ClearFlag::Color);
}

Picture TestGraphics::EndFrame()
{
    CDrawList(*m_graphics).Flush(false);
    m_graphics->RedrawDirtyRegions();
    m_graphics->gEndScene();
    return ReadScreen(*m_graphics);
}

Picture TestGraphics::Render(const std::function<void()>& draw, uint32_t background)
{
    BeginFrame(background);
    draw();
    return EndFrame();
}

CRefPointer<CBitmap> MakeBitmap(int width, int height, const std::vector<uint32_t>& pixels)
{
    const auto bitmap = MakeRef<CBitmap>();
    if (std::ssize(pixels) != width * height || !bitmap->Create(width, height))
        throw CException("%d colours do not make a bitmap of %d x %d", pixels.size(), width, height);
    std::ranges::copy(pixels, bitmap->GetPixels());
    return bitmap;
}
} // namespace Testing
