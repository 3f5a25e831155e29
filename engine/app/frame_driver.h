#pragma once

namespace Engine
{
class CStandardApplication;

namespace Graphics
{
class CGraphics;
}

/// What stands between the tick and the application. Times and lengths are in seconds.
class CFrameDriver
{
public:
    virtual ~CFrameDriver() = default;

    virtual void OnInputPolled() {}
    virtual void OnTickBegin() {}
    virtual void Step(double time, double length) = 0;
    virtual void Update(double time, double length) = 0;
    virtual void FrameEnd(double time, double length) = 0;
    /// The display mode is new.
    virtual void SetGraphics(Graphics::CGraphics& /*graphics*/) {}
    virtual bool Draw() = 0;
};

/// Passes everything straight on.
class CLiveFrameDriver : public CFrameDriver
{
public:
    explicit CLiveFrameDriver(CStandardApplication& application) : m_application(application) {}

    void Step(double time, double length) override;
    void Update(double time, double length) override;
    void FrameEnd(double time, double length) override;
    bool Draw() override;

protected:
    CStandardApplication& m_application;
};

/// Takes each tick over whole, input included.
class ITickOverride
{
public:
    virtual ~ITickOverride() = default;

    virtual void Tick() = 0;
};
} // namespace Engine
