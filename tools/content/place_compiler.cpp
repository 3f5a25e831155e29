#include "tools/content/place_compiler.h"

#include "tools/content/animation.h"
#include "tools/content/mesh_settings.h"
#include "tools/content/outline.h"
#include "tools/content/properties.h"
#include "tools/content/stages.h"

using namespace Authoring;
using namespace Engine;
using PlaceSDK::CPlaceObject;

namespace Content
{
namespace
{

constexpr std::string_view kPropertyPrefix = "p:";
constexpr std::string_view kPointPrefix = "point:";

CVector2 TranslationOf(const Element& container)
{
    if (!container.Has("transform"))
        return {};
    const std::vector<std::string> words = Split(container.Text("transform"), " ,()");
    if (words.size() != 3 || words[0] != "translate")
        container.Fail("a layer or group can only be moved, by transform=\"translate(x y)\"");
    return {container.ToNumber(words[1]), container.ToNumber(words[2])};
}

CVector2 PointOf(std::string_view text, const Element& where)
{
    const std::vector<float> numbers = where.ToNumbers(text);
    if (numbers.size() != 2)
        where.Fail("'%s' is not a point", text);
    return {numbers[0], numbers[1]};
}

/// "file:name", in which "@" stands for the name of the place's folder.
std::pair<std::string, std::string> ReferenceOf(const Element& element, const std::filesystem::path& place)
{
    CString source = element.Text("src");
    source.ReplaceAll("@", place.parent_path().filename().string());
    const std::vector<std::string> parts = Split(source, ":");
    if (parts.size() != 2)
        element.Fail("src must be of the form file:name");
    return {parts[0], parts[1]};
}

CRectF Moved(const CRectF& box, CVector2 offset)
{
    return {box.left + offset.x, box.top + offset.y, box.right + offset.x, box.bottom + offset.y};
}

template <class Builder>
Builder Boxed(const Builder& builder, const CRectF& box)
{
    return builder.Box(box.left, box.top, box.Width(), box.Height());
}

CPlaceObject& StyleSprite(const SpriteBuilder& sprite, const Element& element)
{
    sprite.Frame(element.Integer("d:show", 0)).Smooth().Animated(element.Has("d:fps"));
    return element.Flag("d:additive") ? sprite.Blend(PlaceSDK::BlendMode::AddAlpha) : sprite;
}

/// Keeps the object where it stands, provided that the parent is at rest neither turned nor scaled.
void Attach(CPlaceObject& object, CPlaceObject& parent)
{
    for (const CPlaceObject* ancestor = &parent; ancestor; ancestor = ancestor->GetTransformParent())
        object.GetTransform().position -= ancestor->GetTransform().position;
    object.SetTransformParent(&parent);
}

void SetProperties(CCustomPropertyList& properties, const Element& element)
{
    for (const auto& [name, value] : element.attributes)
        if (name.starts_with(kPropertyPrefix) && !value.starts_with(kPointPrefix) && !value.empty())
            SetProperty(properties, name.substr(kPropertyPrefix.size()), value, element);
}

void SetControlPoints(const PlainBuilder& object, const Element& element, CVector2 offset)
{
    for (const auto& [name, value] : element.attributes)
        if (name.starts_with(kPropertyPrefix) && value.starts_with(kPointPrefix))
            object.ControlPoint(name.substr(kPropertyPrefix.size()),
                                PointOf(value.substr(kPointPrefix.size()), element) + offset);
}

void SetPivot(const PlainBuilder& object, CVector2 pivot)
{
    const CRectF box = object.Get().GetTransform().GetBounds();
    if (box.Width() > 0.0f && box.Height() > 0.0f)
        object.Anchor((pivot.x - box.left) / box.Width(), (pivot.y - box.top) / box.Height());
    else
        object.At(pivot.x, pivot.y);
}

void SetMask(const PlainBuilder& object, const Element& element, CVector2 offset, PointList hull)
{
    const CRectF box = object.Get().GetTransform().GetBounds();
    const std::string& mask = element.Text("d:mask");
    for (CVector2& corner : hull)
        corner += CVector2{box.left, box.top};

    if (mask == "hull" && !hull.empty())
        object.Mask(hull);
    else if (mask == "box")
        object.Mask({{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}});
    else
        object.Mask(ParsePath(mask, offset, element));
}

void SetLook(const PlainBuilder& object, const Element& element)
{
    constexpr float kRadiansPerDegree = 0.017453292f;
    CColor color = CColor::FromRGBA(element.Color("d:tint", "#ffffff"));
    color.a = element.Number("d:alpha", color.a);
    object.Color(color).Hidden(element.Flag("d:hidden")).Angle(element.Number("d:angle", 0.0f) * kRadiansPerDegree);
    if (element.Flag("d:flip"))
        object.FlipX();
}

template <class Objects>
CPlaceObject* FindAmong(const Objects& objects, const std::string& ownerPath, const std::string& pathEnd)
{
    for (const auto& object : objects)
    {
        const std::string path = ownerPath + '/' + object->GetName().c_str();
        if (path.ends_with(pathEnd))
            return std::to_address(object);
        if (auto* group = dynamic_cast<PlaceSDK::CPlaceGroupObject*>(std::to_address(object)))
            if (CPlaceObject* child = FindAmong(group->GetChildren(), path, pathEnd))
                return child;
    }
    return nullptr;
}

} // namespace

PlaceCompiler::PlaceCompiler(const Document& document, std::string stem) : m_document(document), m_stem(std::move(stem))
{
}

Products PlaceCompiler::Compile()
{
    std::vector<Item> layers;
    for (const Element& element : m_document.root.children)
    {
        if (element.tag == "g")
            layers.push_back(PaintContainer(element, {}));
        else if (element.tag != "d:scene")
            element.Fail("a place holds only layers (<g id>) and <d:scene> elements");
    }

    Products products = {{m_stem + ".place", WritePlace(layers)}};
    if (!m_sheet.IsEmpty())
        products.push_back({SpriteFileName(), m_sheet.ToBytes()});
    return products;
}

PlaceCompiler::Item PlaceCompiler::PaintContainer(const Element& container, CVector2 offset)
{
    Item item{.element = {container.tag, container.attributes, {}, {}, container.origin}, .offset = offset};
    offset += TranslationOf(container);

    // Nameless art is scenery: each unbroken run of it becomes one picture.
    Element scenery{.tag = "g", .attributes = {{"id", "scenery"}}, .origin = container.origin};
    const auto endScenery = [&] {
        if (!scenery.children.empty())
            item.children.push_back(PaintObject(scenery, offset));
        scenery.children.clear();
    };

    for (const Element& child : container.children)
    {
        if (!child.Has("id") && !child.tag.starts_with("d:"))
        {
            scenery.children.push_back(child);
            continue;
        }
        endScenery();
        if (child.Has("d:group"))
            item.children.push_back(PaintContainer(child, offset));
        else if (child.tag.starts_with("d:"))
            item.children.push_back({child, offset});
        else
            item.children.push_back(PaintObject(child, offset));
    }
    endScenery();
    return item;
}

PlaceCompiler::Item PlaceCompiler::PaintObject(Element element, CVector2 offset)
{
    Drawing drawing = Rasterise(element, m_document, CRect::FromRectF(Moved(CanvasOf(m_document).ToRectF(), -offset)));

    Item item{.offset = offset, .spriteName = element.Text("id"), .box = drawing.box};
    for (int copy = 2; m_sheet.Contains(item.spriteName); ++copy)
        item.spriteName = fmt::format("{}~{}", element.Text("id"), copy);
    if (element.Text("d:mask", "") == "hull")
    {
        item.hull = HullOf(drawing.frames.front());
        for (CVector2& corner : item.hull)
            corner /= ScaleOf(element);
    }

    m_sheet.Add(item.spriteName, std::move(drawing.frames), element);
    item.element = std::move(element);
    return item;
}

std::vector<uint8_t> PlaceCompiler::WritePlace(const std::vector<Item>& layers) const
{
    const std::lock_guard lock(EngineMutex());
    const CRect canvas = CanvasOf(m_document);
    CPlaceWriter place(canvas.right, canvas.bottom);
    SetProperties(place.GetDocument().GetProperties(), m_document.root);

    for (const Item& source : layers)
    {
        const LayerBuilder layer = place.Layer(source.element.Text("id"));
        SetProperties(layer.Get().GetProperties(), source.element);
        for (const Item& item : source.children)
            AddObject(place, layer, item);
    }

    AddScenes(place, m_document.root);
    return place.ToBytes();
}

CPlaceObject& PlaceCompiler::AddObject(CPlaceWriter& place, ObjectList list, const Item& item) const
{
    const Element& element = item.element;
    const PlainBuilder object(CreateObject(place, list, item));

    if (element.Has("d:pivot"))
        SetPivot(object, PointOf(element.Text("d:pivot"), element) + item.offset);
    if (element.Has("d:mask"))
        SetMask(object, element, item.offset, item.hull);
    SetControlPoints(object, element, item.offset);
    SetProperties(object.Get().GetProperties(), element);

    if (element.Text("d:group", "") == "rigid")
        for (const auto& child : static_cast<PlaceSDK::CPlaceGroupObject&>(object.Get()).GetChildren())
            if (!child->GetTransformParent())
                Attach(*child, object);
    if (element.Has("d:parent"))
        Attach(object, FindObject(place, element.Text("d:parent"), element));

    SetLook(object, element);
    return object;
}

CPlaceObject& PlaceCompiler::CreateObject(CPlaceWriter& place, ObjectList list, const Item& item) const
{
    const Element& element = item.element;
    const std::string name = element.Text("id", "");
    const auto box = [&] { return Moved(RectangleOf(element), item.offset); };

    if (element.Has("d:group"))
        return CreateGroup(place, list, item);
    if (element.Has("d:mesh"))
        return SetUpMesh(Boxed(list.Mesh(name), Moved(item.box.ToRectF(), item.offset)),
                         place.SpriteReference(SpriteFileName(), item.spriteName), element);
    if (!item.spriteName.empty())
        return StyleSprite(
            Boxed(list.Sprite(name, SpriteFileName(), item.spriteName), Moved(item.box.ToRectF(), item.offset)),
            element);
    if (element.tag == "d:sprite")
    {
        const auto [file, sprite] = ReferenceOf(element, m_stem);
        return StyleSprite(Boxed(list.Sprite(name, file == "." ? SpriteFileName() : file, sprite), box()), element);
    }
    if (element.tag == "d:emitter")
    {
        const auto [file, effect] = ReferenceOf(element, m_stem);
        const EmitterBuilder emitter = Boxed(list.Emitter(name, file, effect), box());
        emitter.Endless().Emitting(element.Flag("emitting", true));
        return element.Has("d:mask") ? emitter.FillMask() : emitter;
    }
    if (element.tag == "d:area")
        return Boxed(list.Region(name), box());
    if (element.tag == "d:camera")
        return Boxed(list.Camera(name), box());
    if (element.tag == "d:point")
        return list.Point(name, element.Number("x") + item.offset.x, element.Number("y") + item.offset.y);
    if (element.tag == "d:spline")
        return list.Spline(name, ParsePath(element.Text("d"), item.offset, element));
    element.Fail("is no kind of place object");
}

CPlaceObject& PlaceCompiler::CreateGroup(CPlaceWriter& place, ObjectList list, const Item& item) const
{
    const GroupBuilder group = list.Group(item.element.Text("id"));
    std::optional<CRectF> bounds;
    for (const Item& child : item.children)
    {
        const CPlaceObject& object = AddObject(place, group, child);
        if (object.GetTransformParent())
            continue;
        const CRectF box = object.GetTransform().GetBounds();
        bounds = bounds.value_or(box);
        bounds->Include(box.left, box.top);
        bounds->Include(box.right, box.bottom);
    }
    return Boxed(group, bounds.value_or(CRectF{}));
}

CPlaceObject& FindObject(CPlaceWriter& place, std::string_view path, const Element& user)
{
    for (const auto& layer : place.GetDocument().GetLayers())
        if (CPlaceObject* object =
                FindAmong(layer->GetObjects(), '/' + std::string(layer->GetName()), '/' + std::string(path)))
            return *object;
    user.Fail("there is no object '%s'", path);
}

Jobs PlanPlaces(const Sources& sources)
{
    return sources.JobPerDocument("place", ".svg", [](const Document& document, const std::string& stem) {
        return PlaceCompiler(document, stem).Compile();
    });
}

} // namespace Content
