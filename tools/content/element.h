#pragma once

#include "engine/core/exception.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Content
{

/// An element of a source document. It remembers where it was written, so that every error can say so.
struct Element
{
    /// Empty for a run of text.
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string text;
    /// "file:line"
    std::string origin;

    static Element Load(const std::filesystem::path& file);
    static Element Parse(std::string_view xml, const std::string& fileName);

    const std::string* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    void Set(std::string_view name, std::string value);

    /// Without a fallback, a missing attribute fails. So does a value of the wrong form.
    const std::string& Text(std::string_view name) const;
    std::string Text(std::string_view name, std::string_view fallback) const;
    float Number(std::string_view name, std::optional<float> fallback = {}) const;
    int Integer(std::string_view name, std::optional<int> fallback = {}) const;
    bool Flag(std::string_view name, bool fallback = false) const;
    /// Exactly so many numbers, between blanks or commas.
    std::vector<float> Numbers(std::string_view name, size_t count) const;
    /// "#rrggbb" or "#rrggbbaa", packed.
    uint32_t Color(std::string_view name, std::string_view fallback) const;

    /// For values that are a piece of an attribute.
    float ToNumber(std::string_view word) const;
    std::vector<float> ToNumbers(std::string_view words) const;
    uint32_t ToColor(std::string_view word) const;

    /// Throws Engine::CException, naming the file, the line and the element.
    template <class... Arguments>
    [[noreturn]] void Fail(const char* format, const Arguments&... arguments) const
    {
        throw Engine::CException("%s: <%s> '%s': %s", origin, tag, Text("id", ""),
                                 Engine::FormatString(format, arguments...));
    }

    /// With `plain`, without what only the content build understands: names that begin with "d:" or "p:".
    std::string ToXml(bool plain = false) const;
};

/// The pieces between any of the separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " ,\t\n");
std::string ReadFile(const std::filesystem::path& file);

} // namespace Content
