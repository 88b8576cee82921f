#pragma once

#include <pugixml.hpp>

#include <memory>

/// A holder of one emitter document, handed out before its file has arrived: effects read `xml` when they start.
struct XmlWrapper {
    /// None until the file has been read and parsed.
    std::shared_ptr<pugi::xml_document> xml;

    /// The document's root element, or an empty node.
    pugi::xml_node root() const { return xml ? xml->document_element() : pugi::xml_node(); }
};
