#include "menus/parents/ForParentsMultimenu.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(ForParentsMultimenu);
