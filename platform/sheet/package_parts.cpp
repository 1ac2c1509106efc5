#include "platform/sheet/package_parts.h"

#include <algorithm>
#include <cctype>

#include "platform/sheet/xml_part.h"

namespace platform::sheet {

namespace {
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

bool ParseRelationships(std::string_view bytes, std::vector<Relationship>& relationships, std::string& error)
{
    pugi::xml_document doc;
    if (!xml::Parse(bytes, doc, error))
        return false;
    const pugi::xml_node root = doc.document_element();
    if (xml::LocalName(root.name()) != "Relationships") {
        error = std::string("the root element is <") + root.name() + ">, not <Relationships>";
        return false;
    }
    relationships.clear();
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element || xml::LocalName(node.name()) != "Relationship")
            continue;
        Relationship r;
        r.id = node.attribute("Id").value();
        r.type = node.attribute("Type").value();
        r.target = node.attribute("Target").value();
        r.external = std::string_view(node.attribute("TargetMode").value()) == "External";
        relationships.push_back(std::move(r));
    }
    return true;
}

bool RelationshipIs(const Relationship& relationship, std::string_view kind)
{
    const std::string_view type = relationship.type;
    return type.size() > kind.size() && type.substr(type.size() - kind.size()) == kind &&
           type[type.size() - kind.size() - 1] == '/';
}

bool ResolveTarget(std::string_view source, std::string_view target, std::string& part)
{
    std::string decoded;
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (target[i] == '%' && i + 2 < target.size() && HexValue(target[i + 1]) >= 0 &&
            HexValue(target[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(target[i + 1]) * 16 + HexValue(target[i + 2]));
            i += 2;
        } else {
            decoded += target[i];
        }
    }
    std::vector<std::string> segments;
    if (decoded.empty() || decoded.front() != '/') {
        const std::size_t slash = source.rfind('/');
        const std::string_view folder = slash == std::string_view::npos ? std::string_view{} : source.substr(0, slash);
        std::size_t start = 0;
        while (start < folder.size()) {
            const std::size_t end = std::min(folder.find('/', start), folder.size());
            if (end > start)
                segments.emplace_back(folder.substr(start, end - start));
            start = end + 1;
        }
    }
    std::size_t start = 0;
    while (start <= decoded.size()) {
        const std::size_t end = std::min(decoded.find('/', start), decoded.size());
        const std::string segment = decoded.substr(start, end - start);
        if (segment == "..") {
            if (segments.empty())
                return false;
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    if (segments.empty())
        return false;
    part.clear();
    for (const std::string& segment : segments) {
        if (!part.empty())
            part += '/';
        part += segment;
    }
    return true;
}

std::string RelationshipsPartOf(std::string_view part)
{
    const std::size_t slash = part.rfind('/');
    if (slash == std::string_view::npos)
        return "_rels/" + std::string(part) + ".rels";
    return std::string(part.substr(0, slash)) + "/_rels/" + std::string(part.substr(slash + 1)) + ".rels";
}

void RemoveRelationship(pugi::xml_document& rels, std::string_view id)
{
    pugi::xml_node root = rels.document_element();
    for (pugi::xml_node node = root.first_child(); node;) {
        const pugi::xml_node next = node.next_sibling();
        if (node.type() == pugi::node_element && xml::LocalName(node.name()) == "Relationship" &&
            id == node.attribute("Id").value())
            root.remove_child(node);
        node = next;
    }
}

void RemoveContentTypeOverride(pugi::xml_document& contentTypes, std::string_view part)
{
    const std::string name = "/" + std::string(part);
    pugi::xml_node root = contentTypes.document_element();
    for (pugi::xml_node node = root.first_child(); node;) {
        const pugi::xml_node next = node.next_sibling();
        if (node.type() == pugi::node_element && xml::LocalName(node.name()) == "Override" &&
            EqualNoCase(node.attribute("PartName").value(), name))
            root.remove_child(node);
        node = next;
    }
}

std::size_t RemoveCalcChainEntries(pugi::xml_document& calcChain,
                                   const std::map<std::string, std::set<CellPosition>>& removed)
{
    pugi::xml_node root = calcChain.document_element();
    std::string sheet;  // an entry without a sheet belongs to the sheet of the one before
    std::size_t left = 0;
    for (pugi::xml_node node = root.first_child(); node;) {
        const pugi::xml_node next = node.next_sibling();
        if (node.type() != pugi::node_element || xml::LocalName(node.name()) != "c") {
            node = next;
            continue;
        }
        if (const pugi::xml_attribute i = node.attribute("i"))
            sheet = i.value();
        else if (!sheet.empty())
            node.append_attribute("i").set_value(sheet.c_str());
        int row = 0;
        int column = 0;
        const auto cells = removed.find(sheet);
        if (cells != removed.end() && xml::ParseCellReference(node.attribute("r").value(), row, column) &&
            cells->second.count({row, column}) > 0) {
            root.remove_child(node);
        } else {
            ++left;
        }
        node = next;
    }
    return left;
}

}  // namespace platform::sheet
