#pragma once

#include "engine/core/referenced.h"
#include "engine/geometry/matrix.h"
#include "engine/geometry/rect.h"
#include "engine/graphics/text_effect.h"

#include <vector>

namespace Engine::Controls
{
class CBaseControl;
}

class CEaseInOutTween;

/// The second base of every control of the front end, beside its engine control: an opacity, a timed slide, and the
/// operations through which a screen treats all menu controls alike.
class CMenuControl
{
public:
    /// What GetContentSize() adds when asked to.
    struct Margins
    {
        int32_t left = 0;
        int32_t top = 0;
        int32_t bottom = 0;
        int32_t right = 0;
    };

    virtual ~CMenuControl();

    /// The engine control that this object also is.
    Engine::Controls::CBaseControl& GetControl();
    const Engine::Controls::CBaseControl& GetControl() const;

    /// The opacity; for a dialog also how far it is open.
    float GetFadeValue() const { return m_fadeValue; }
    void SetFadeValue(float value) { m_fadeValue = value; }

    void SetMargins(const Margins& margins) { m_margins = margins; }
    /// The room that the control's text or picture needs.
    virtual Engine::CPoint GetContentSize(bool withMargins) const;

    /// Values that the owner keeps with the control.
    void AppendValue(int32_t value) { m_values.push_back(value); }
    const std::vector<int32_t>& GetValues() const { return m_values; }

    /// Only dialogs have children here.
    virtual int32_t GetChildCount() const { return 0; }
    virtual Engine::Controls::CBaseControl* GetChild(int32_t /*index*/) const { return nullptr; }

    /// No menu control answers yes.
    virtual bool QueryReserved(int32_t /*code*/) const { return false; }

    /// The opacity and the scaling with which an opening or closing dialog is drawn.
    virtual float GetEffectAlpha() const { return 1.0f; }
    virtual Engine::CMatrix23 GetEffectTransform(const Engine::CMatrix23& matrix = {}) const { return matrix; }

    bool IsLetterEffectDone() const { return m_letterEffect.finished; }
    /// Slides the control from where it stands now. Only buttons and statics move.
    void StartMove(int32_t dx, int32_t dy, float delay, float duration);
    virtual void SetHoverFont(Engine::Graphics::CFont* /*font*/) {}

protected:
    CMenuControl();

    void UpdateMenuControl(double time, double step);
    /// The control's text in its font, within the text width; nothing without a font.
    Engine::CPoint MeasureControlText() const;
    Engine::CPoint AddMargins(Engine::CPoint size, bool withMargins) const;

    /// 0 is no limit.
    int32_t m_textWidth = 0;
    bool m_positionCenter = false;
    bool m_positionVCenter = false;
    bool m_letterEffectOn = false;

private:
    void UpdateSlide(double time, double step);

    std::vector<int32_t> m_values;
    Margins m_margins;
    float m_fadeValue = 1.0f;
    Engine::CPoint m_moveOffset;
    Engine::CRect m_moveStart;
    Engine::CRefPointer<CEaseInOutTween> m_moveTween;
    Engine::Graphics::TextEffect m_letterEffect;
};
