#pragma once

#include "engine/core/xml_file.h"
#include "engine/locale/locale_manager.h"

namespace Engine
{

/// Reads one locale document into the manager. A locale joins the manager when its element ends.
class CLocaleManager::CLoadHandler final : public IXMLHandler
{
public:
    /// Where in the document the parser is.
    enum class Element
    {
        Document,
        Locales,
        Locale,
        Strings,
        String,
        Fonts,
        Font,
        Char,
        KernPair,
        // The rest is for the translators' tools.
        ExternalDocs,
        Doc,
        FontsStrings,
        FontStrings,
        FontString,
        Images,
        Image,
        Layer,
    };

    CLoadHandler(CLocaleManager& manager, bool onlyActive);

    void OnStartElement(std::string_view name, const CXMLAttrList& attributes) override;
    void OnEndElement(std::string_view name) override;
    void OnCharacterData(std::string_view text) override;

private:
    void StartLocale(const CXMLAttrList& attributes);
    void StartInsideLocale(const CXMLAttrList& attributes);
    void StartFont(const CXMLAttrList& attributes);
    void AddCharacter(const CXMLAttrList& attributes);
    void AddKerningPair(const CXMLAttrList& attributes);
    void EndInsideLocale();

    CLocaleManager& m_manager;
    bool m_onlyActive;
    Element m_element = Element::Document;
    std::unique_ptr<CLocale> m_locale; ///< Null while a locale is skipped.
    CLocaleFont m_font;
    CString m_stringId;
    std::string m_text;
};

} // namespace Engine
