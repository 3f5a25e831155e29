#include "tools/content/sprite_sheet.h"
#include "tools/content/stages.h"

namespace Content
{
namespace
{

/// Cuts a frame into a grid of frames at the given distances from its edges: "left right" gives three side by side,
/// "left right top bottom" nine, row by row.
std::vector<Picture> Slice(const Picture& whole, const Element& element)
{
    const std::vector<float> margins = element.ToNumbers(element.Text("d:slice"));
    if (margins.size() != 2 && margins.size() != 4)
        element.Fail("d:slice takes two or four numbers");

    const auto cuts = [&](size_t first, int length) {
        return first < margins.size() ? std::vector{0, int(margins[first]), length - int(margins[first + 1]), length}
                                      : std::vector{0, length};
    };
    const std::vector<int> columns = cuts(0, whole.width);
    const std::vector<int> rows = cuts(2, whole.height);
    if (!std::ranges::is_sorted(columns) || !std::ranges::is_sorted(rows))
        element.Fail("d:slice does not fit the picture");

    std::vector<Picture> pieces;
    for (size_t row = 1; row < rows.size(); ++row)
        for (size_t column = 1; column < columns.size(); ++column)
        {
            Picture& piece = pieces.emplace_back(columns[column] - columns[column - 1], rows[row] - rows[row - 1]);
            for (int y = 0; y < piece.height; ++y)
                std::copy_n(whole.Row(rows[row - 1] + y) + columns[column - 1], piece.width, piece.Row(y));
        }
    return pieces;
}

std::vector<Picture> FramesOf(const Element& element, const Document& document)
{
    std::vector<Picture> frames = Rasterise(element, document, CanvasOf(document)).frames;
    if (!element.Has("d:slice"))
        return frames;

    std::vector<Picture> pieces;
    for (const Picture& frame : frames)
        std::ranges::move(Slice(frame, element), std::back_inserter(pieces));
    return pieces;
}

Products MakeSpriteFile(const Document& document, const std::string& stem)
{
    SpriteSheet sheet;
    for (const Element& element : document.root.children)
        sheet.Add(element.Text("id"), FramesOf(element, document), element);
    return {{stem + ".spr", sheet.ToBytes()}};
}

} // namespace

Jobs PlanSprites(const Sources& sources)
{
    return sources.JobPerDocument("spr", ".svg", MakeSpriteFile);
}

} // namespace Content
