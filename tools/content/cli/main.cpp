#include "tools/content/content_build.h"
#include "tools/content/rasteriser.h"

using namespace Content;

namespace
{

constexpr char kUsage[] = "usage: make-content build SOURCES GAME_FOLDER CACHE_FOLDER [TOOL_SOURCES...]\n"
                          "       make-content preview SOURCES PICTURE.svg PICTURE.png\n";

void Build(std::span<char*> arguments)
{
    const ProductCache cache(arguments[2], {arguments.begin() + 3, arguments.end()});
    WritePackages(BuildContent(Sources(arguments[0]), cache), arguments[1]);
}

void DropHidden(Element& element)
{
    std::erase_if(element.children, [](const Element& child) { return child.Flag("d:hidden"); });
    std::ranges::for_each(element.children, DropHidden);
}

/// The art of a scene as it stands, without running the game.
void Preview(std::span<char*> arguments)
{
    const Sources sources(arguments[0]);
    const auto document = sources.Open(std::filesystem::absolute(arguments[1]).string());
    Element art{.tag = "g", .children = document->root.children};
    DropHidden(art);
    if (cairo_surface_write_to_png(Paint(art, *document, CanvasOf(*document)).get(), arguments[2]) != 0)
        throw Engine::CException("%s: cannot be written", arguments[2]);
}

} // namespace

int main(int count, char** words)
try
{
    const std::string_view command = count > 4 ? words[1] : "";
    if (command == "build")
        Build({words + 2, words + count});
    else if (command == "preview")
        Preview({words + 2, words + count});
    else
        throw Engine::CException(Engine::CString(kUsage));
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
