/*
 * Copies the masks into the physics collision matrix by index, ending before the last layer or
 * where the rows run out.
 */
#include "framework/functions/LayerMaskUtility.h"

#include "engine/physics/Physics.h"

using namespace engine;

void PW::Functions::LayerMaskUtility::SetCollisionMatrixFromConstants(std::span<const LayerMask> rows) {
    for (int layer = 0; layer < kLayerCount - 1 && layer < std::ssize(rows); ++layer) {
        Physics::SetLayerCollisionMask(layer, rows[layer]);
    }
}
