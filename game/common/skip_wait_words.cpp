#include "game/common/skip_wait_words.h"

#include "engine/core/format.h"
#include "engine/reflection/settings.h"
#include "game/common/game_services.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

CString SkipWaitWords::Say(IGameServices& app, float charge, float chargeTime)
{
    if (charge >= 1.0f)
        return {};
    const int seconds = std::max(1, static_cast<int>(std::ceil((1.0f - charge) * chargeTime)));
    const CString& text = app.GetString(seconds == 1 ? "SKIP_CHARGING_ONE" : "SKIP_CHARGING");
    return FillText(text.AsView(), {seconds});
}

float ReadingTime(const CSettings& tuning, std::string_view text)
{
    int32_t words = 0;
    bool inWord = false;
    for (const char letter : text)
    {
        const bool isSpace = letter == ' ' || letter == '\t' || letter == '\n';
        words += !isSpace && !inWord ? 1 : 0;
        inWord = !isSpace;
    }
    return tuning.GetFloat("message_reading_lead_time") +
           static_cast<float>(words) / tuning.GetFloat("message_words_per_second");
}
