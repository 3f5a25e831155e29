#include "sdk/place/message_reporter.h"

#include "engine/core/exception.h"

namespace PlaceSDK
{

void CErrorCollector::Report(std::string_view text)
{
    if (!m_text.empty())
        m_text += '\n';
    m_text += text;
}

void CErrorCollector::ThrowPendingError() const
{
    if (!m_text.empty())
        throw Engine::CException(m_text);
}

} // namespace PlaceSDK
