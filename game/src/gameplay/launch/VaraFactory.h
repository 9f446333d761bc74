#pragma once

#include <string>

#include "game/src/data/items/ItemXMLParser.h"
#include "game/src/utils/Singleton.h"

namespace plumeo {

/// Reads the launcher characters of config/items.xml.
class VaraFactory : public Singleton<VaraFactory> {
public:
    /// 1 when the file gives none.
    float getMultiplicateur(const std::string& name);
    /// "vara" when the file gives none.
    std::string getSound(const std::string& name);
    /// Looks the character up, and keeps it for the questions that follow.
    void loadNode(const std::string& name);

private:
    ItemXMLParser m_parser;
    std::string m_name;
    pugi::xml_node m_node;
};

}  // namespace plumeo
