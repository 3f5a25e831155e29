#include "platform/system_font.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace Platform
{
namespace
{

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

struct FontLocation
{
    std::string path;
    int faceIndex = 0;
};

std::optional<FontLocation> Locate(const std::string& faceName, int pixelHeight)
{
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    if (!config || !wanted)
        return std::nullopt;
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(faceName.c_str()));
    FcPatternAddDouble(wanted.get(), FC_PIXEL_SIZE, pixelHeight);
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        return std::nullopt;
    FontLocation location{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &location.faceIndex);
    return location;
}

} // namespace

std::optional<SystemFont> ReadSystemFont(std::string_view faceName, int pixelHeight)
{
    const std::optional<FontLocation> location = Locate(std::string(faceName), pixelHeight);
    if (!location)
        return std::nullopt;
    std::ifstream file(location->path, std::ios::binary);
    SystemFont font{{std::istreambuf_iterator<char>(file), {}}, location->faceIndex};
    if (font.data.empty())
        return std::nullopt;
    return font;
}

} // namespace Platform
