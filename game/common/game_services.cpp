#include "game/common/game_services.h"

#include "engine/core/exception.h"
#include "engine/graphics/font.h"
#include "engine/graphics/graphics.h"
#include "engine/locale/locale_manager.h"
#include "engine/reflection/settings.h"
#include "game/common/game_player_profile.h"
#include "game/common/screen_drawing.h"
#include "particles/glim_file_manager.h"

using namespace Engine;

namespace
{

IGameServices* currentServices = nullptr;

} // namespace

IGameServices::IGameServices()
{
    currentServices = this;
}

IGameServices::~IGameServices()
{
    if (currentServices == this)
        currentServices = nullptr;
}

IGameServices* IGameServices::Current()
{
    return currentServices;
}

Particles::CGlimFileManager& IGameServices::GetGlimFileManager() const
{
    Particles::CGlimFileManager* manager = Particles::CGlimFileManager::Of(GetGraphics());
    if (!manager)
        throw CException("IGameServices::GetGlimFileManager() : FAILED : The application runs without particles");
    return *manager;
}

const CString& IGameServices::GetString(std::string_view id)
{
    return GetLocaleManager().FindStringOrThrow(id);
}

CRefPointer<Graphics::CFont> IGameServices::CreateFont(std::string_view id)
{
    return GetGraphics().CreateFont(GetFontSprites(), GetLocaleManager().FindFont(id));
}

CMouse& IGameServices::GetMouse() const
{
    return GetGraphics().GetMouse();
}

CInput& IGameServices::GetKeyboard() const
{
    return GetGraphics().GetKeyboard();
}

float IGameServices::GetTuningForMode(std::string_view name) const
{
    return GetTuning().GetFloat(IsExpertMode() ? FormatString("expert_%s", name) : CString(name));
}

void IGameServices::FadeToBlack(float alpha) const
{
    if (alpha == 0)
        return;
    Graphics::CGraphics& graphics = GetGraphics();
    const ScopedTransform screen(graphics, {});
    Graphics::CDrawParams(graphics).DrawNowAtXYColored(graphics.GetWidth(), graphics.GetHeight(),
                                                       WithAlpha(kPackedBlack, ChannelToByte(alpha)));
}

CGamePlayerProfile* IGameServices::GetCurrentProfile() const
{
    return CGamePlayerProfile::Cast(GetProfiles().GetActiveProfile());
}

bool IGameServices::IsExpertMode() const
{
    const CGamePlayerProfile* profile = GetCurrentProfile();
    return profile && profile->expert;
}

int32_t IGameServices::GetChapterAt(int32_t position) const
{
    const std::vector<int32_t>& order = GetChapterOrder();
    const auto index = static_cast<size_t>(std::max(position, 0));
    return index < order.size() ? order[index] : kLastChapter;
}

int32_t IGameServices::GetChapterPosition(int32_t chapter) const
{
    const std::vector<int32_t>& order = GetChapterOrder();
    const auto found = std::ranges::find(order, chapter);
    return found == order.end() ? -1 : static_cast<int32_t>(found - order.begin()) + 1;
}
