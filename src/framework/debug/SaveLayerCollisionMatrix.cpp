/*
 * Lets a developer log, replace or reset the collision matrix by ticking a field while the game
 * runs. The switches are polled each frame and untick themselves as they are read.
 */
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "framework/constants/Layers.h"
#include "framework/functions/LayerMaskUtility.h"

using namespace engine;

/// A developer's switches for the collision matrix. Each acts once, and one acts in a frame.
class SaveLayerCollisionMatrix : public Component {
public:
    bool log = false;
    bool assignCollisionMatrixFromConstants = false;
    /// Lets everything collide.
    bool resetCollisionMatrix = false;

    static void Describe(Schema<SaveLayerCollisionMatrix>& schema) {
        schema.Field("log", &SaveLayerCollisionMatrix::log)
            .Field("assignCollisionMatrixFromConstants", &SaveLayerCollisionMatrix::assignCollisionMatrixFromConstants)
            .Field("resetCollisionMatrix", &SaveLayerCollisionMatrix::resetCollisionMatrix);
    }

private:
    void OnUpdate() override {
        // The exchange reads the switch and clears it in one step, so the action does not repeat.
        // If several are ticked, the first in this order runs and the others keep their tick for
        // the following frames.
        if (std::exchange(log, false)) {
            LogMatrix();
        } else if (std::exchange(assignCollisionMatrixFromConstants, false)) {
            SL::Constants::Layers::SetCollisionMatrixFromConstants();
        } else if (std::exchange(resetCollisionMatrix, false)) {
            // One full mask per layer, passed through the same kind of call that applies a matrix
            // from constants.
            PW::Functions::LayerMaskUtility::SetCollisionMatrixFromConstants(
                std::vector(kLayerCount, LayerMask::All()));
        }
    }

    static void LogMatrix() {
        for (int layer = 0; layer < kLayerCount; ++layer) {
            // Printed as a signed number, so a mask that includes layer 31 appears negative.
            const auto mask = static_cast<int>(Physics::LayerCollisionMask(layer).bits);
            Log::Info("Debug", "Layer {} mask = {}", Layers::Name(layer), mask);
        }
    }
};

ENGINE_TYPE(SaveLayerCollisionMatrix);
