#pragma once

#include "engine/graphics/graphics.h"
#include "engine/graphics/projection.h"

namespace Engine::Graphics
{
/// What the drivers that draw through a 3D device have in common: projections and the checks at start-up.
class CHardwareGraphics : public CGraphics
{
public:
    void gSetOrtho2D(float width, float height, float zNear, float zFar) final;
    void gSetOrthoCentered(float width, float height, float zNear, float zFar) final;
    void gSetPerspective(float width, float height, float zNear, float zFar) final;

protected:
    CHardwareGraphics(CGraphicsWindow& window, const DeviceConventions& conventions);

    /// Logs the video memory and enters it in the application's record.
    void ProbeVideoMemory();
    /// Holds the device against the requirements, if the application asked for that. A shortfall is logged in the
    /// named section.
    bool CheckDriver(std::string_view section);
    /// Makes and locks one resource of each kind, and logs "<name> : OK" or "<name> : FAILED" in the named section.
    bool RunSelfTest(std::string_view section, std::string_view name);

    /// A driver's own parts of CheckDriver, before and after that of the texture formats. They throw CException.
    virtual void CheckCapabilities() {}
    virtual void CheckVersion() {}

private:
    void SetProjection(const ProjectionRequest& request);
    void CheckVideoMemory() const;
    void CheckTextureFormats() const;
    bool ExerciseResources();

    DeviceConventions m_conventions;
};
} // namespace Engine::Graphics
