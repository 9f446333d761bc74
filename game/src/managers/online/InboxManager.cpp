/*
 * Gives the virtual destructor its single definition, outside the header.
 */
#include "game/src/managers/online/InboxManager.h"

namespace plumeo {

InboxManager::~InboxManager() = default;

}  // namespace plumeo
