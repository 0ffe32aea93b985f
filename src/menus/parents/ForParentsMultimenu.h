#pragma once

#include "ui/CanvasTools.h"

/// The parents' area.
class ForParentsMultimenu : public CanvasTools {};
