/*
 * Answers questions about a character from its XML node, and looks the node up again only when the
 * name differs from the one asked for last.
 */
#include "game/src/gameplay/launch/VaraFactory.h"

#include "game/src/strategies/Parameters.h"

namespace plumeo {

float VaraFactory::getMultiplicateur(const std::string& name) {
    if (name != m_name) loadNode(name);
    return readFloat(m_node, "multiplicateur", 1);
}

std::string VaraFactory::getSound(const std::string& name) {
    if (name != m_name) loadNode(name);
    return readText(m_node, "sound", "vara");
}

void VaraFactory::loadNode(const std::string& name) {
    m_name = name;
    m_node = m_parser.getVaraNode(name);
}

}  // namespace plumeo
