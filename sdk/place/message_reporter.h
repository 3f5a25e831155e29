#pragma once

#include <string>
#include <string_view>

namespace PlaceSDK
{

/// Hears of problems that do not stop a file from being read.
class IMessageReporter
{
public:
    virtual void Report(std::string_view text) = 0;

protected:
    ~IMessageReporter() = default;
};

/// Gathers the reports of one load, a line each.
class CErrorCollector final : public IMessageReporter
{
public:
    void Report(std::string_view text) override;
    const std::string& GetText() const { return m_text; }
    /// Throws Engine::CException with the collected text, if there is any.
    void ThrowPendingError() const;

private:
    std::string m_text;
};

} // namespace PlaceSDK
